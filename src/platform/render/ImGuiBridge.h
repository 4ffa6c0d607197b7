#pragma once

#include <string>

#include "platform/render/FontSet.h"

struct SDL_Window;
union SDL_Event;
struct ImDrawList;
struct ImGuiContext;

namespace bs {

// Dear ImGui wired to an SDL window and its OpenGL context: one context, the SDL2 and
// OpenGL3 back ends, and the game's fonts. Widgets are painted into the background draw
// list; the inspector is the only ImGui window.
class ImGuiBridge {
 public:
  ImGuiBridge() = default;
  ImGuiBridge(const ImGuiBridge&) = delete;
  ImGuiBridge& operator=(const ImGuiBridge&) = delete;
  ~ImGuiBridge();

  // Gives an error message when a back end or the fonts fail.
  std::string init(SDL_Window* window, void* glContext, float widgetScale);
  void processEvent(const SDL_Event& event);
  // Starts a frame, first rebuilding the fonts if the window's scale moved far enough.
  void beginFrame(float widgetScale);
  // Turns the frame into GL draw calls over the current framebuffer.
  void endFrame();

  ImDrawList& backgroundList() const;
  const FontSet& fonts() const { return fonts_; }
  // Whether ImGui's own windows (the inspector) want the pointer or the keys right now.
  bool wantsPointer() const;
  bool wantsKeyboard() const;

 private:
  ImGuiContext* context_ = nullptr;
  bool sdlReady_ = false;
  bool glReady_ = false;
  FontSet fonts_;
};

}  // namespace bs
