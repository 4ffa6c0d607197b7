/*
 * Adds a restart to the shared chain and registers the player's fields and operations. The first
 * start comes from the base's onStart; TaskStartCoroutine serves only later ones.
 */
#include "effects/MusicPlayBG.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void MusicPlayBG::TaskStartCoroutine() {
  // Before onStart the source is not yet taken, and a second chain beside a running one would cut
  // its clips short. Once the warm-up has finished, a restart goes straight to the sections.
  if (!started() || removed() || chainRunning() || !audioSource) return;
  startChain();
}

void MusicPlayBG::registerType(TypeRegistry& registry) {
  registry.add<MusicPlayBG>("MusicPlayBG")
      .field("MusicSections", &MusicPlayBG::MusicSections,
             "clip names: 0 the warm-up, 1 and up the sections chained at random")
      .field("preloadBufferActive", &MusicPlayBG::preloadBufferActive,
             "the warm-up clip is still to be played (false skips it)")
      .state("audioSource", &MusicPlayBG::audioSource, "the sound source of its own object, taken at start")
      .state("lastPlayed", &MusicPlayBG::lastPlayed,
             {"index of the section played last, never drawn twice in a row", "count"})
      .operation("TaskStartCoroutine", &MusicPlayBG::TaskStartCoroutine)
      .operation("TaskStopCoroutine", &MusicPlayBG::TaskStopCoroutine);
}

}  // namespace bs
