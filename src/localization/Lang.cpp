/*
 * Keeps one row per text list, tying its file key and read length to its member. The constructor
 * sizes a new table from these rows, and the language file parser walks the same rows through
 * lists().
 */
#include "localization/Lang.h"

namespace bs {

namespace {
// A row left out would be value-initialised with a null member pointer, which the constructor
// would then dereference, so kListCount and the rows must change together.
constexpr std::array<Lang::List, Lang::kListCount> kLists = {{
    {"menuMain", 7, &Lang::menuMain},
    {"options", 4, &Lang::options},
    {"thanks", 2, &Lang::thanks},
    {"instrTarget", 2, &Lang::instrTarget},
    {"instrPobeda", 6, &Lang::instrPobeda},
    {"instrShipUnit", 4, &Lang::instrShipUnit},
    {"instrBildung", 11, &Lang::instrBildung},
    {"instrMoveShip", 10, &Lang::instrMoveShip},
    {"instrResurce", 4, &Lang::instrResurce},
    {"instrOstrov", 4, &Lang::instrOstrov},
    {"menuStart", 6, &Lang::menuStart},
    {"menuLavel", 12, &Lang::menuLavel},
    {"menuLavelOstrovBildung", 20, &Lang::menuLavelOstrovBildung},
    {"menuLavelOstrovMarket", 4, &Lang::menuLavelOstrovMarket},
    {"menuLavelOstrovTeams", 6, &Lang::menuLavelOstrovTeams},
    {"menuLavelOstrovUnitShip", 8, &Lang::menuLavelOstrovUnitShip},
}};
}  // namespace

Lang::Lang() {
  for (const List& list : kLists) (this->*list.member).resize(list.length);
}

const std::array<Lang::List, Lang::kListCount>& Lang::lists() { return kLists; }

}  // namespace bs
