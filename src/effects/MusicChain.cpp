/*
 * Plays a list of clips as one coroutine. onStart checks the list, the source and the audio
 * service, then playback awaits the warm-up, the opening if one is due, and a run of drawn
 * sections. running_ spans the life of that routine and lastPlayed carries the no-repeat rule from
 * one draw to the next.
 */
#include "effects/MusicChain.h"

#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"

namespace bs {

std::string MusicChain::describe() const { return typeName() + " on '" + object().name() + "'"; }

// Each early return leaves running_ false. The empty list is tested before the source, so a player
// without clips gets only its nothingToPlay hook.
void MusicChain::onStart() {
  Log& log = *services().log;
  audioSource = Handle<AudioSource>(getComponent<AudioSource>());
  if (MusicSections.empty()) {
    nothingToPlay();
    return;
  }
  if (!audioSource) {
    log.error(describe() + ": no AudioSource on its object; the music stays silent");
    return;
  }
  AudioService* audio = services().audio;
  if (!audio) {
    log.info(describe() + ": no audio service; the music stays silent");
    return;
  }
  reportMissing();
  // A device renders clips when first played: have them ready before they are due.
  for (const std::string& name : MusicSections) audio->prepare(name);
  startChain();
}

void MusicChain::onDeactivate() {
  // Hiding ends the chain's routines for good; the source stops its clip itself.
  running_ = false;
}

// The range test comes before the indexing, so an opening at index 1 in a one-entry list is
// skipped instead of read out of bounds.
bool MusicChain::playable(int index) const {
  if (index < 0 || index >= static_cast<int>(MusicSections.size())) return false;
  const std::string& name = MusicSections[static_cast<std::size_t>(index)];
  AudioService* audio = services().audio;
  return audio && !name.empty() && audio->clip(name);
}

void MusicChain::reportMissing() const {
  std::string missing;
  for (std::size_t i = 0; i < MusicSections.size(); ++i) {
    if (playable(static_cast<int>(i))) continue;
    missing += (missing.empty() ? "" : ", ") + std::to_string(i) + " (\"" + MusicSections[i] + "\")";
  }
  if (!missing.empty()) {
    services().log->error(describe() + ": MusicSections " + missing + " name no clip; they are skipped");
  }
}

// Does not look at running_ itself: a caller that may come twice must check chainRunning first, or
// two routines would drive one source.
void MusicChain::startChain() {
  running_ = true;
  startRoutine(playback());
}

// Each opening flag is cleared only after its clip has been waited out, so a chain hidden during
// the warm-up plays it again when restarted.
Routine MusicChain::playback() {
  if (preloadBufferActive) {
    co_await playClip(0, false);
    preloadBufferActive = false;
  }
  if (openingDue()) {
    co_await playClip(1, logsClips_);
    openingPlayed();
  }
  for (;;) {
    std::optional<int> section = drawSection();
    if (!section) {
      services().log->info(describe() + ": no section to choose from; the music ends after its opening");
      break;
    }
    if (!audioSource) break;
    co_await playClip(*section, logsClips_);
    lastPlayed = *section;
  }
  running_ = false;
}

// A skipped clip returns without waiting. The endless loop still waits on each pass because
// drawSection gives only playable indices.
Routine MusicChain::playClip(int index, bool log) {
  AudioSource* source = audioSource.get();
  if (!source || !playable(index)) co_return;  // skipped: reported at start
  source->clip = MusicSections[static_cast<std::size_t>(index)];
  source->play();
  if (log) services().log->info("Playing clip: " + source->clip);
  // A wait of no length still lasts a frame.
  co_await waitSeconds(source->clipLength());
}

// With firstSection_ 1, four playable entries and lastPlayed 2, a draw of 2 is rejected and 1 or 3
// is taken. lastPlayed starts at 0, below either player's first section, so the first draw
// excludes nothing.
std::optional<int> MusicChain::drawSection() const {
  const int count = static_cast<int>(MusicSections.size());
  std::vector<int> choosable;
  for (int i = firstSection_; i < count; ++i) {
    if (playable(i)) choosable.push_back(i);
  }
  if (choosable.empty()) return std::nullopt;
  if (choosable.size() == 1) return choosable.front();  // nothing else to play: it repeats
  Random& random = *services().random;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    int section = random.range(firstSection_, count);
    if (section != lastPlayed && playable(section)) return section;
  }
  for (int section : choosable) {
    if (section != lastPlayed) return section;
  }
  return choosable.front();
}

}  // namespace bs
