/*
 * Reads the island's state from labels and drawn buildings, and raises the first missing building
 * by pressing the menu's buttons. worthAVisit tells whether a visit would pay; work then takes one
 * step per call: build if the stocks cover the cost, else trade for a single shortfall, else close
 * the menu. A trade spans several calls, kept in trading_ and tradeStep_, and goes first until it
 * ends. received_ remembers what was bought, so that it is not given away again before reset.
 */
#include "autopilot/AutopilotIsland.h"

#include <charconv>
#include <string>

#include "autopilot/PointerPress.h"
#include "island/BuildingList.h"
#include "island/InterfaceOstrov.h"
#include "island/Market.h"
#include "level/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace bs {

namespace {

// The menu's rows, in the list's order.
constexpr const char* kRows[] = {"Farm", "Sawmill", "Market", "Quarry", "Tavern",
                                 "Mine", "Forge",   "Fort",   "Port",   "Lighthouse"};
// Indexed by Resources::index, so the order must match the resource numbering, just as kRows must
// match the building list.
constexpr const char* kMarketNames[] = {"Ferm", "Samwill", "Quarry", "Mine", "Gold"};
constexpr const char* kMenu = "/Screen/IslandMenu/Menu";

// Reads the leading number only: "12/50" gives 12, while a missing label or text that does not
// start with a number gives 0.
int number(const Handle<Label>& label) {
  const Label* text = label.get();
  if (!text) return 0;
  int value = 0;
  std::from_chars(text->text.data(), text->text.data() + text->text.size(), value);
  return value;
}

bool covers(const ResourceAmounts& have, const ResourceAmounts& cost) {
  for (int r = 0; r < Resources::kCount; ++r) {
    if (have[r] < cost[r]) return false;
  }
  return true;
}

}  // namespace

ResourceAmounts AutopilotIsland::stocks(Scene& scene) {
  ResourceAmounts out{};
  const GameManager* level = scene.findComponent<GameManager>();
  if (!level) return out;
  out[Resources::index(Resource::Ferm)] = number(level->txtFermPlayer);
  out[Resources::index(Resource::Samwill)] = number(level->txtSamwillPlayer);
  out[Resources::index(Resource::Quarry)] = number(level->txtQuarryPlayer);
  out[Resources::index(Resource::Mine)] = number(level->txtMinePlayer);
  out[Resources::index(Resource::Gold)] = number(level->txtGoldPlayer);
  return out;
}

// Buildings go up in list order: the first one not shown is next, even if a later one already
// stands. kCount means the list is done.
int AutopilotIsland::nextBuilding(Scene& scene) {
  for (int index = 0; index < BuildingList::kCount; ++index) {
    if (!PointerPress::shown(scene, std::string("/Island/") + BuildingList::at(index).name)) return index;
  }
  return BuildingList::kCount;
}

// Gives a plan only when exactly one resource is short, the market stands and one other resource
// can pay for the whole shortfall. Having 7 towards a cost of 10 makes needed 3.
std::optional<AutopilotIsland::Trade> AutopilotIsland::planTrade(Scene& scene) const {
  int next = nextBuilding(scene);
  if (next >= BuildingList::kCount || !PointerPress::shown(scene, "/Island/Market")) return std::nullopt;
  const ResourceAmounts& cost = BuildingList::at(next).cost;
  ResourceAmounts have = stocks(scene);
  std::optional<int> shortOf;
  for (int r = 0; r < Resources::kCount; ++r) {
    if (have[r] >= cost[r]) continue;
    if (shortOf) return std::nullopt;  // short of two: wait for more
    shortOf = r;
  }
  if (!shortOf) return std::nullopt;
  // What the rest of the list still asks of each resource.
  ResourceAmounts later{};
  for (int index = next; index < BuildingList::kCount; ++index) {
    for (int r = 0; r < Resources::kCount; ++r) later[r] += BuildingList::at(index).cost[r];
  }
  Resource receive = Resources::kAll[static_cast<std::size_t>(*shortOf)];
  int needed = cost[*shortOf] - have[*shortOf];
  std::optional<Trade> best;
  int bestLeft = -1;
  for (int g = 0; g < Resources::kCount; ++g) {
    Resource give = Resources::kAll[static_cast<std::size_t>(g)];
    if (g == *shortOf || received_.count(give)) continue;
    // Only what the coming building leaves over may be given. The loop then finds the smallest
    // amount that fetches enough: if two given fetched one, a needed 3 would take 6, and a spare
    // of 5 would rule this resource out.
    int spare = have[g] - cost[g];
    if (spare <= 0) continue;
    int amount = 1;
    while (amount <= spare && Market::fetch(give, receive, amount) < needed) ++amount;
    if (amount > spare) continue;
    // With 50 held, 6 given and 40 still to be spent, 4 is left; the largest remainder wins. It
    // may be negative, so the first candidate is taken whatever its value.
    int left = have[g] - amount - later[g];  // what stays over the whole list's needs
    if (!best || left > bestLeft) {
      best = Trade{give, receive, amount, needed};
      bestLeft = left;
    }
  }
  return best;
}

