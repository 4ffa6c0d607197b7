#pragma once

#include "island/EscortDesk.h"

namespace bs {

// The port before escort ships are commissioned: nothing to restore, and the commission
// button of the island menu stays hidden.
class NoEscortYet : public EscortDesk {
 public:
  void startUp(InterfaceOstrov&) override {}
  void menuOpened(InterfaceOstrov& island) override;
};

}  // namespace bs
