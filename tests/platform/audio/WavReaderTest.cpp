/*
 * Feeds WAV files built in memory to the reader and checks both outcomes: a clip with samples
 * between -1 and 1, or no clip and a reason. Each table row is one file, and the row's label is
 * printed when it fails.
 */
#include <gtest/gtest.h>

#include "platform/audio/WavBytes.h"
#include "platform/audio/WavReader.h"

namespace bs {
namespace {

using test::float32;
using test::pcm16;
using test::wavBytes;

TEST(WavReader, ReadsCommonFormatsIntoFloatSamples) {
  struct Case {
    const char* what;
    std::string bytes;
    int channels;
    std::size_t frames;
    // Expected first sample; 0 means it is not checked, as for the four-channel row, where only
    // the shape and range of the mix are held.
    float first;
  };
  // 16-bit samples scale by about 32768, so 16384 reads as 0.5. 8-bit ones are unsigned around
  // 128, so 192 gives 64 / 128 = 0.5. Frames count samples per channel: four stereo values are two
  // frames.
  const Case cases[] = {
      {"16-bit mono", wavBytes(1, 1, 22050, 16, pcm16({16384, -32768, 0, 8192})), 1, 4, 0.5f},
      {"16-bit stereo", wavBytes(1, 2, 44100, 16, pcm16({-16384, 16384, 0, 0})), 2, 2, -0.5f},
      {"8-bit mono", wavBytes(1, 1, 8000, 8, {192, 128, 64}), 1, 3, 0.5f},
      {"float stereo", wavBytes(3, 2, 48000, 32, float32({0.25f, -0.25f, 1.0f, -1.0f})), 2, 2, 0.25f},
      {"four channels mixed to stereo", wavBytes(1, 4, 44100, 16, pcm16({8192, 8192, 8192, 8192})), 2, 1,
       0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WavReader::Result result = WavReader::read("splash", c.bytes);
    // Must stop the test here, since the lines below dereference the clip.
    ASSERT_TRUE(result.clip) << result.error;
    EXPECT_EQ(result.clip->name(), "splash");
    EXPECT_EQ(result.clip->channelCount(), c.channels);
    EXPECT_EQ(result.clip->frameCount(), c.frames);
    if (c.first != 0.0f) {
      EXPECT_NEAR(result.clip->samples()[0], c.first, 1e-3f);
    }
    for (float sample : result.clip->samples()) {
      EXPECT_GE(sample, -1.0f);
      EXPECT_LE(sample, 1.0f);
    }
  }
}

TEST(WavReader, BrokenFilesGiveAReasonNotAClip) {
  // A valid file to cut down: its first 20 bytes end just after the format chunk's size, before
  // any of its fields.
  std::string good = wavBytes(1, 1, 22050, 16, pcm16({1, 2, 3, 4}));
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"text", "this is not a sound"},
      {"truncated header", good.substr(0, 20)},
      {"no samples", wavBytes(1, 1, 22050, 16, {})},
      {"rate too low", wavBytes(1, 1, 100, 16, pcm16({1, 2}))},
  };
  for (const auto& [what, bytes] : cases) {
    WavReader::Result result = WavReader::read("cannon", bytes);
    EXPECT_FALSE(result.clip) << what;
    EXPECT_FALSE(result.error.empty()) << what;
  }
}

}  // namespace
}  // namespace bs
