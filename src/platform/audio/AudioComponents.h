#pragma once

namespace bs {

class TypeRegistry;

// Registers AudioSource with its fields and the operations "play" and "stop".
void registerAudioComponents(TypeRegistry& registry);

}  // namespace bs
