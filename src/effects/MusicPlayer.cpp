/*
 * Supplies the empty-list message and the registry entry for the player with an intro. The base
 * calls nothingToPlay from onStart and then returns, so no routine begins after the message.
 */
#include "effects/MusicPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/Services.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void MusicPlayer::nothingToPlay() { services().log->info("Please add music segments!"); }

// The chain clears playIntro and preloadBufferActive itself once their clips are over, so at run
// time these fields tell what is still to come.
void MusicPlayer::registerType(TypeRegistry& registry) {
  registry.add<MusicPlayer>("MusicPlayer")
      .field("MusicSections", &MusicPlayer::MusicSections,
             "clip names: 0 the warm-up, 1 the intro, 2 and up the sections chained at random")
      .field("playIntro", &MusicPlayer::playIntro, "the intro is still to be played (false skips it)")
      .field("preloadBufferActive", &MusicPlayer::preloadBufferActive,
             "the warm-up clip is still to be played (false skips it)")
      .state("audioSource", &MusicPlayer::audioSource, "the sound source of its own object, taken at start")
      .state("lastPlayed", &MusicPlayer::lastPlayed,
             {"index of the section played last, never drawn twice in a row", "count"});
}

}  // namespace bs
