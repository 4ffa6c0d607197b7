#pragma once

#include <optional>
#include <string_view>

namespace bs {

// What a leaderboard score counts. One leaderboard identifier takes both reports, so each
// stored score says which it is.
enum class ScoreKind { Days, Wrecks };

constexpr std::string_view scoreKindName(ScoreKind kind) { return kind == ScoreKind::Days ? "days" : "wrecks"; }

// "days" or "wrecks"; anything else gives nothing.
constexpr std::optional<ScoreKind> parseScoreKind(std::string_view text) {
  if (text == "days") return ScoreKind::Days;
  if (text == "wrecks") return ScoreKind::Wrecks;
  return std::nullopt;
}

}  // namespace bs
