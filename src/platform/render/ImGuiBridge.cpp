/*
 * Runs one ImGui context through its life: init creates it with both back ends and the fonts, then
 * each frame takes events, beginFrame, drawing and endFrame. The methods that drive this select
 * context_ first, since ImGui works on a global current context.
 */
#include "platform/render/ImGuiBridge.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

namespace bs {

// Undoes init in reverse order. The two flags let a half-finished init be cleaned up, because only
// back ends that started are shut down.
ImGuiBridge::~ImGuiBridge() {
  if (!context_) return;
  ImGui::SetCurrentContext(context_);
  if (glReady_) ImGui_ImplOpenGL3_Shutdown();
  if (sdlReady_) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(context_);
}

std::string ImGuiBridge::init(SDL_Window* window, void* glContext, float widgetScale) {
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the inspector keeps no layout file in the working folder
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  ImGui::GetStyle().WindowRounding = 6.0f;
  if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext)) return "Dear ImGui's SDL back end failed to start";
  sdlReady_ = true;
  if (!ImGui_ImplOpenGL3_Init("#version 330 core")) return "Dear ImGui's OpenGL back end failed to start";
  glReady_ = true;
  std::string error = fonts_.build(*io.Fonts, widgetScale);
  if (!error.empty()) return error;
  io.FontDefault = fonts_.interfaceFont();
  return "";
}

void ImGuiBridge::processEvent(const SDL_Event& event) {
  ImGui::SetCurrentContext(context_);
  ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiBridge::beginFrame(float widgetScale) {
  ImGui::SetCurrentContext(context_);
  if (fonts_.needsRebuild(widgetScale)) {
    ImGuiIO& io = ImGui::GetIO();
    // The GL texture holds the old atlas, so it is dropped before the rebuild and created again
    // from the new glyphs afterwards.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    if (fonts_.build(*io.Fonts, widgetScale).empty()) {
      io.FontDefault = fonts_.interfaceFont();
    } else {
      // The font files went away while running: ImGui's own font keeps the frame going.
      io.Fonts->Clear();
      io.FontDefault = io.Fonts->AddFontDefault();
    }
    ImGui_ImplOpenGL3_CreateFontsTexture();
  }
  // The back ends go first: the SDL one sets the display size and time step that NewFrame reads.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
}

void ImGuiBridge::endFrame() {
  ImGui::SetCurrentContext(context_);
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

ImDrawList& ImGuiBridge::backgroundList() const { return *ImGui::GetBackgroundDrawList(); }

bool ImGuiBridge::wantsPointer() const { return ImGui::GetIO().WantCaptureMouse; }

bool ImGuiBridge::wantsKeyboard() const { return ImGui::GetIO().WantCaptureKeyboard; }

}  // namespace bs
