#pragma once

namespace bs {

// How the crowd steers ships round one another and round the coast. The defaults are
// chosen for ships at sea, which are slow, broad and turn slowly; docs/physics-navigation.md
// has the measurements behind them. detourDefaults() is what DetourCrowd does unless told,
// kept for comparison.
struct CrowdSettings {
  // Obstacle avoidance tries velocities in rings round the wanted one, then again round
  // the best so far: divisions x rings tries a pass, depth passes. The cost follows the
  // number of tries times the neighbours and coast segments in range.
  int avoidanceDivisions = 5;            // directions per ring, 1 to 32
  int avoidanceRings = 2;                // rings per pass, 1 to 4
  int avoidanceDepth = 3;                // passes, 1 to 5
  float avoidanceHorizon = 2.5f;         // seconds ahead a collision is looked for, > 0
  float separationWeight = 2.0f;         // push away from neighbours in range, 0 (none) to 20
  float queryRadii = 5.0f;               // neighbours and coast count within this many agent radii, > 0
  float pathOptimizationRadii = 15.0f;   // the path is straightened this many agent radii ahead, > 0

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
