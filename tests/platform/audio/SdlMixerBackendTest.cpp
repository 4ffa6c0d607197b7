/*
 * Runs the SDL_mixer backend on SDL's dummy driver, so the tests need no sound hardware. The
 * fixture sets the driver variable before a test body calls open, and puts it back when the test
 * ends. Since open hands back a silent backend when it gets no device, the tests look at name() to
 * learn which one they hold. Playback moves on in real time, so progress is polled with waitFor
 * rather than stepped.
 */
#include "platform/audio/SdlMixerBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipSynthesizer.h"
#include "platform/core/Log.h"

namespace bs {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // Copied into a string at once, because the pointer from getenv may no longer hold after
    // setenv changes the same variable.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    // An empty old_ means there is no value to put back, so the variable is removed.
    if (old_.empty()) {
      unsetenv(name_);
    } else {
      setenv(name_, old_.c_str(), 1);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the string literals passed
  // here do.
  const char* name_;
  std::string old_;
};

// Waits on the device's own thread; a bound so a broken device fails instead of hanging.
template <typename Condition>
bool waitFor(Condition condition) {
  // At most 500 sleeps of 10 ms, about five seconds. The condition is asked once more after the
  // loop, so it must bear repeated calls.
  for (int i = 0; i < 500 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return condition();
}

class SdlMixerBackendTest : public ::testing::Test {
 protected:
  SdlMixerBackendTest() { log.setEcho(false); }
  ScopedEnvironment driver{"SDL_AUDIODRIVER", "dummy"};
  Log log;
};

TEST_F(SdlMixerBackendTest, OpensOnTheDummyDriverAndPlaysClips) {
  std::unique_ptr<AudioBackend> backend = SdlMixerBackend::open(log);
  ASSERT_EQ(backend->name(), "sdl_mixer") << log.text();
  EXPECT_TRUE(log.contains("audio: device open"));

  ClipSynthesizer synthesizer(1);
  AudioClip cannon = synthesizer.cannon();
  AudioClip click = synthesizer.click();
  AudioClip music("music", 22050, 1, std::vector<float>(22050, 0.2f));

  AudioSourceId song = backend->play(music, {AudioGroup::Music, 0.5f, true});
  std::vector<AudioSourceId> broadside;
  for (int gun = 0; gun < 8; ++gun) broadside.push_back(backend->play(cannon, {}));
  EXPECT_TRUE(backend->isPlaying(song));
  for (AudioSourceId gun : broadside) EXPECT_TRUE(backend->isPlaying(gun));
  // Eight guns and the song.
  EXPECT_EQ(backend->playingCount(), 9u);

  backend->setGroupGain(AudioGroup::Music, 0.5f);
  // Volume 0.5 times group gain 0.5. The gain was set after play, so it has to reach a sound
  // already playing.
  EXPECT_FLOAT_EQ(backend->outputGain(song), 0.25f);

  // The device takes samples on its own clock; the position moves and stays inside the clip.
  EXPECT_TRUE(waitFor([&] { return backend->timePlayed(song) > 0.0; }));
  EXPECT_LT(backend->timePlayed(song), music.lengthSeconds());

  backend->stop(broadside[0]);
  EXPECT_FALSE(backend->isPlaying(broadside[0]));

  AudioSourceId tick = backend->play(click, {});
  EXPECT_TRUE(waitFor([&] { return !backend->isPlaying(tick); }));
  EXPECT_EQ(backend->timePlayed(tick), 0.0);
  EXPECT_TRUE(backend->isPlaying(song));  // looped: still going

  backend->releaseClip(music);
  EXPECT_FALSE(backend->isPlaying(song));
  backend->stopAll();
  EXPECT_EQ(backend->playingCount(), 0u);
  EXPECT_EQ(log.errorCount(), 0u) << log.text();
}

TEST_F(SdlMixerBackendTest, OnlyOneDeviceAtATimeAndItCanBeOpenedAgainAfterClosing) {
  {
    std::unique_ptr<AudioBackend> first = SdlMixerBackend::open(log);
    ASSERT_EQ(first->name(), "sdl_mixer");
    std::unique_ptr<AudioBackend> second = SdlMixerBackend::open(log);
    EXPECT_EQ(second->name(), "silent");
    EXPECT_TRUE(log.contains("already open"));
  }
  // The block above has destroyed both backends, which gives the device up; with first still alive
  // this would be silent too.
  EXPECT_EQ(SdlMixerBackend::open(log)->name(), "sdl_mixer");
}

TEST_F(SdlMixerBackendTest, AFailedOpenFallsBackToSilenceWithALogLine) {
  // Hides the fixture's "dummy" for this test. It is destroyed before the fixture, so it restores
  // "dummy" first and the fixture then restores the value from before the test.
  ScopedEnvironment missing{"SDL_AUDIODRIVER", "no_such_driver"};
  std::unique_ptr<AudioBackend> backend = SdlMixerBackend::open(log);
  EXPECT_EQ(backend->name(), "silent");
  EXPECT_EQ(log.errorCount(), 1u);
  EXPECT_TRUE(log.contains("sound is off"));

  AudioClip clip("beep", 8000, 1, std::vector<float>(800, 0.5f));
  AudioSourceId source = backend->play(clip, {});
  // The fallback still keeps track of sources, so callers need no special case when there is no
  // sound.
  EXPECT_TRUE(backend->isPlaying(source));
}

}  // namespace
}  // namespace bs
