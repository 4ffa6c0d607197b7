#pragma once

#include <optional>
#include <string>
#include <vector>

#include "effects/BackgroundMusic.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class AudioSource;

// What both music players share: music as an endless chain of sections drawn at random
// from a list of clips, never the same twice in a row, through the sound source on the
// player's own object. Index 0 is a warm-up clip played once; the players differ in what
// comes between it and the sections.
//
// Lists too short for the rule are played as far as they go: a clip name the audio layer
// does not know is skipped (one error line at start names the object and the entries); with
// a single section to choose from it repeats; with none the music ends after its opening.
// Every clip is waited for at least a frame, so a clip of no length cannot hold a frame up.
class MusicChain : public BackgroundMusic {
 public:
  // Opening the island menu calls it: the music plays on (the chain's waits stand still
  // with the game's time, so it falls silent at the end of the current clip).
  void TaskStopCoroutine() override {}

  std::vector<std::string> MusicSections;
  Handle<AudioSource> audioSource;
  int lastPlayed = 0;
  bool preloadBufferActive = true;

  void onStart() override;
  void onDeactivate() override;

  // Draws after an unbroken run of repeats this long take the first other section, so the
  // no-repeat rule ends within the frame even against forced draws.
  static constexpr int kMostDraws = 64;

 protected:
  // firstSection: the first index the random draw may give; logsClips: each clip started
  // after the warm-up writes "Playing clip: NAME".
  MusicChain(int firstSection, bool logsClips) : firstSection_(firstSection), logsClips_(logsClips) {}
  MusicChain(const MusicChain& other) = default;

  // What the player plays between the warm-up and the sections (the intro).
  virtual bool openingDue() const { return false; }
  virtual void openingPlayed() {}
  // The list holds no clip at all.
  virtual void nothingToPlay() {}

  void startChain();
  bool chainRunning() const { return running_; }
  std::string describe() const;

 private:
  Routine playback();
  Routine playClip(int index, bool log);
  std::optional<int> drawSection() const;
  bool playable(int index) const;
  void reportMissing() const;

  int firstSection_;
  bool logsClips_;
  bool running_ = false;
};

}  // namespace bs
