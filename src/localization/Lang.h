#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace bs {

// The language table: every text of the game's screens, in sixteen lists that the screens
// read by position. A new table has each list at the length the screens read, with empty
// texts, and a loaded table is never shorter, so no screen can read past a list's end.
struct Lang {
  Lang();

  std::vector<std::string> menuMain;                 // main menu buttons
  std::vector<std::string> options;                  // options screen
  std::vector<std::string> thanks;                   // credits panel
  std::vector<std::string> instrTarget;              // instructions: the goal
  std::vector<std::string> instrPobeda;              // instructions: victory and defeat
  std::vector<std::string> instrShipUnit;            // instructions: the escort ship
  std::vector<std::string> instrBildung;             // instructions: the ten buildings
  std::vector<std::string> instrMoveShip;            // instructions: sailing and gunnery
  std::vector<std::string> instrResurce;             // instructions: resources
  std::vector<std::string> instrOstrov;              // instructions: the home island
  std::vector<std::string> menuStart;                // level-select screen
  std::vector<std::string> menuLavel;                // level screen panels and warnings
  std::vector<std::string> menuLavelOstrovBildung;   // island building menu
  std::vector<std::string> menuLavelOstrovMarket;    // island market
  std::vector<std::string> menuLavelOstrovTeams;     // island tavern
  std::vector<std::string> menuLavelOstrovUnitShip;  // island port

  // One list: its key in a language file, how many entries the screens read, the member.
  struct List {
    const char* name;
    std::size_t length;
    std::vector<std::string> Lang::*member;
  };
  static constexpr std::size_t kListCount = 16;
  // The lists in declaration order.
  static const std::array<List, kListCount>& lists();

  bool operator==(const Lang&) const = default;
};

}  // namespace bs
