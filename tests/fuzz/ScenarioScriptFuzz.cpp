// A scenario script run against the game, within a budget of frames per input.
#include <cstdio>
#include <string>

#include "automation/ScriptRunner.h"
#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTargets.h"
#include "platform/navigation/NavigationAgent.h"

namespace bs::fuzz {

namespace {
constexpr int kFramesPerInput = 240;  // a script may ask for days; four seconds of it are enough

struct FrameBudgetSpent {};
}  // namespace

void fuzzScenarioScript(const std::uint8_t* data, std::size_t size) {
  FuzzGame& game = fuzzGame();
  game.freshStore();
  game.engine.unloadScene();
  game.engine.setTimeScale(1);
  game.engine.random().seed(1);
  game.engine.random().clearForced();
  game.engine.clock().set(*Clock::parse("2026-01-01T00:00:00Z"));
  int framesLeft = kFramesPerInput;
  ScriptHost host{game.engine, game.widgets, game.input, game.store.get(), nullptr,
                  [&] {
                    if (--framesLeft < 0) throw FrameBudgetSpent{};
                    game.frames(1);
                  },
                  FuzzGame::kFrame,
                  [](SceneObject& object, Vector3 position) {
                    object.transform().setPosition(position);
                    if (auto* agent = object.getComponent<NavigationAgent>()) agent->warp(position);
                  }};
  ScriptRunner runner(host);
  try {
    runner.runText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.scn");
  } catch (const FrameBudgetSpent&) {
  }
  game.engine.unloadScene();
  if (game.engine.quitRequested()) remakeFuzzGame();
}

}  // namespace bs::fuzz
