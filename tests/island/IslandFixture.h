#pragma once

#include <string>

#include "level/LevelFixture.h"

namespace bs {
class GameManager;
class InterfaceOstrov;
}  // namespace bs

namespace bs::test {

// A level with the island interface, its menu, notices and zones, stepped headless, as scene
// 2: the tiny level (no enemies), or the battle sea (tests/support/battle-sea.json: level 1 as
// first laid out, with enemies, wrecks, resource spots and batteries) for a test that needs
// them. Neither is level 1 as shipped, so laying level 1 out anew breaks no rule's test. A
// profile is stored before the level is loaded.
class IslandFixture : public LevelFixture {
 protected:
  static constexpr const char* kMenu = "/Screen/IslandMenu/Menu";
  static constexpr const char* kList = "/Screen/IslandMenu/Menu/Panel/List";

  IslandFixture();
  // The battle sea instead of the tiny level; called before start(), by a test that needs
  // enemies, wrecks, resources or batteries (its comment says which).
  void useBattleSea();

  // A profile playing level 1 with every stock at `stock` and the buildings before `index`
  // standing (kept in the snapshots, so they stand at start).
  static PlResObj levelOne(int stock = 0, int standing = 0);
  // Stores the record and loads level 1.
  void start(const PlResObj& record);
  // Starts, opens the island menu and there the panel ("Market", "Tavern") by its button.
  void openPanel(const PlResObj& record, const std::string& panel);

  InterfaceOstrov& island();
  GameManager& level();
  // Presses the button on the object as a pointer would; fails the test when nothing happened.
  void press(const std::string& path);
  void pressBuild(int index);
  // The stored profile text, to see that nothing was written.
  std::string storedText();
  void place(const std::string& path, Vector3 at);
};

}  // namespace bs::test
