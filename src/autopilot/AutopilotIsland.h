#pragma once

#include <optional>
#include <set>

#include "island/Resource.h"

namespace bs {

class PointerPress;
class Scene;

// The autopilot's business in the island menu: raises the next building when the stock
// covers it, and when it is short of one resource only, trades for exactly that once at the
// market, giving what the rest of the list needs least. Never gives a resource it traded
// for, so nothing goes round the rate table.
class AutopilotIsland {
 public:
  explicit AutopilotIsland(PointerPress& pointer) : pointer_(pointer) {}

  // The stocks as the top bar shows them.
  static ResourceAmounts stocks(Scene& scene);
  // The first building of the list not standing, or the list's length.
  static int nextBuilding(Scene& scene);
  // Whether there is something to do at the island now (raise, or trade then raise).
  bool worthAVisit(Scene& scene) const;
  // Whether the next building is the port, which is raised from the port site.
  static bool needsPortSite(Scene& scene) { return nextBuilding(scene) == kPortIndex; }

  // One press in the open island menu; false once it has nothing more to do there (the menu
  // has been closed then).
  bool work(Scene& scene);
  // A new level: the trades of the last one are forgotten.
  void reset();

 private:
  struct Trade {
    Resource give;
    Resource receive;
    int amount;  // given
    int needed;  // received at least
  };
  std::optional<Trade> planTrade(Scene& scene) const;
  bool press(Scene& scene, const char* path);
  bool trade(Scene& scene, const Trade& plan);

  static constexpr int kPortIndex = 8;

  PointerPress& pointer_;
  std::set<Resource> received_;
  int tradeStep_ = 0;
  std::optional<Trade> trading_;
};

}  // namespace bs
