/*
 * Checks how the mixer turns decibels into a linear gain and how its named volumes drive the Music
 * and Sound groups. A value set by name is clamped to the range -80 to 0 and stored, the group's
 * gain follows from it, and a change listener is told. Unknown names and values that are not
 * numbers change nothing and leave an error in the log.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace bs {
namespace {

TEST(AudioMixer, DecibelsMapToGain) {
  struct Case {
    float decibels;
    float gain;
  };
  const float infinity = std::numeric_limits<float>::infinity();
  // Gain is 10 to the power of decibels / 20: -6 gives 10^-0.3, about 0.501. From 0 upwards it
  // stays at 1, and from -80 downwards it is 0.
  const Case cases[] = {{0.0f, 1.0f},        {-6.0f, 0.501187f},  {-20.0f, 0.1f},    {-40.0f, 0.01f},
                        {-80.0f, 0.0f},      {-79.9f, 1.0116e-4f}, {-200.0f, 0.0f},  {6.0f, 1.0f},
                        {-infinity, 0.0f},   {infinity, 1.0f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(AudioMixer::decibelsToGain(c.decibels), c.gain, 1e-5f) << c.decibels << " dB";
  }
  // The formula alone would give 0.0001 here. Exact zero makes the bottom of the range true
  // silence, and a value that is not a number is silent too.
  EXPECT_EQ(AudioMixer::decibelsToGain(-80.0f), 0.0f);
  EXPECT_EQ(AudioMixer::decibelsToGain(std::nanf("")), 0.0f);
}

class AudioMixerParameters : public ::testing::Test {
 protected:
  AudioMixerParameters() { log.setEcho(false); }
  Log log;
  AudioMixer mixer{log};
};

TEST_F(AudioMixerParameters, VolumesStartFullAndSetByNameDriveTheirGroup) {
  EXPECT_EQ(mixer.parameter("MusicVolume"), 0.0f);
  EXPECT_EQ(mixer.parameter("SoundVolume"), 0.0f);

  EXPECT_TRUE(mixer.setParameter("MusicVolume", -20.0f));
  EXPECT_EQ(mixer.parameter("MusicVolume"), -20.0f);
  EXPECT_NEAR(mixer.groupGain(AudioGroup::Music), 0.1f, 1e-6f);
  // Turning the music down must leave the other group at exactly full gain.
  EXPECT_EQ(mixer.groupGain(AudioGroup::Sound), 1.0f);

  EXPECT_TRUE(mixer.setParameter("SoundVolume", -80.0f));
  EXPECT_EQ(mixer.groupGain(AudioGroup::Sound), 0.0f);
  EXPECT_EQ(log.errorCount(), 0u);
}

TEST_F(AudioMixerParameters, OutOfRangeValuesAreStoredClamped) {
  EXPECT_TRUE(mixer.setParameter("MusicVolume", 12.0f));
  EXPECT_EQ(mixer.parameter("MusicVolume"), 0.0f);
  EXPECT_TRUE(mixer.setParameter("MusicVolume", -500.0f));
  EXPECT_EQ(mixer.parameter("MusicVolume"), -80.0f);
}

TEST_F(AudioMixerParameters, UnknownNamesAndNonNumbersAreRefusedWithALogLine) {
  int changes = 0;
  // The listener counts changes, which shows below that a refused value does not reach it.
  mixer.setChangeListener([&] { ++changes; });
  mixer.setParameter("SoundVolume", -6.0f);
  ASSERT_EQ(changes, 1);

  EXPECT_FALSE(mixer.setParameter("MasterVolume", -6.0f));
  EXPECT_TRUE(log.contains("no parameter named 'MasterVolume'"));
  // Names are case-sensitive, so this does not touch "SoundVolume".
  EXPECT_FALSE(mixer.setParameter("soundvolume", -6.0f));
  EXPECT_FALSE(mixer.parameter("Volume").has_value());
  EXPECT_TRUE(log.contains("'Volume'"));
  EXPECT_FALSE(mixer.setParameter("SoundVolume", std::nanf("")));
  EXPECT_EQ(mixer.parameter("SoundVolume"), -6.0f);
  EXPECT_EQ(changes, 1);
  // Three refused settings and one read of an unknown name: reading logs an error as well.
  EXPECT_EQ(log.errorCount(), 4u);
}

}  // namespace
}  // namespace bs
