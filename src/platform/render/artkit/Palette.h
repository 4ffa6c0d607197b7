/*
 * Holds the shared colours as compile-time constants inside a struct that serves only as a named
 * scope, so no Palette object is needed to read them. Static constexpr members are implicitly
 * inline, which lets several sources include the header without a separate definition. Changing a
 * value here recolours whatever uses that name once it is rebuilt.
 */
#pragma once

#include "platform/core/Color.h"

namespace bs {

// The colours the models and icons share, so that a timber post, a stone wall or a sail looks
// the same wherever it appears. Channels 0 to 1.
struct Palette {
  // Wood, from freshly cut to tarred.
  static constexpr Color lightWood{0.80f, 0.63f, 0.40f};
  static constexpr Color wood{0.60f, 0.43f, 0.26f};
  static constexpr Color darkWood{0.38f, 0.26f, 0.16f};
  static constexpr Color tarredWood{0.20f, 0.15f, 0.12f};
  static constexpr Color deck{0.74f, 0.60f, 0.42f};
  static constexpr Color bark{0.45f, 0.32f, 0.20f};
  // Shares red and green with wheat; only the blue channel, 0.52 against 0.34, keeps the two
  // apart.
  static constexpr Color cutWood{0.90f, 0.76f, 0.52f};

  // Stone and metal.
  static constexpr Color stone{0.62f, 0.61f, 0.58f};
  static constexpr Color lightStone{0.78f, 0.76f, 0.71f};
  static constexpr Color darkStone{0.42f, 0.41f, 0.40f};
  static constexpr Color rock{0.50f, 0.47f, 0.44f};
  static constexpr Color iron{0.22f, 0.23f, 0.25f};
  static constexpr Color blackIron{0.10f, 0.10f, 0.11f};
  static constexpr Color brass{0.85f, 0.66f, 0.25f};
  // Lighter than brass in red and green but slightly lower in blue, so it is also the more
  // saturated of the two.
  static constexpr Color gold{0.96f, 0.78f, 0.22f};
  static constexpr Color ore{0.55f, 0.38f, 0.30f};

  // Ground.
  static constexpr Color sand{0.91f, 0.83f, 0.60f};
  static constexpr Color wetSand{0.76f, 0.68f, 0.48f};
  static constexpr Color grass{0.42f, 0.64f, 0.30f};
  static constexpr Color darkGrass{0.30f, 0.50f, 0.24f};
  static constexpr Color soil{0.45f, 0.33f, 0.22f};
  static constexpr Color wheat{0.90f, 0.76f, 0.34f};
  static constexpr Color hay{0.86f, 0.74f, 0.40f};

  // Cloth, paint and light.
  static constexpr Color sailWhite{0.96f, 0.95f, 0.90f};
  static constexpr Color sailRedBrown{0.58f, 0.25f, 0.17f};
  static constexpr Color navyBlue{0.13f, 0.27f, 0.62f};
  static constexpr Color flagBlue{0.05f, 0.28f, 0.66f};
  static constexpr Color flagRed{0.84f, 0.16f, 0.16f};
  static constexpr Color barnRed{0.66f, 0.20f, 0.16f};
  static constexpr Color roofRed{0.70f, 0.30f, 0.22f};
  static constexpr Color roofSlate{0.33f, 0.36f, 0.42f};
  static constexpr Color thatch{0.78f, 0.66f, 0.38f};
  static constexpr Color plaster{0.93f, 0.90f, 0.82f};
  static constexpr Color white{0.97f, 0.97f, 0.97f};
  static constexpr Color black{0.08f, 0.08f, 0.09f};
  static constexpr Color rope{0.55f, 0.47f, 0.34f};
  // Differs from windowLight only in green, 0.90 against 0.84, which makes the window the more
  // orange one.
  static constexpr Color lampLight{1.00f, 0.90f, 0.45f};
  static constexpr Color glass{0.70f, 0.85f, 0.90f};
  static constexpr Color ember{1.00f, 0.45f, 0.10f};
  static constexpr Color windowLight{1.00f, 0.84f, 0.45f};
  // Darker than black in each channel, so an opening still stands out a little against a black
  // part.
  static constexpr Color opening{0.06f, 0.05f, 0.05f};
};

}  // namespace bs
