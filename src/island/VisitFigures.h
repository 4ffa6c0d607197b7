#pragma once

#include "profile/PlResObj.h"

namespace bs {

// What one visit to a level has come to, for the game-over panel: the days completed, the
// enemy ships sunk and the wrecks taken since the level started. Counted from the profile's
// all-time counters against their values at start, so nothing of it is stored.
class VisitFigures {
 public:
  struct Figures {
    int days = 0;
    int sunk = 0;
    int wrecks = 0;
  };

  void begin(const PlResObj& record) { start_ = record; }
  Figures since(const PlResObj& now) const;

 private:
  PlResObj start_;
};

}  // namespace bs
