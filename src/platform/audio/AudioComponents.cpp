/*
 * Describes AudioSource to the type registry, so its settings and its play and stop operations can
 * be reached by name.
 */
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void registerAudioComponents(TypeRegistry& registry) {
  // The volume limits of 0 to 1 match the linear range AudioPlayOptions states, which applies
  // before the group's gain.
  registry.add<AudioSource>("AudioSource")
      .field("clip", &AudioSource::clip, "name of the clip played, e.g. cannon, music_section_1")
      .field("group", &AudioSource::group, "which mixer volume scales it")
      .field("volume", &AudioSource::volume, {"loudness as a linear share of full volume", "fraction", between(0, 1)})
      .field("loop", &AudioSource::loop, "plays the clip again from the start when it ends")
      .field("playOnStart", &AudioSource::playOnStart,
             "plays the clip when the object starts and each time it is shown again")
      .operation("play", &AudioSource::play)
      .operation("stop", &AudioSource::stop);
}

}  // namespace bs
