/*
 * Checks the AudioSource component inside a running scene, with a silent audio service in place of
 * a device. A source starts with the scene's frames, asks the service to play its clip, and passes
 * on its group, volume and loop setting. Sounds end when their time is up, when they are stopped,
 * or when their object is hidden or removed. The fixture steps the scene and then the audio clock
 * by a fixed frame time, so lengths can be checked in whole frames.
 */
#include "platform/audio/AudioSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/SilentBackend.h"
#include "platform/scene/Engine.h"
#include "platform/store/AssetFolder.h"
#include "support/TestAssets.h"

namespace bs {
namespace {

using ::testing::HasSubstr;

constexpr float kFrame = 1.0f / 60.0f;

// A headless scene with a silent audio service, stepped with fixed frame times; the audio
// clock moves with the unscaled frame time, as the application's loop moves it.
class AudioSourceTest : public ::testing::Test {
 protected:
  // The engine is declared before the audio service because the service is built with the engine's
  // log. Types are registered before any scene is loaded, as loading looks components up by their
  // type name.
  AudioSourceTest() : audio(engine.log(), std::make_unique<SilentBackend>()) {
    engine.log().setEcho(false);
    registerAudioComponents(engine.types());
    audio.loadClips(1, nullptr);
    engine.services().audio = &audio;
  }
  // The service goes before the engine's scene, so the scene must not reach it any more.
  ~AudioSourceTest() override { engine.services().audio = nullptr; }

  void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
      // The scene goes first: the audio clock reads the frame time this call sets, and a sound
      // started in the frame is then credited with that whole frame.
      engine.frame(kFrame);
      audio.update(engine.time().unscaledDeltaTime);
    }
  }

  // The fields are filled in after the component is added but before the first frame. That is
  // early enough, as playOnStart acts during the first frame and not on adding.
  AudioSource& sourceOn(const std::string& name, const std::string& clip, bool playOnStart = false) {
    AudioSource& source = engine.scene().createObject(name).addComponent<AudioSource>();
    source.clip = clip;
    source.playOnStart = playOnStart;
    return source;
  }

  Engine engine;
  AudioService audio;
};

TEST_F(AudioSourceTest, PlayOnStartLoopsMusicThroughPausesUntilStopped) {
  AudioSource& music = sourceOn("Music", "music_section_1", true);
  music.group = AudioGroup::Music;
  music.loop = true;
  const double length = *audio.clipLength("music_section_1");
  EXPECT_DOUBLE_EQ(music.clipLength(), length);
  // No frame has run yet, so the source has not started.
  EXPECT_FALSE(music.isPlaying());

  runFrames(1);
  EXPECT_TRUE(music.isPlaying());
  engine.setTimeScale(0.0f);  // a paused game: the music goes on
  runFrames(60);
  EXPECT_NEAR(music.timePlayed(), 61 * kFrame, 1e-4);  // counting the first frame
  // 61 frames have passed, about 1.02 s. Adding as many frames as fit in the clip brings the total
  // to about length + 1.02 s, so after one loop the time played is near 1 s, below the 1.5 checked
  // next.
  runFrames(static_cast<int>(length / kFrame));
  EXPECT_TRUE(music.isPlaying());  // looped past its end
  EXPECT_LT(music.timePlayed(), 1.5);

  music.stop();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_EQ(music.timePlayed(), 0.0);
}

TEST_F(AudioSourceTest, OneShotClipEndsAfterItsLengthAndPlayRestartsIt) {
  AudioSource& gun = sourceOn("Gun", "cannon");
  runFrames(1);
  EXPECT_FALSE(gun.isPlaying());
  gun.play();
  // Rounded down, so one frame fewer is surely before the end and one more is past it. A clip of
  // 1.5 s gives about 90 frames, checked near 89 and 91.
  const int framesOfClip = static_cast<int>(gun.clipLength() / kFrame);
  runFrames(framesOfClip - 1);
  EXPECT_TRUE(gun.isPlaying());
  gun.play();  // from the beginning, replacing the running sound
  EXPECT_EQ(gun.timePlayed(), 0.0);
  // play() replaces the source's own sound, so the count stays at one; playOneShot() in the next
  // test adds a sound each time.
  EXPECT_EQ(audio.playingCount(), 1u);
  runFrames(framesOfClip + 1);
  EXPECT_FALSE(gun.isPlaying());
}

