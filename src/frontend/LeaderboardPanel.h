#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/services/LeaderboardScreen.h"
#include "platform/ui/Label.h"

namespace bs {

class SceneObject;

// The leaderboard screen the game draws itself: while it exists it is where the game
// services show their leaderboard, the best scores of each kind with their dates.
class LeaderboardPanel : public Component, public LeaderboardScreen {
 public:
  Handle<SceneObject> panel;                // shown with the scores, hidden by Close
  std::vector<Handle<Label>> daysRows;      // best day counts, best first
  std::vector<Handle<Label>> wrecksRows;    // best wreck counts, best first

  void onCreate() override;
  void onRemove() override;
  void onFrame() override;

  void showLeaderboard(const LeaderboardTable& table) override;
  void Close();

  // "1.  59    2026-01-01 14:05 UTC"
  static std::string rowText(std::size_t rank, const LeaderboardEntry& entry);

 private:
  void fill(const std::vector<Handle<Label>>& rows, const std::vector<LeaderboardEntry>& entries) const;

  LeaderboardTable shown_;
};

}  // namespace bs
