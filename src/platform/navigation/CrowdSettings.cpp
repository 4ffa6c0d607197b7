/*
 * Keeps one table that pairs each crowd setting's name, description and range with a function that
 * reads it, and checks a settings object against that table. refusal walks the rows in order and
 * stops at the first value that fails, so a setting is checked only if it has a row here.
 */
#include "platform/navigation/CrowdSettings.h"

#include <cmath>

namespace bs {

// The table is built on the first call and shared afterwards. The lambdas capture nothing, which
// lets them convert to the plain function pointers Entry holds.
const std::vector<CrowdSettings::Entry>& CrowdSettings::entries() {
  using C = CrowdSettings;
  // Detour keeps divisions, rings and depth in bytes and sizes its sample buffer for at
  // most 32 x 4; a depth past 5 costs far more than it gains.
  static const std::vector<Entry> table = {
      {"avoidanceDivisions",
       {"directions tried per ring of obstacle avoidance", "count", between(1, 32)},
       [](const C& s) { return double(s.avoidanceDivisions); }},
      {"avoidanceRings",
       {"rings of directions per pass", "count", between(1, 4)},
       [](const C& s) { return double(s.avoidanceRings); }},
      {"avoidanceDepth",
       {"passes, each round the best direction so far", "count", between(1, 5)},
       [](const C& s) { return double(s.avoidanceDepth); }},
      {"avoidanceHorizon",
       {"how far ahead a collision is looked for", "s", above(0)},
       [](const C& s) { return double(s.avoidanceHorizon); }},
      {"separationWeight",
       {"push away from neighbours in range; 0 is none", "x", between(0, 20)},
       [](const C& s) { return double(s.separationWeight); }},
      {"queryRadii",
       {"neighbours and coast count within this many agent radii", "x", above(0)},
       [](const C& s) { return double(s.queryRadii); }},
      {"pathOptimizationRadii",
       {"the path is straightened this many agent radii ahead", "x", above(0)},
       [](const C& s) { return double(s.pathOptimizationRadii); }},
  };
  return table;
}

std::string CrowdSettings::refusal() const {
  for (const Entry& entry : entries()) {
    double value = entry.value(*this);
    // Infinity and NaN are refused before the range is asked. The range pointer is used without a
    // null test, so every row must supply one.
    if (!std::isfinite(value) || !entry.doc.range->contains(value)) {
      return std::string("crowd setting ") + entry.name + ": " + formatFieldNumber(value) +
             " is out of range: expected " + entry.doc.range->describe() + " " + entry.doc.unit;
    }
  }
  return {};
}

}  // namespace bs
