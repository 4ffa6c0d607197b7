#include "island/IslandSeams.h"

#include "island/BoundaryWatch.h"
#include "island/NoEscortYet.h"

namespace bs {

IslandSeams::IslandSeams()
    : shipCare_(std::make_unique<BoundaryWatch>()), escortDesk_(std::make_unique<NoEscortYet>()) {}

IslandSeams::~IslandSeams() = default;

}  // namespace bs
