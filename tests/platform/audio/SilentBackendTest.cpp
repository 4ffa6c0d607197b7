/*
 * Checks the backend that makes no sound but keeps the same account of sources as a real one. Time
 * moves only when a test calls advance, so every position and ending can be worked out exactly. A
 * test plays clips of known length, steps the clock and asks by id what is still playing. Steps
 * and lengths are mostly binary fractions, which lets sums be compared without drift.
 */
#include "platform/audio/SilentBackend.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioClip.h"

namespace bs {
namespace {

// One second of silence at 1000 frames per second would be under the minimum rate, so
// clips are made at 8000 frames per second with exact lengths.
AudioClip clipOf(const char* name, double seconds) {
  // The cast drops any part of a frame; 1.5 seconds gives 12000 frames exactly.
  return AudioClip(name, 8000, 1, std::vector<float>(static_cast<std::size_t>(seconds * 8000), 0.0f));
}

class SilentBackendTest : public ::testing::Test {
 protected:
  // Steps the clock in fixed frames, as a headless run does.
  void runFrames(int count, double frameSeconds = 0.25) {
    for (int i = 0; i < count; ++i) backend.advance(frameSeconds);
  }

  SilentBackend backend;
  AudioClip cannon = clipOf("cannon", 1.5);
  AudioClip music = clipOf("music", 2.0);
};

TEST_F(SilentBackendTest, OneShotPlaysForItsLengthThenEnds) {
  AudioSourceId shot = backend.play(cannon, {});
  ASSERT_NE(shot, kNoAudioSource);
  EXPECT_TRUE(backend.isPlaying(shot));
  EXPECT_EQ(backend.timePlayed(shot), 0.0);

  // Five frames of 0.25 s make 1.25 s, one frame short of the 1.5 s clip.
  runFrames(5);
  EXPECT_TRUE(backend.isPlaying(shot));
  EXPECT_DOUBLE_EQ(backend.timePlayed(shot), 1.25);

  runFrames(1);  // exactly at the end: over
  EXPECT_FALSE(backend.isPlaying(shot));
  // A finished source reads 0, not the length of its clip.
  EXPECT_EQ(backend.timePlayed(shot), 0.0);
  EXPECT_EQ(backend.playingCount(), 0u);
}

TEST_F(SilentBackendTest, LoopWrapsAroundAndPlaysUntilStopped) {
  AudioSourceId song = backend.play(music, {AudioGroup::Music, 1.0f, true});
  runFrames(9);  // 2.25 s into a 2 s loop
  EXPECT_TRUE(backend.isPlaying(song));
  EXPECT_DOUBLE_EQ(backend.timePlayed(song), 0.25);
  // 2.25 s and 3.75 s make 6 s, three whole loops, so the position is 0. Taking the length off
  // only once would leave 0.25 + 3.75 - 2 = 2 s, outside the loop.
  backend.advance(3.75);  // a long frame crosses the end more than once
  EXPECT_TRUE(backend.isPlaying(song));
  EXPECT_DOUBLE_EQ(backend.timePlayed(song), 0.0);

  backend.stop(song);
  EXPECT_FALSE(backend.isPlaying(song));
  // Two more seconds is a full loop length, so a stopped loop that came round again would show up
  // here.
  runFrames(8);
  EXPECT_FALSE(backend.isPlaying(song));
}

TEST_F(SilentBackendTest, BroadsideOfEightStaggeredShotsEndsOneByOne) {
  std::vector<AudioSourceId> guns;
  for (int gun = 0; gun < 8; ++gun) {
    guns.push_back(backend.play(cannon, {}));
    // The clock moves after each shot, the last included, so gun g has played (8 - g) * 0.125 s:
    // 1.0 s for the first and 0.125 s for the eighth.
    backend.advance(0.125);
  }
  EXPECT_EQ(backend.playingCount(), 8u);
  EXPECT_DOUBLE_EQ(backend.timePlayed(guns[0]), 1.0);
  EXPECT_DOUBLE_EQ(backend.timePlayed(guns[7]), 0.125);

  backend.advance(0.5);  // first gun at 1.5 s: done; the rest still sounding
  EXPECT_FALSE(backend.isPlaying(guns[0]));
  EXPECT_EQ(backend.playingCount(), 7u);
  // The last gun reaches 0.125 + 0.5 + 0.875 = 1.5 s, exactly its end.
  backend.advance(0.875);
  EXPECT_EQ(backend.playingCount(), 0u);
}

TEST_F(SilentBackendTest, StoppingOneSoundLeavesTheOthersAndIdsAreNotReused) {
  AudioSourceId first = backend.play(cannon, {});
  AudioSourceId second = backend.play(cannon, {});
  backend.stop(first);
  // Played after the stop, when a backend that recycled ids would hand out the first one again. An
  // old id must stay dead, or its holder could stop a stranger's sound.
  AudioSourceId third = backend.play(cannon, {});
  EXPECT_NE(third, first);
  EXPECT_FALSE(backend.isPlaying(first));
  EXPECT_TRUE(backend.isPlaying(second));
  EXPECT_TRUE(backend.isPlaying(third));
  backend.stop(kNoAudioSource);  // harmless
  EXPECT_EQ(backend.playingCount(), 2u);
}

TEST_F(SilentBackendTest, SourcesBeyondTheLimitAreRefused) {
  // The clock stands still here, so no source ends and the limit is really reached.
  for (int i = 0; i < AudioBackend::kMaxSources; ++i) ASSERT_NE(backend.play(cannon, {}), kNoAudioSource);
  EXPECT_EQ(backend.play(cannon, {}), kNoAudioSource);
  // Six frames are 1.5 s, which ends every cannon and makes room again.
  runFrames(6);
  EXPECT_NE(backend.play(cannon, {}), kNoAudioSource);
}

TEST_F(SilentBackendTest, OutputGainIsVolumeTimesGroupGain) {
  AudioSourceId song = backend.play(music, {AudioGroup::Music, 0.5f, true});
  AudioSourceId shot = backend.play(cannon, {AudioGroup::Sound, 2.0f, false});  // clamped to 1
  // Set after both sounds started: the song goes to 0.5 * 0.1 = 0.05, while the shot is in the
  // other group and keeps its gain.
  backend.setGroupGain(AudioGroup::Music, 0.1f);
  EXPECT_FLOAT_EQ(backend.outputGain(song), 0.05f);
  EXPECT_FLOAT_EQ(backend.outputGain(shot), 1.0f);
  backend.setVolume(shot, 0.25f);
  EXPECT_FLOAT_EQ(backend.outputGain(shot), 0.25f);
}

TEST_F(SilentBackendTest, EmptyClipEndsAtOnceAndReleasedClipStopsItsSounds) {
  AudioClip empty("empty", 8000, 1, {});
  AudioSourceId nothing = backend.play(empty, {});
  // An empty clip is not a refusal: it gets a real id whose sound is already over.
  EXPECT_NE(nothing, kNoAudioSource);
  EXPECT_FALSE(backend.isPlaying(nothing));

  AudioSourceId shot = backend.play(cannon, {});
  AudioSourceId song = backend.play(music, {AudioGroup::Music, 1.0f, true});
  // Stops the sources playing this clip and no others, so the song goes on.
  backend.releaseClip(cannon);
  EXPECT_FALSE(backend.isPlaying(shot));
  EXPECT_TRUE(backend.isPlaying(song));
}

}  // namespace
}  // namespace bs
