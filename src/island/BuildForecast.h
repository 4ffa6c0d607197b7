#pragma once

#include <optional>
#include <vector>

#include "island/Resource.h"
#include "profile/PlResObj.h"

namespace bs {

// For the next building in the order: which stocks are short and by how much, and how many
// days of what the standing buildings produce would make the shortfall good. Read only.
struct BuildForecast {
  int building = -1;           // the next to raise; -1 when all ten stand
  ResourceAmounts shortBy{};   // how much each stock lacks of its cost
  std::optional<int> days;     // whole days of today's production that cover it
  std::vector<Resource> neverCovered;  // short resources that nothing standing produces

  bool ready() const;          // nothing short
  static BuildForecast of(const PlResObj& record);
};

}  // namespace bs
