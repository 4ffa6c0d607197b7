#pragma once

namespace bs {

// The engine's clock of frames and fixed steps. Game time is scaled by timeScale;
// at 0 no fixed step runs, frame times are 0 and waits stand still.
struct Time {
  static constexpr float kFixedStep = 0.02f;           // seconds of game time per fixed step
  static constexpr int kMaxFixedStepsPerFrame = 8;     // the rest of a long frame is dropped
  static constexpr float kDefaultFrameTime = 1.0f / 60.0f;  // headless frames, seconds

  float deltaTime = 0.0f;          // this frame's game time (kFixedStep inside fixed steps)
  float unscaledDeltaTime = 0.0f;  // this frame's real time
  float fixedDeltaTime = kFixedStep;
  double sinceStart = 0.0;          // game time since the engine started
  double unscaledSinceStart = 0.0;  // real time since the engine started
  float timeScale = 1.0f;           // 0 to 100
  long long frameCount = 0;
  long long fixedStepCount = 0;
  bool inFixedStep = false;
};

}  // namespace bs
