#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void registerAudioComponents(TypeRegistry& registry) {
  registry.add<AudioSource>("AudioSource")
      .field("clip", &AudioSource::clip, "clip name")
      .field("group", &AudioSource::group, "\"music\" or \"sound\"")
      .field("volume", &AudioSource::volume, "linear, 0 to 1")
      .field("loop", &AudioSource::loop)
      .field("playOnStart", &AudioSource::playOnStart)
      .operation("play", &AudioSource::play)
      .operation("stop", &AudioSource::stop);
}

}  // namespace bs
