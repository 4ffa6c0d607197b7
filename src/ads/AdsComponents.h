/*
 * Declares the call that registers the advert components with a registry.
 */
#pragma once

namespace bs {

class TypeRegistry;

void registerAdsComponents(TypeRegistry& registry);

}  // namespace bs
