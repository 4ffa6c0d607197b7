#pragma once

#include "zones/FindPickup.h"

namespace bs {

class TypeRegistry;

// A resource spot at sea: picked up, it asks for the resource-find panel.
class resDestroy : public FindPickup {
 public:
  static void registerType(TypeRegistry& registry);

 protected:
  void pickUp(GameManager& level) override;
  const char* noticeKey() const override { return "notice.resource"; }
};

}  // namespace bs
