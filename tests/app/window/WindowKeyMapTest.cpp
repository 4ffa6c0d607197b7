/*
 * Checks the map from keyboard keys, gamepad buttons and gamepad axes to named actions, first as a
 * fixed table and then as live state. The live tests push raw SDL codes through a WindowKeyMap
 * into an Input and read back held, pressed and released, so both objects carry state from one
 * call to the next and the order of the calls matters. The last test fills an Input with the help
 * descriptions and looks up each name in the parsed language texts.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/WindowKeyMap.h"
#include "localization/GameTexts.h"
#include "platform/store/AssetFolder.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputActions.h"
#include "support/TestAssets.h"

namespace bs {
namespace {

TEST(WindowKeyMap, EveryActionHasKeysAndTheSuggestedOnesWork) {
  struct Case {
    SDL_Scancode key;
    const char* action;
  };
  const Case cases[] = {
      {SDL_SCANCODE_W, "Ahead"},      {SDL_SCANCODE_UP, "Ahead"},     {SDL_SCANCODE_S, "Stop"},
      {SDL_SCANCODE_DOWN, "Stop"},    {SDL_SCANCODE_A, "Left"},       {SDL_SCANCODE_LEFT, "Left"},
      {SDL_SCANCODE_D, "Right"},      {SDL_SCANCODE_RIGHT, "Right"},  {SDL_SCANCODE_Q, "FireLeft"},
      {SDL_SCANCODE_E, "FireRight"},  {SDL_SCANCODE_1, "Elevation1"}, {SDL_SCANCODE_2, "Elevation2"},
      {SDL_SCANCODE_3, "Elevation3"}, {SDL_SCANCODE_I, "IslandMenu"}, {SDL_SCANCODE_ESCAPE, "Back"},
      {SDL_SCANCODE_M, "Minimap"},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowKeyMap::actionForKey(c.key), c.action) << c.action;
  // A key without a binding gives an empty action name, which the scan further down relies on to
  // tell bound codes from unbound ones.
  EXPECT_EQ(WindowKeyMap::actionForKey(SDL_SCANCODE_Z), "");
  // Equal sizes alone would not show that a binding works, so the loop below also searches the
  // scancodes until one leads to each action.
  EXPECT_EQ(WindowKeyMap::bindings().size(), InputActions::kAll.size()) << "every action has its keys";
  for (const auto& binding : WindowKeyMap::bindings()) {
    bool bound = false;
    for (int code = 0; code < SDL_NUM_SCANCODES && !bound; ++code) bound = WindowKeyMap::actionForKey(code) == binding.action;
    EXPECT_TRUE(bound) << binding.action;
  }
}

TEST(WindowKeyMap, AnActionStaysHeldWhileAnyOfItsSourcesIs) {
  WindowKeyMap keys;
  Input input;
  keys.key(SDL_SCANCODE_W, true, input);
  EXPECT_TRUE(input.held("Ahead"));
  EXPECT_TRUE(input.pressed("Ahead"));
  // Ends the frame in which W went down, so a later pressed could only come from a new press. The
  // Up key and the D-pad join while Ahead is already held and must not count as one.
  input.endFrame();
  keys.key(SDL_SCANCODE_UP, true, input);
  keys.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true, input);
  keys.key(SDL_SCANCODE_W, false, input);
  keys.key(SDL_SCANCODE_UP, false, input);
  EXPECT_TRUE(input.held("Ahead"));  // the gamepad still holds it
  EXPECT_FALSE(input.pressed("Ahead"));
  // The D-pad is the last of three sources to let go, and only now may the action be released.
  keys.button(SDL_CONTROLLER_BUTTON_DPAD_UP, false, input);
  EXPECT_FALSE(input.held("Ahead"));
  EXPECT_TRUE(input.released("Ahead"));
  // Letting go of a key never held does nothing.
  keys.key(SDL_SCANCODE_S, false, input);
  EXPECT_FALSE(input.released("Stop"));
}

TEST(WindowKeyMap, SticksAndTriggersCountPastHalfWay) {
  WindowKeyMap keys;
  Input input;
  keys.axis(SDL_CONTROLLER_AXIS_LEFTY, -30000, input);  // stick pushed up
  EXPECT_TRUE(input.held("Ahead"));
  // The full range is about 32767, so half way is near 16384: -30000 lies past it and -8000 does
  // not.
  keys.axis(SDL_CONTROLLER_AXIS_LEFTY, -8000, input);  // back toward the middle
  EXPECT_FALSE(input.held("Ahead"));
  keys.axis(SDL_CONTROLLER_AXIS_LEFTX, 25000, input);
  EXPECT_TRUE(input.held("Right"));
  EXPECT_FALSE(input.held("Left"));
  // One event swings the stick from right to left without a reading in the middle, so the same
  // call has to drop Right and take up Left.
  keys.axis(SDL_CONTROLLER_AXIS_LEFTX, -25000, input);
  EXPECT_TRUE(input.held("Left"));
  EXPECT_FALSE(input.held("Right"));
  keys.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, input);
  EXPECT_TRUE(input.held("FireRight"));
  // Left and FireRight are still held here, while Ahead was already let go by the stick's return.
  keys.releaseAll(input);
  for (const char* action : {"Left", "FireRight", "Ahead"}) EXPECT_FALSE(input.held(action)) << action;
}

}  // namespace
}  // namespace bs

namespace bs::test {
namespace {

// The help page names each key and gamepad control through the language texts; a name of
// more than one letter must have a text in each language, or the page would show SDL's own.
TEST(WindowKeyMapHelp, EveryActionIsDescribedAndEveryLongNameHasItsTexts) {
  Input input;
  WindowKeyMap::describe(input);
  AssetFolder assets(repositoryAssets());
  for (const char* language : {"en_US", "ru_RU"}) {
    GameTexts::Parsed texts = GameTexts::parse(*assets.fetch(GameTexts::filePath(language)).text, language);
    for (const WindowKeyMap::Binding& action : WindowKeyMap::bindings()) {
      const Input::Binding* help = input.binding(action.action);
      // Stops the test on a missing description, because the pointer is dereferenced right after.
      ASSERT_NE(help, nullptr) << action.action;
      EXPECT_FALSE(help->keys.empty()) << action.action;
      EXPECT_FALSE(help->gamepad.empty()) << action.action;
      for (const std::string& key : help->keys) {
        // A one-letter key name such as W needs no text. Gamepad names get no such exemption
        // below.
        if (key.size() > 1) {
          EXPECT_TRUE(texts.texts.count("key." + key)) << language << ": key " << key;
        }
      }
      for (const std::string& control : help->gamepad) {
        EXPECT_TRUE(texts.texts.count("pad." + control)) << language << ": gamepad " << control;
      }
    }
  }
  const Input::Binding* ahead = input.binding("Ahead");
  // The comparison covers order too: W comes before Up, and the D-pad before the stick.
  EXPECT_EQ(ahead->keys, (std::vector<std::string>{"W", "Up"}));
  EXPECT_EQ(ahead->gamepad, (std::vector<std::string>{"dpup", "leftstick-up"}));
}

}  // namespace
}  // namespace bs::test