bool AutopilotIsland::worthAVisit(Scene& scene) const {
  int next = nextBuilding(scene);
  if (next >= BuildingList::kCount) return false;
  return covers(stocks(scene), BuildingList::at(next).cost) || planTrade(scene).has_value();
}

bool AutopilotIsland::press(Scene& scene, const char* path) {
  SceneObject* object = scene.findPath(path);
  return object && pointer_.press(scene, *object);
}

// Takes one step per call. In the first three steps tradeStep_ moves on only after a successful
// press, so a failed one is tried again on the next call.
bool AutopilotIsland::trade(Scene& scene, const Trade& plan) {
  const std::string market = std::string(kMenu) + "/Market";
  auto* island = scene.findComponent<InterfaceOstrov>();
  switch (tradeStep_) {
    case 0:
      if (press(scene, "/Screen/IslandMenu/Menu/Panel/MarketButton")) ++tradeStep_;
      return true;
    case 1: {
      std::string give = market + "/Give/" + kMarketNames[Resources::index(plan.give)];
      if (press(scene, give.c_str())) ++tradeStep_;
      return true;
    }
    case 2: {
      std::string receive = market + "/Receive/" + kMarketNames[Resources::index(plan.receive)];
      if (press(scene, receive.c_str())) ++tradeStep_;
      return true;
    }
    case 3: {
      Slider* slider = island ? island->sliderSalesRes.get() : nullptr;
      if (!slider) break;
      // Dragged to the amount's point; a pixel's rounding is mended a step at a time.
      float step = slider->wholeNumbers ? 1.0f : (slider->maxValue - slider->minValue) / 200.0f;
      float value = static_cast<float>(plan.amount);
      // If a drag meant for 6 lands on 5 and fetches too little, the next one aims a step past
      // where the slider really stands.
      for (int tries = 0; tries < 8; ++tries) {
        pointer_.drag(scene, *slider, value);
        int result = island->textItogResSales.get() ? number(island->textItogResSales) : 0;
        if (result >= plan.needed) break;
        value = slider->value + step;
      }
      ++tradeStep_;
      return true;
    }
    case 4:
      press(scene, (market + "/Sell").c_str());
      received_.insert(plan.receive);
      ++tradeStep_;
      return true;
    case 5:
      if (press(scene, (market + "/Back").c_str()) || !PointerPress::shown(scene, market)) break;
      return true;
    default: break;
  }
  tradeStep_ = 0;
  // plan refers to what trading_ holds, so it must not be read after this.
  trading_.reset();
  return true;
}

bool AutopilotIsland::work(Scene& scene) {
  // A notice over the menu (not enough, the port site) is answered by the autopilot's
  // panel rule before this.
  if (trading_) return trade(scene, *trading_);
  int next = nextBuilding(scene);
  if (next < BuildingList::kCount) {
    bool covered = covers(stocks(scene), BuildingList::at(next).cost);
    std::string build = std::string(kMenu) + "/Panel/List/" + kRows[next] + "/Build";
    if (covered && press(scene, build.c_str())) return true;
    if (!covered) {
      if (std::optional<Trade> plan = planTrade(scene)) {
        trading_ = plan;
        tradeStep_ = 0;
        return trade(scene, *trading_);
      }
    }
  }
  press(scene, "/Screen/IslandMenu/Menu/Panel/Close");
  return false;
}

void AutopilotIsland::reset() {
  received_.clear();
  trading_.reset();
  tradeStep_ = 0;
}

}  // namespace bs
