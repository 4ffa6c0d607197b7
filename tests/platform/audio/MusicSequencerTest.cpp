#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "platform/audio/ClipSynthesizer.h"
#include "platform/audio/MusicScores.h"
#include "platform/audio/MusicSequencer.h"

namespace bs {
namespace {

std::vector<MusicPiece> allScores() {
  std::vector<MusicPiece> all = {MusicScores::warmup(), MusicScores::intro()};
  for (MusicPiece& section : MusicScores::sections()) all.push_back(std::move(section));
  return all;
}

TEST(MusicSequencer, LengthFollowsBarsAndTempo) {
  struct Case {
    float tempo;
    int beatsPerBar;
    int bars;
    double seconds;
  };
  const Case cases[] = {
      {120, 4, 8, 16.0}, {108, 3, 12, 20.0}, {96, 4, 8, 20.0}, {138, 4, 12, 48 * 60.0 / 138}};
  for (const Case& c : cases) {
    MusicPiece piece;
    piece.tempo = c.tempo;
    piece.beatsPerBar = c.beatsPerBar;
    piece.bars = c.bars;
    EXPECT_NEAR(MusicSequencer::lengthSeconds(piece), c.seconds, 0.5 / MusicSequencer::kSampleRate);
  }
}

TEST(MusicSequencer, EveryScoreIsValidAndSectionsDiffer) {
  std::set<std::string> names;
  std::set<std::pair<int, float>> keysAndTempos;
  std::set<int> metres;
  for (const MusicPiece& piece : allScores()) {
    EXPECT_EQ(MusicSequencer::check(piece), "");
    names.insert(piece.name);
  }
  std::vector<MusicPiece> sections = MusicScores::sections();
  ASSERT_GE(sections.size(), 6u);
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const MusicPiece& section = sections[i];
    EXPECT_EQ(section.name, "music_section_" + std::to_string(i + 1));
    EXPECT_GE(MusicSequencer::lengthSeconds(section), 8.0) << section.name;
    EXPECT_LE(MusicSequencer::lengthSeconds(section), 30.0) << section.name;
    keysAndTempos.insert({section.rootNote, section.tempo});
    metres.insert(section.beatsPerBar);
  }
  EXPECT_EQ(names.size(), sections.size() + 2);
  EXPECT_EQ(keysAndTempos.size(), sections.size());
  EXPECT_GE(metres.size(), 2u);
}

TEST(MusicSequencer, ClipLengthsAreWhatTheSequencerSaysAndSameSeedSameSamples) {
  std::vector<AudioClip> first = ClipSynthesizer(5).makeAll();
  std::vector<AudioClip> second = ClipSynthesizer(5).makeAll();
  std::vector<MusicPiece> scores = allScores();
  for (const MusicPiece& piece : scores) {
    SCOPED_TRACE(piece.name);
    auto find = [&](const std::vector<AudioClip>& clips) -> const AudioClip& {
      for (const AudioClip& clip : clips) {
        if (clip.name() == piece.name) return clip;
      }
      throw std::logic_error("missing clip");
    };
    const AudioClip& clip = find(first);
    // Known before anything is rendered, and unchanged by rendering.
    EXPECT_FALSE(clip.rendered());
    EXPECT_EQ(clip.frameCount(), MusicSequencer::frameCount(piece));
    EXPECT_DOUBLE_EQ(clip.lengthSeconds(), MusicSequencer::lengthSeconds(piece));
    const std::vector<float>& samples = clip.samples();
    EXPECT_EQ(samples.size(), MusicSequencer::frameCount(piece));
    EXPECT_EQ(clip.lengthSeconds(), MusicSequencer::lengthSeconds(piece));

    EXPECT_EQ(samples, find(second).samples());

    float peak = 0.0f;
    for (float sample : samples) {
      ASSERT_TRUE(std::isfinite(sample));
      peak = std::fmax(peak, std::fabs(sample));
    }
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0f);
  }
}

TEST(MusicSequencer, OtherSeedVariesTheNotesButNotTheLength) {
  MusicPiece section = MusicScores::sections().front();
  std::vector<float> first = MusicSequencer(5).renderSamples(section);
  std::vector<float> other = MusicSequencer(6).renderSamples(section);
  EXPECT_EQ(first.size(), other.size());
  EXPECT_NE(first, other);
}

TEST(MusicSequencer, PiecesThatCannotBeRenderedAreDescribed) {
  struct Case {
    void (*change)(MusicPiece&);
    const char* message;
  };
  const Case cases[] = {
      {[](MusicPiece& p) { p.tempo = 0; }, "tempo"},
      {[](MusicPiece& p) { p.bars = 0; }, "bars"},
      {[](MusicPiece& p) { p.melody.clear(); }, "melody is empty"},
      {[](MusicPiece& p) {
         p.melody.push_back({0, 0.5f});
       },
       "melody does not fill"},
      {[](MusicPiece& p) {
         p.bass = {{0, 3.0f}};
       },
       "bass does not fill"},
      {[](MusicPiece& p) { p.drums = "K.S"; }, "split evenly"},
      {[](MusicPiece& p) { p.drums = "K.X."; }, "unknown drum"},
  };
  for (const Case& c : cases) {
    MusicPiece piece = MusicScores::intro();
    c.change(piece);
    EXPECT_NE(MusicSequencer::check(piece).find(c.message), std::string::npos) << c.message;
  }
}

TEST(MusicScores, PatternsReadDegreesRestsAndCarriedBeats) {
  std::vector<MusicNote> notes = MusicScores::parsePattern("0:.5 2 | -3:2 r 7:1.5");
  ASSERT_EQ(notes.size(), 5u);
  EXPECT_EQ(notes[0].degree, 0);
  EXPECT_EQ(notes[1].beats, 0.5f);
  EXPECT_EQ(notes[2].degree, -3);
  EXPECT_EQ(notes[3].degree, MusicNote::kRest);
  EXPECT_EQ(notes[3].beats, 2.0f);
  EXPECT_EQ(notes[4].beats, 1.5f);
  for (const char* bad : {"x", "1:", "1:0", "1:-2", "2.5", "r:z"}) {
    EXPECT_THROW(MusicScores::parsePattern(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace bs