TEST_F(AudioSourceTest, BroadsideOfOneShotsOverlapsAndHidingTheObjectStopsThem) {
  // The source has no clip of its own, as each one-shot names the clip it plays.
  AudioSource& side = sourceOn("leftGuns", "");
  runFrames(1);
  for (int gun = 0; gun < 8; ++gun) side.playOneShot("cannon", 0.8f);
  EXPECT_EQ(audio.playingCount(), 8u);
  // Ten frames are about 0.17 s, well within the cannon clip, so none of the eight may have ended
  // or been cut off by another.
  runFrames(10);
  EXPECT_EQ(audio.playingCount(), 8u);
  side.object().setActive(false);
  EXPECT_EQ(audio.playingCount(), 0u);
}

TEST_F(AudioSourceTest, RemovedObjectFallsSilentAndMixerVolumeReachesTheGroup) {
  AudioSource& music = sourceOn("Music", "music_intro", true);
  music.group = AudioGroup::Music;
  music.volume = 0.5f;
  AudioSource& splash = sourceOn("Splash", "splash", true);
  runFrames(1);
  ASSERT_TRUE(audio.mixer().setParameter("MusicVolume", -20.0f));
  EXPECT_EQ(audio.playingCount(), 2u);
  // The two sounds have the first two ids, but which source started first is left open, so either
  // gain is accepted for each. Music gives 0.5 x 0.1 = 0.05, and the splash keeps 1.0 because it
  // is not in the music group.
  for (AudioSourceId id = 1; id <= 2; ++id) {
    float gain = audio.outputGain(id);
    EXPECT_TRUE(std::abs(gain - 0.05f) < 1e-6f || gain == 1.0f) << gain;
  }
  engine.scene().remove(splash.object());
  // One more frame is run so that the removal has taken effect before the sounds are counted.
  runFrames(1);
  EXPECT_EQ(audio.playingCount(), 1u);
  EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioSourceTest, WithoutAnAudioServiceASourceIsSilentAndSaysSoOnce) {
  engine.services().audio = nullptr;
  AudioSource& source = sourceOn("Bell", "day_bell", true);
  runFrames(2);
  source.play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.clipLength(), 0.0);
  // First and last position are equal only if the phrase occurs once or not at all; the next line
  // rules out the second. The source had several chances to repeat itself, in two frames and a
  // direct play().
  EXPECT_EQ(engine.log().text().find("no audio service"), engine.log().text().rfind("no audio service"));
  EXPECT_TRUE(engine.log().contains("'Bell' stays silent"));
}

TEST_F(AudioSourceTest, RegisteredFieldsLoadFromSceneFilesAndABadGroupIsNamed) {
  const TypeInfo* type = engine.types().find("AudioSource");
  ASSERT_NE(type, nullptr);
  EXPECT_NE(type->operation("play"), nullptr);
  EXPECT_NE(type->operation("stop"), nullptr);

  test::TestAssets assets;
  AssetFolder folder(assets.root());
  engine.setAssets(&folder);
  // The group is written as a lower-case word and has to be turned into an AudioGroup while
  // loading.
  assets.write("scenes/harbour.json", R"({"name": "harbour", "objects": [{"name": "Music", "components": [
      {"type": "AudioSource", "clip": "music_intro", "group": "music", "volume": 0.25, "loop": true,
       "playOnStart": true}]}]})");
  auto failure = engine.loadSceneNow("harbour");
  // loadSceneNow() returns a message only on failure, so an empty result means the scene is
  // loaded.
  ASSERT_FALSE(failure) << *failure;
  runFrames(1);
  auto* music = engine.scene().findComponent<AudioSource>();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->group, AudioGroup::Music);
  EXPECT_TRUE(music->isPlaying());
  // Reading the field back gives the same word the scene file uses, so both directions of the
  // conversion are covered.
  EXPECT_EQ(type->field("group")->get(*music), "music");

  // "loud" is no group. The load must fail with a message that names the field and lists the words
  // allowed.
  assets.write("scenes/bad.json", R"({"name": "bad", "objects": [{"name": "Music", "components": [
      {"type": "AudioSource", "group": "loud"}]}]})");
  failure = engine.loadSceneNow("bad");
  ASSERT_TRUE(failure);
  EXPECT_THAT(*failure, HasSubstr("group"));
  EXPECT_THAT(*failure, HasSubstr("\"music\" or \"sound\""));
}

}  // namespace
}  // namespace bs
