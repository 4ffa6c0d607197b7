/*
 * Offers itself to the game services as their leaderboard screen for as long as it exists. The
 * table passed to showLeaderboard is kept, and the rows are filled from it at once and again on
 * each frame in which the panel is visible.
 */
#include "frontend/LeaderboardPanel.h"

#include "localization/GameTexts.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/services/GameServices.h"

namespace bs {

void LeaderboardPanel::onCreate() {
  if (GameServices* client = services().gameServices) client->setLeaderboardScreen(this);
}

void LeaderboardPanel::onRemove() {
  // Withdraws the pointer given in onCreate, which must not be used once the component is gone.
  if (GameServices* client = services().gameServices) client->clearLeaderboardScreen(this);
}

// The date takes characters 0 to 9 and the time 11 to 15, so 16 characters are enough for both
// cuts; a shorter time is shown as it came.
std::string LeaderboardPanel::rowText(std::size_t rank, const LeaderboardEntry& entry) {
  // "2026-01-01T14:05:09Z" is shown to the minute.
  std::string when = entry.time.size() >= 16 ? entry.time.substr(0, 10) + " " + entry.time.substr(11, 5) + " UTC"
                                             : entry.time;
  return std::to_string(rank) + ".  " + std::to_string(entry.score) + "    " + when;
}

void LeaderboardPanel::fill(const std::vector<Handle<Label>>& rows, const std::vector<LeaderboardEntry>& entries) const {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Label* label = rows[i].get();
    if (!label) continue;
    // Stays empty for rows beyond the last score, which wipes entries left from a longer table.
    std::string text;
    if (i < entries.size()) text = rowText(i + 1, entries[i]);
    else if (i == 0) text = GameTexts::current().get("leaderboard.empty");
    if (label->text != text) label->text = std::move(text);
  }
}

void LeaderboardPanel::showLeaderboard(const LeaderboardTable& table) {
  shown_ = table;
  if (SceneObject* target = panel.get()) target->setActive(true);
  fill(daysRows, shown_.days);
  fill(wrecksRows, shown_.wrecks);
}

void LeaderboardPanel::onFrame() {
  // The empty-board text follows a language switch.
  SceneObject* target = panel.get();
  if (!target || !target->activeInHierarchy()) return;
  fill(daysRows, shown_.days);
  fill(wrecksRows, shown_.wrecks);
}

void LeaderboardPanel::Close() {
  if (SceneObject* target = panel.get()) target->setActive(false);
}

}  // namespace bs
