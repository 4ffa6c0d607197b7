/*
 * Checks the synthesized sound effects by measuring their samples: length, channels, peak,
 * loudness over time and dependence on the seed. makeAll() returns clips whose samples are
 * rendered only when asked for, while the single makers such as cannon() give the reference the
 * deferred clips must match exactly. Tests therefore look at rendered() before they touch
 * samples(), because asking for samples renders the clip.
 */
#include "platform/audio/ClipSynthesizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace bs {
namespace {

// Root-mean-square level of frames [from, to) of a mono clip.
double rms(const AudioClip& clip, std::size_t from, std::size_t to) {
  const std::vector<float>& samples = clip.samples();
  double sum = 0.0;
  // The range must not be empty and must end within the samples: an empty one would divide by zero
  // below. Summing in double keeps small late samples from being lost in a large float sum.
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

std::map<std::string, AudioClip> byName(std::vector<AudioClip> clips) {
  std::map<std::string, AudioClip> named;
  // Each clip is moved into the map, and its key is built before the clip is moved from. If two
  // clips shared a name, the first would be kept.
  for (AudioClip& clip : clips) named.emplace(clip.name(), std::move(clip));
  return named;
}

TEST(ClipSynthesizer, MakesEveryClipTheGameNamesWithSoundSignals) {
  struct Case {
    const char* name;
    double minSeconds;
    double maxSeconds;
    int channels;
  };
  // The length limits are wide on purpose: they catch a clip that is cut short or runs on, but
  // leave room for tuning the sound. fireworks_burst is the one clip here with two channels.
  const Case cases[] = {{"cannon", 1.0, 2.0, 1},          {"splash", 0.8, 2.0, 1},
                        {"impact", 0.2, 1.0, 1},          {"explosion", 1.5, 4.0, 1},
                        {"click", 0.01, 0.1, 1},          {"fireworks_launch", 0.5, 2.0, 1},
                        {"fireworks_burst", 1.0, 3.0, 2}, {"day_bell", 2.0, 4.0, 1},
                        {"coins", 0.4, 1.0, 1}};
  auto clips = byName(ClipSynthesizer(7).makeAll());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(clips.contains(c.name));
    const AudioClip& clip = clips.at(c.name);
    EXPECT_GE(clip.lengthSeconds(), c.minSeconds);
    EXPECT_LE(clip.lengthSeconds(), c.maxSeconds);
    EXPECT_EQ(clip.channelCount(), c.channels);
    EXPECT_EQ(clip.sampleRate(), ClipSynthesizer::kEffectSampleRate);
    // One value that is not finite would spoil the level sums, so the loop stops at the first.
    for (float sample : clip.samples()) ASSERT_TRUE(std::isfinite(sample));
    EXPECT_NEAR(clip.peak(), ClipSynthesizer::kEffectPeak, 1e-4f);
    // A correct peak could come from one lone spike, so the average level is checked too. With two
    // channels the division makes this cover the first half of the sample list.
    EXPECT_GT(rms(clip, 0, clip.samples().size() / static_cast<std::size_t>(c.channels)), 0.01);
  }
  for (const char* music : {"music_warmup", "music_intro", "music_section_1", "music_section_6"}) {
    EXPECT_TRUE(clips.contains(music)) << music;
  }
}

TEST(ClipSynthesizer, AllClipsAreDeferredAndRenderToWhatTheEffectMakersGive) {
  // Pointers to member functions let one loop call every maker on the same synthesizer, so both
  // sides share the seed 9.
  const std::pair<const char*, AudioClip (ClipSynthesizer::*)() const> makers[] = {
      {"cannon", &ClipSynthesizer::cannon},
      {"splash", &ClipSynthesizer::splash},
      {"impact", &ClipSynthesizer::impact},
      {"explosion", &ClipSynthesizer::explosion},
      {"click", &ClipSynthesizer::click},
      {"fireworks_launch", &ClipSynthesizer::fireworksLaunch},
      {"fireworks_burst", &ClipSynthesizer::fireworksBurst},
      {"day_bell", &ClipSynthesizer::dayBell},
      {"coins", &ClipSynthesizer::coins}};
  ClipSynthesizer synthesizer(9);
  std::vector<AudioClip> all = synthesizer.makeAll();
  // This has to come before samples() is called on any clip, as that would render it.
  for (const AudioClip& clip : all) EXPECT_FALSE(clip.rendered()) << clip.name();
  auto clips = byName(std::move(all));
  for (const auto& [name, make] : makers) {
    AudioClip direct = (synthesizer.*make)();
    const AudioClip& deferred = clips.at(name);
    // Frame and channel counts are compared first, while the deferred clip is still unrendered, so
    // they must be known without its samples.
    EXPECT_EQ(deferred.frameCount(), direct.frameCount()) << name;
    EXPECT_EQ(deferred.channelCount(), direct.channelCount()) << name;
    EXPECT_EQ(deferred.samples(), direct.samples()) << name;
  }
}

TEST(ClipSynthesizer, CannonStartsLoudAndDecays) {
  AudioClip cannon = ClipSynthesizer(7).cannon();
  const std::size_t window = ClipSynthesizer::kEffectSampleRate / 10;  // 0.1 s
  double previous = rms(cannon, 0, window);
  // Only whole windows are measured; a shorter rest at the end is left out. Each window must be
  // quieter than the one before, so a single late bump fails the test.
  for (std::size_t start = window; start + window <= cannon.frameCount(); start += window) {
    double level = rms(cannon, start, start + window);
    EXPECT_LT(level, previous) << "window at " << start;
    previous = level;
  }
  // previous now holds the last whole window. 2% of the first level is about 34 dB below it.
  EXPECT_LT(previous, 0.02 * rms(cannon, 0, window));  // nearly silent by the end
}

TEST(ClipSynthesizer, SameSeedSameSamplesOtherSeedOtherNoise) {
  ClipSynthesizer a(11);
  ClipSynthesizer b(11);
  ClipSynthesizer c(12);
  EXPECT_EQ(a.cannon().samples(), b.cannon().samples());
  EXPECT_EQ(a.fireworksBurst().samples(), b.fireworksBurst().samples());
  // This clip contains noise drawn from the seed, so seeds 11 and 12 must differ.
  EXPECT_NE(a.cannon().samples(), c.cannon().samples());
  // A tone with no noise in it does not depend on the seed at all.
  EXPECT_EQ(a.click().samples(), c.click().samples());
}

}  // namespace
}  // namespace bs
