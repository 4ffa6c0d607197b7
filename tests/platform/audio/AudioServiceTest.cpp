/*
 * Checks the audio service from loading clips to timing the sounds that play, without an audio
 * device. Clips are synthesized from a seed, WAV files in the asset folder may replace them by
 * name, and play() starts a sound whose gain is its own volume times its mixer group's gain. Time
 * moves only when update() is called, so the tests decide how far a sound has got. Rendering
 * samples is costly and put off, and is started ahead of time only for a back end that asks for
 * samples.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/AudioService.h"
#include "platform/audio/ClipSynthesizer.h"
#include "platform/audio/SilentBackend.h"
#include "platform/audio/WavBytes.h"
#include "platform/core/Log.h"
#include "platform/store/AssetFolder.h"

namespace bs {
namespace {

namespace fs = std::filesystem;

class AudioServiceTest : public ::testing::Test {
 protected:
  AudioServiceTest() { log.setEcho(false); }
  ~AudioServiceTest() override {
    std::error_code ignored;
    // The root is empty in tests that write no files. The error_code form keeps a failed clean-up
    // from throwing out of a destructor.
    if (!root.empty()) fs::remove_all(root, ignored);
  }

  // The folder is named after the running test, so tests do not see each other's files. A second
  // call in one test would reuse the same folder and keep the earlier files.
  AssetFolder assetsWith(const std::vector<std::pair<std::string, std::string>>& files) {
    root =
        fs::temp_directory_path() /
        ("broadside-audio-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(root / "audio");
    // The stream is a temporary, so each file is flushed and closed at the end of its statement,
    // before the service reads it. Binary mode keeps line-end bytes in the sound data unchanged.
    for (const auto& [name, bytes] : files) std::ofstream(root / "audio" / name, std::ios::binary) << bytes;
    return AssetFolder(root);
  }

  Log log;
  fs::path root;
};

TEST_F(AudioServiceTest, WavFileReplacesItsClipAndABrokenOneIsLoggedAndIgnored) {
  // 11025 samples in one channel at 11025 Hz last exactly 1.0 s, which is how the replaced clip is
  // told from the synthesized one below.
  std::string shortShot =
      test::wavBytes(1, 1, 11025, 16, test::pcm16(std::vector<std::int16_t>(11025, 1000)));
  // The second file carries the RIFF and WAVE marks but nothing readable after them, so a check of
  // the marks alone would let it through.
  AssetFolder assets = assetsWith({{"cannon.wav", shortShot}, {"splash.wav", "RIFF....WAVEjunk"}});
  auto service = AudioService::create(log, AudioService::Output::Silent, &assets, 3);

  const AudioClip* cannon = service->clip("cannon");
  ASSERT_NE(cannon, nullptr);
  EXPECT_EQ(cannon->sampleRate(), 11025);
  EXPECT_DOUBLE_EQ(cannon->lengthSeconds(), 1.0);
  EXPECT_TRUE(log.contains("assets/audio/cannon.wav replaces the synthesized clip 'cannon'"));

  const AudioClip* splash = service->clip("splash");
  ASSERT_NE(splash, nullptr);
  // The synthesizer here has the seed 3 given to the service, which makes the kept clip comparable
  // sample for sample.
  EXPECT_EQ(splash->samples(), ClipSynthesizer(3).splash().samples());
  EXPECT_EQ(log.errorCount(), 1u);
  EXPECT_TRUE(log.contains("assets/audio/splash.wav"));
  EXPECT_TRUE(log.contains("the synthesized clip 'splash' is kept"));
}

TEST_F(AudioServiceTest, WithoutOverridesEveryClipIsSynthesizedQuietly) {
  AssetFolder assets = assetsWith({});
  auto service = AudioService::create(log, AudioService::Output::Silent, &assets, 3);
  EXPECT_EQ(service->backendName(), "silent");
  EXPECT_EQ(service->clipNames().size(), ClipSynthesizer(3).makeAll().size());
  EXPECT_EQ(log.errorCount(), 0u);
  EXPECT_FALSE(service->clipLength("no_such_clip").has_value());
  EXPECT_GT(*service->clipLength("music_section_1"), 8.0);
}

TEST_F(AudioServiceTest, MixerChangesReachPlayingSoundsAtOnce) {
  AudioService service(log, std::make_unique<SilentBackend>());
  service.loadClips(1, nullptr);
  AudioSourceId song = service.play("music_intro", {AudioGroup::Music, 1.0f, true});
  AudioSourceId shot = service.play("cannon", {AudioGroup::Sound, 0.5f, false});
  ASSERT_TRUE(service.isPlaying(song));

  ASSERT_TRUE(service.mixer().setParameter("MusicVolume", -20.0f));
  // Volume 1.0 times the group's 10^(-20/20) gives 0.1. The sound was already playing, so the new
  // gain must reach it without a restart.
  EXPECT_NEAR(service.outputGain(song), 0.1f, 1e-6f);
  EXPECT_FLOAT_EQ(service.outputGain(shot), 0.5f);
  ASSERT_TRUE(service.mixer().setParameter("SoundVolume", -80.0f));
  EXPECT_EQ(service.outputGain(shot), 0.0f);
  EXPECT_TRUE(service.isPlaying(shot));  // silent, but still playing and timed

  service.update(0.5);
  // Half a second is shorter than the cannon clip, so the sound is still there to report its time.
  EXPECT_DOUBLE_EQ(service.timePlayed(shot), 0.5);
  // The music clip is never rendered on a silent back end.
  EXPECT_FALSE(service.clip("music_intro")->rendered());
}

TEST_F(AudioServiceTest, UnknownClipIsRefusedAndReplacingAClipStopsItsSounds) {
  AudioService service(log, std::make_unique<SilentBackend>());
  // No clips have been loaded into this service, so even a name the synthesizer knows is unknown
  // here.
  EXPECT_EQ(service.play("cannon", {}), kNoAudioSource);
  EXPECT_TRUE(log.contains("no clip named 'cannon'"));

  service.addClip(AudioClip("cannon", 8000, 1, std::vector<float>(8000, 0.1f)));
  AudioSourceId shot = service.play("cannon", {});
  EXPECT_TRUE(service.isPlaying(shot));
  // 4000 samples at 8000 Hz make 0.5 s, half the first clip. The same name replaces the clip, and
  // a sound started from the old one must not go on.
  service.addClip(AudioClip("cannon", 8000, 1, std::vector<float>(4000, 0.1f)));
  EXPECT_FALSE(service.isPlaying(shot));
  EXPECT_DOUBLE_EQ(*service.clipLength("cannon"), 0.5);
}

// A device in all but sound: it asks for samples as a real output does.
class SampleHungryBackend : public SilentBackend {
 public:
  bool needsSamples() const override { return true; }
};

TEST_F(AudioServiceTest, ClipsArePreparedInTheBackgroundOnlyForAnOutputThatNeedsTheirSamples) {
  AudioService silent(log, std::make_unique<SilentBackend>());
  silent.loadClips(4, nullptr);
  silent.prepare("music_section_1");
  // The silent back end keeps the base answer to needsSamples(), so the request is dropped and no
  // rendering work is spent.
  EXPECT_FALSE(silent.clip("music_section_1")->preparing());

  AudioService device(log, std::make_unique<SampleHungryBackend>());
  device.loadClips(4, nullptr);
  device.prepare("music_section_1");
  // An unknown name must pass without harm to the clip being prepared.
  device.prepare("no_such_clip");
  const AudioClip& section = *device.clip("music_section_1");
  EXPECT_TRUE(section.preparing());
  // samples() hands back finished samples even though a background render was asked for just
  // before; the clip counts as rendered from then on.
  std::vector<float> ready = section.samples();
  EXPECT_TRUE(section.rendered());
  // The silent service uses the same seed but renders only now, on this call, so background and
  // direct rendering are compared with each other.
  EXPECT_EQ(ready, silent.clip("music_section_1")->samples()) << "the same samples as rendered at once";
  // Asking again after rendering, and dropping clips still being prepared, are both safe.
  section.prepareInBackground();
  // A clip that is already rendered has nothing left to prepare, so the repeated request must not
  // start new work.
  EXPECT_FALSE(section.preparing());
  device.prepare("music_section_2");
  device.addClip(AudioClip("music_section_2", 8000, 1, std::vector<float>(80, 0.0f)));
}

}  // namespace
}  // namespace bs
