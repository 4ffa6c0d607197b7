/*
 * Gives each island its own PlayerServices and PortEscort, built here so the header needs only
 * their interfaces.
 */
#include "island/IslandSeams.h"

#include "island/PlayerServices.h"
#include "island/PortEscort.h"

namespace bs {

IslandSeams::IslandSeams()
    : shipCare_(std::make_unique<PlayerServices>()), escortDesk_(std::make_unique<PortEscort>()) {}

IslandSeams::~IslandSeams() = default;

}  // namespace bs
