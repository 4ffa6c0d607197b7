#pragma once

#include <array>

#include "profile/PlResObj.h"

namespace bs {

// The five resources, in the order the market's pictures and the level screen list them.
enum class Resource { Ferm, Samwill, Quarry, Mine, Gold };

// The five resources and their stocks in the profile.
class Resources {
 public:
  static constexpr int kCount = 5;
  static constexpr std::array<Resource, kCount> kAll = {Resource::Ferm, Resource::Samwill, Resource::Quarry,
                                                        Resource::Mine, Resource::Gold};

  static int index(Resource resource) { return static_cast<int>(resource); }
  static int PlResObj::*stock(Resource resource);
  static int& stockIn(PlResObj& record, Resource resource) { return record.*stock(resource); }
  static int stockIn(const PlResObj& record, Resource resource) { return record.*stock(resource); }
  // "Ferm", "Samwill", ...: the names the game's texts and fields are built from.
  static const char* name(Resource resource);
};

// An amount for each of the five resources, indexed like Resources::kAll.
using ResourceAmounts = std::array<int, Resources::kCount>;

}  // namespace bs
