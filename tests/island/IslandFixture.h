#pragma once

#include <string>

#include "level/LevelFixture.h"

namespace bs {
class GameManager;
class InterfaceOstrov;
}  // namespace bs

namespace bs::test {

// Level 1 as the game ships it, with the island interface, its menu, notices and zones,
// stepped headless. A profile is stored before the level is loaded.
class IslandFixture : public LevelFixture {
 protected:
  static constexpr const char* kMenu = "/Screen/IslandMenu/Menu";
  static constexpr const char* kList = "/Screen/IslandMenu/Menu/Panel/List";

  IslandFixture();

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
