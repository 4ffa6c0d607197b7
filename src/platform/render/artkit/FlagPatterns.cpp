/*
 * Builds the flags as functions that give a colour for a point on the cloth. Each factory returns
 * a function that works from its two coordinates alone, or with the colours it was given, so it
 * can be called for points in any order.
 */
#include "platform/render/artkit/FlagPatterns.h"

#include <cmath>

#include "platform/render/artkit/Palette.h"

namespace bs {

namespace {

// Distance from a point to the line through (0, 0) and (1, 1) or (0, 1) and (1, 0), in flag
// heights, with the fly stretched to the flag's 3:2 shape.
float saltireDistance(float along, float up, bool rising) {
  float x = along * 1.5f, y = rising ? up : 1.0f - up;
  // The line is y * 1.5 = x, and the root scales the difference to a true distance. At along 0.5,
  // up 0.6 it is 0.15 / 1.8 = 0.083, inside the saltire's half width of 0.11; at up 0.7 it is
  // 0.166, outside.
  return std::fabs(y * 1.5f - x) / std::sqrt(1.5f * 1.5f + 1.0f);
}

}  // namespace

MeshBuilder::FlagPattern FlagPatterns::saltire() {
  return [](float along, float up) {
    const float halfWidth = 0.11f;  // of the flag's height
    bool onCross =
        saltireDistance(along, up, true) < halfWidth || saltireDistance(along, up, false) < halfWidth;
    return onCross ? Palette::flagBlue : Palette::white;
  };
}

MeshBuilder::FlagPattern FlagPatterns::tricolour() {
  return [](float, float up) {
    if (up > 2.0f / 3.0f) return Palette::white;
    return up > 1.0f / 3.0f ? Palette::flagBlue : Palette::flagRed;
  };
}

MeshBuilder::FlagPattern FlagPatterns::blackFlag() {
  return [](float along, float up) {
    float dx = (along - 0.5f) * 1.5f, dy = up - 0.62f;
    if (dx * dx + dy * dy < 0.16f * 0.16f) return Palette::white;
    float bx = (along - 0.5f) * 1.5f, by = up - 0.30f;
    // The 0.07 is measured along the fly, not square to the bone. At by = 0.1 the bones are
    // centred on bx = 0.16 and -0.16.
    bool bone = std::fabs(bx - by * 1.6f) < 0.07f || std::fabs(bx + by * 1.6f) < 0.07f;
    if (bone && std::fabs(by) < 0.16f) return Palette::white;
    return Palette::black;
  };
}

MeshBuilder::FlagPattern FlagPatterns::pennant(Color first, Color second) {
  // The colours are captured by value, because the function outlives this call.
  return [first, second](float, float up) { return up > 0.5f ? first : second; };
}

}  // namespace bs
