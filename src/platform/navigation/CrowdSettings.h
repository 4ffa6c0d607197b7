#pragma once

#include <string>
#include <vector>

#include "platform/scene/FieldDoc.h"

namespace bs {

// How the crowd steers ships round one another and round the coast. The defaults are
// chosen for ships at sea, which are slow, broad and turn slowly; docs/physics-navigation.md
// has the measurements behind them. detourDefaults() is what DetourCrowd does unless told,
// kept for comparison. Each setting's meaning, unit and range is declared in entries();
// settings out of range are refused whole, never clamped.
struct CrowdSettings {
  // Obstacle avoidance tries velocities in rings round the wanted one, then again round
  // the best so far: divisions x rings tries a pass, depth passes. The cost follows the
  // number of tries times the neighbours and coast segments in range.
  int avoidanceDivisions = 5;
  int avoidanceRings = 2;
  int avoidanceDepth = 3;
  float avoidanceHorizon = 2.5f;
  float separationWeight = 2.0f;
  float queryRadii = 5.0f;
  float pathOptimizationRadii = 15.0f;

  struct Entry {
    const char* name;
    FieldDoc doc;
    double (*value)(const CrowdSettings&);
  };
  static const std::vector<Entry>& entries();

  // Empty when every setting is within its range, else the first one that is not:
  // "crowd setting avoidanceRings: 9 is out of range: expected 1 to 4 count".
  std::string refusal() const;

  static constexpr CrowdSettings detourDefaults() {
    CrowdSettings settings;
    settings.avoidanceDivisions = 7;
    settings.avoidanceRings = 2;
    settings.avoidanceDepth = 5;
    settings.avoidanceHorizon = 2.5f;
    settings.separationWeight = 2.0f;
    settings.queryRadii = 12.0f;
    settings.pathOptimizationRadii = 30.0f;
    return settings;
  }
};

}  // namespace bs
