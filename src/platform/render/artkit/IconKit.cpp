/*
 * Maps picture names to drawing functions through one constant table and renders a picture on
 * request. Listing, checking and building all read that table, so a new entry is at once visible
 * to each of them. build() checks the name and the size, makes a canvas of its own, lets the
 * entry's function draw on it and returns the finished image. Failures come back as text in the
 * result.
 */
#include "platform/render/artkit/IconKit.h"

#include <array>

#include "platform/render/artkit/BuildingIcons.h"
#include "platform/render/artkit/PortIcons.h"
#include "platform/render/artkit/ControlIcons.h"
#include "platform/render/artkit/CrewPortraits.h"
#include "platform/render/artkit/LevelIcons.h"
#include "platform/render/artkit/LookupError.h"
#include "platform/render/artkit/ResourceIcons.h"
#include "platform/render/artkit/WreckItemIcons.h"

namespace bs {

namespace {

// The table holds plain function pointers that take just a canvas, so the preset is fixed at
// compile time and each value gets a function of its own.
template <int Preset>
void elevation(IconCanvas& canvas) {
  ControlIcons::elevation(canvas, Preset);
}

// Same device for the portraits. CrewPortraits::draw clamps its number, so crew<6> would compile
// and quietly repeat the last portrait.
template <int Crew>
void crew(IconCanvas& canvas) {
  CrewPortraits::draw(canvas, Crew);
}

// The element type and count are deduced, so every item has to be spelled as an Entry. Names must
// be unique: with a duplicate, build() would draw the later one. The names are string literals, so
// their views stay valid for the whole run.
const std::array kIcons = {
    IconKit::Entry{"icon_ferm", &ResourceIcons::farmProduce},
    IconKit::Entry{"icon_samwill", &ResourceIcons::timber},
    IconKit::Entry{"icon_quarry", &ResourceIcons::stone},
    IconKit::Entry{"icon_mine", &ResourceIcons::ore},
    IconKit::Entry{"icon_gold", &ResourceIcons::gold},
    IconKit::Entry{"icon_ammo", &WreckItemIcons::ammunition},
    IconKit::Entry{"icon_anchor", &WreckItemIcons::anchor},
    IconKit::Entry{"icon_bell", &WreckItemIcons::bell},
    IconKit::Entry{"icon_bottle", &WreckItemIcons::bottle},
    IconKit::Entry{"icon_lantern", &WreckItemIcons::lantern},
    IconKit::Entry{"icon_sail", &WreckItemIcons::sail},
    IconKit::Entry{"icon_scroll", &WreckItemIcons::scroll},
    IconKit::Entry{"icon_telescope", &WreckItemIcons::telescope},
    IconKit::Entry{"icon_wheel", &WreckItemIcons::wheel},
    IconKit::Entry{"flag_ru", &ControlIcons::russianFlag},
    IconKit::Entry{"flag_en", &ControlIcons::unionFlag},
    IconKit::Entry{"btn_ahead", &ControlIcons::ahead},
    IconKit::Entry{"btn_stop", &ControlIcons::stop},
    IconKit::Entry{"btn_left", &ControlIcons::turnLeft},
    IconKit::Entry{"btn_right", &ControlIcons::turnRight},
    IconKit::Entry{"btn_fire_left", &ControlIcons::fireLeft},
    IconKit::Entry{"btn_fire_right", &ControlIcons::fireRight},
    IconKit::Entry{"btn_elevation_1", &elevation<1>},
    IconKit::Entry{"btn_elevation_2", &elevation<2>},
    IconKit::Entry{"btn_elevation_3", &elevation<3>},
    IconKit::Entry{"compass_rose", &ControlIcons::compassRose},
    IconKit::Entry{"compass_needle", &ControlIcons::compassNeedle},
    IconKit::Entry{"healthbar_frame", &ControlIcons::healthBarFrame},
    IconKit::Entry{"healthbar_fill", &ControlIcons::healthBarFill},
    IconKit::Entry{"panel", &ControlIcons::panel},
    IconKit::Entry{"button", &ControlIcons::button},
    IconKit::Entry{"warning_collision", &ControlIcons::collisionWarning},
    IconKit::Entry{"icon_resume", &ControlIcons::resume},
    IconKit::Entry{"icon_leave", &ControlIcons::leave},
    IconKit::Entry{"selection_ring", &ControlIcons::selectionRing},
    IconKit::Entry{"icon_sunk", &ControlIcons::sunkShip},
    IconKit::Entry{"icon_day", &ControlIcons::daySun},
    IconKit::Entry{"icon_night", &ControlIcons::nightMoon},
    IconKit::Entry{"crew_0", &crew<0>},
    IconKit::Entry{"crew_1", &crew<1>},
    IconKit::Entry{"crew_2", &crew<2>},
    IconKit::Entry{"crew_3", &crew<3>},
    IconKit::Entry{"crew_4", &crew<4>},
    IconKit::Entry{"crew_5", &crew<5>},
    IconKit::Entry{"icon_building_farm", &BuildingIcons::farm},
    IconKit::Entry{"icon_building_sawmill", &BuildingIcons::sawmill},
    IconKit::Entry{"icon_building_market", &BuildingIcons::market},
    IconKit::Entry{"icon_building_quarry", &BuildingIcons::quarry},
    IconKit::Entry{"icon_building_tavern", &BuildingIcons::tavern},
    IconKit::Entry{"icon_building_mine", &BuildingIcons::mine},
    IconKit::Entry{"icon_building_forge", &BuildingIcons::forge},
    IconKit::Entry{"icon_building_fort", &BuildingIcons::fort},
    IconKit::Entry{"icon_building_port", &BuildingIcons::port},
    IconKit::Entry{"icon_building_lighthouse", &BuildingIcons::lighthouse},
    IconKit::Entry{"level_open", &LevelIcons::open},
    IconKit::Entry{"level_won", &LevelIcons::won},
    IconKit::Entry{"icon_ship_escort", &PortIcons::escortShip},
    IconKit::Entry{"icon_unknown", &PortIcons::unknown},
};

}  // namespace

// The span looks straight into the constant table, so callers may keep it.
std::span<const IconKit::Entry> IconKit::icons() { return kIcons; }

// Returns copies in table order, which the caller owns.
std::vector<std::string> IconKit::names() {
  std::vector<std::string> result;
  for (const Entry& e : kIcons) result.emplace_back(e.name);
  return result;
}

bool IconKit::contains(std::string_view name) {
  for (const Entry& e : kIcons) {
    if (e.name == name) return true;
  }
  return false;
}

// The name is checked before the size, so a call wrong in both reports the name.
ImageResult IconKit::build(std::string_view name, int width, int height) {
  const Entry* found = nullptr;
  for (const Entry& e : kIcons) {
    if (e.name == name) found = &e;
  }
  // ImageResult::ok() takes an empty error for success, so the text returned here must not be
  // empty.
  if (!found) return {{}, LookupError::unknown("icon", name)};
  // Tested before the canvas exists, because IconCanvas would raise a size of 0 to 1 without
  // complaint. The upper limit bounds memory: 4096 by 4096 pixels of four 4-byte floats already
  // take 256 MiB while drawing.
  if (width < 1 || height < 1 || width > kMaximumSize || height > kMaximumSize) {
    return {{},
            "icon " + LookupError::quoted(name) + ": size " + std::to_string(width) + "x" +
                std::to_string(height) + " is outside 1 to " + std::to_string(kMaximumSize) + " pixels"};
  }
  IconCanvas canvas(width, height);
  found->draw(canvas);
  // The empty error marks success.
  return {canvas.image(), {}};
}

}  // namespace bs
