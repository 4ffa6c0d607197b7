#include "island/VisitFigures.h"

#include <algorithm>

namespace bs {

namespace {
// Counters only grow during a visit; a smaller one (a store put back by hand) counts as none.
int grown(int now, int then) { return std::max(0, static_cast<int>(static_cast<long long>(now) - then)); }
}  // namespace

VisitFigures::Figures VisitFigures::since(const PlResObj& now) const {
  return {grown(now.plSumDayAll, start_.plSumDayAll), grown(now.plSumEnemyDie, start_.plSumEnemyDie),
          grown(now.plWreckAmbush, start_.plWreckAmbush)};
}

}  // namespace bs
