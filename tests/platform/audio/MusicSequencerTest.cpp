/*
 * Checks the music from its written scores to the rendered samples. Patterns of scale degrees are
 * parsed into notes, a MusicPiece gathers them with tempo, bars and key, check() describes what
 * would stop it from being rendered, and the sequencer turns it into samples at one common
 * loudness. The helpers measure those samples by level and by the strength of single frequencies,
 * so notes can be told apart without listening. Piece lengths are worked out from the score alone
 * and must agree with the clips before and after rendering.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <set>
#include <stdexcept>

#include "platform/audio/ClipSynthesizer.h"
#include "platform/audio/MusicScores.h"
#include "platform/audio/MusicSequencer.h"

namespace bs {
namespace {

std::vector<MusicPiece> allScores() { return MusicScores::all(); }

double rootMeanSquare(const std::vector<float>& samples, std::size_t from = 0, std::size_t count = SIZE_MAX) {
  double energy = 0.0;
  // Adding the default count to from would wrap around, so SIZE_MAX is handled apart as "to the
  // end". A range reaching past the end is cut to the samples there are.
  std::size_t end = std::min(samples.size(), count == SIZE_MAX ? samples.size() : from + count);
  for (std::size_t i = from; i < end; ++i) energy += static_cast<double>(samples[i]) * samples[i];
  // An empty range gives 0 instead of dividing by zero.
  return end > from ? std::sqrt(energy / static_cast<double>(end - from)) : 0.0;
}

// Factor 2 is about 6 dB and factor 10 is 20 dB; a level of 0 would give minus infinity.
double decibels(double linear) { return 20.0 * std::log10(linear); }

// The strength of one frequency in a signal (the Goertzel filter), for telling notes apart.
double strengthAt(const std::vector<float>& samples, double hertz, int sampleRate) {
  // The recurrence below needs only the last two values, and this one coefficient tunes it to the
  // wanted frequency. Dividing by the sample count at the end makes signals of different length
  // comparable.
  double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * hertz / sampleRate);
  double previous = 0.0;
  double older = 0.0;
  for (float sample : samples) {
    double next = sample + coefficient * previous - older;
    older = previous;
    previous = next;
  }
  return std::sqrt(previous * previous + older * older - coefficient * previous * older) /
         static_cast<double>(samples.size());
}

// Note 69 is the A at 440 Hz and twelve steps double the frequency, so note 62 is about 293.7 Hz
// and note 74 about 587.3 Hz.
double midiHertz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

TEST(MusicSequencer, LengthFollowsBarsAndTempo) {
  struct Case {
    float tempo;
    int beatsPerBar;
    int bars;
    double seconds;
  };
  // Seconds are bars x beats x 60 / tempo: 8 bars of 4 beats at 120 make 32 beats of half a
  // second, 16 s in all. The last row does not come out even and tests the rounding.
  const Case cases[] = {
      {120, 4, 8, 16.0}, {108, 3, 12, 20.0}, {96, 4, 8, 20.0}, {138, 4, 12, 48 * 60.0 / 138}};
  for (const Case& c : cases) {
    MusicPiece piece;
    piece.tempo = c.tempo;
    piece.beatsPerBar = c.beatsPerBar;
    piece.bars = c.bars;
    // A clip holds whole frames, so its length may be off by up to half a frame.
    EXPECT_NEAR(MusicSequencer::lengthSeconds(piece), c.seconds, 0.5 / MusicSequencer::kSampleRate);
  }
}

TEST(MusicSequencer, EveryScoreIsValidAndSectionsDiffer) {
  std::set<std::string> names;
  for (const MusicPiece& piece : allScores()) {
    // An empty text means the piece has no fault.
    EXPECT_EQ(MusicSequencer::check(piece), "");
    names.insert(piece.name);
  }
  struct Suite {
    const char* prefix;
    std::vector<MusicPiece> sections;
    std::size_t atLeast;
    std::size_t metres;  // different numbers of beats a bar
  };
  // The menu's march, capstan shanty and hornpipe all count four.
  const Suite suites[] = {{"music_section_", MusicScores::sections(), 6, 2},
                          {"menu_section_", MusicScores::menuSections(), 3, 1},
                          {"harbour_section_", MusicScores::harbourSections(), 3, 2}};
  std::size_t sectionCount = 0;
  for (const Suite& suite : suites) {
    SCOPED_TRACE(suite.prefix);
    // Two sections of a suite may share a key or a tempo but not both: a repeated pair would be
    // dropped by the set and make it smaller than the suite.
    std::set<std::pair<int, float>> keysAndTempos;
    std::set<int> metres;
    ASSERT_GE(suite.sections.size(), suite.atLeast);
    for (std::size_t i = 0; i < suite.sections.size(); ++i) {
      const MusicPiece& section = suite.sections[i];
      EXPECT_EQ(section.name, suite.prefix + std::to_string(i + 1));
      EXPECT_GE(MusicSequencer::lengthSeconds(section), 8.0) << section.name;
      EXPECT_LE(MusicSequencer::lengthSeconds(section), 30.0) << section.name;
      keysAndTempos.insert({section.rootNote, section.tempo});
      metres.insert(section.beatsPerBar);
    }
    EXPECT_EQ(keysAndTempos.size(), suite.sections.size());
    EXPECT_GE(metres.size(), suite.metres);
    sectionCount += suite.sections.size();
  }
  // A name used twice is stored once, so this also fails when two pieces share a name.
  EXPECT_EQ(names.size(), sectionCount + 3) << "every section, the warm-up and the two intros, each named once";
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
      // Throwing avoids returning a reference to a clip that does not exist, and makes the test
      // fail with a reason.
      throw std::logic_error("missing clip");
    };
    const AudioClip& clip = find(first);
    // Known before anything is rendered, and unchanged by rendering.
    EXPECT_FALSE(clip.rendered());
    // These come before samples() below, since the frame count has to be right while the clip is
    // still unrendered.
    EXPECT_EQ(clip.frameCount(), MusicSequencer::frameCount(piece));
    EXPECT_DOUBLE_EQ(clip.lengthSeconds(), MusicSequencer::lengthSeconds(piece));
    const std::vector<float>& samples = clip.samples();
    EXPECT_EQ(samples.size(), MusicSequencer::frameCount(piece));
    EXPECT_EQ(clip.lengthSeconds(), MusicSequencer::lengthSeconds(piece));

    // The second set comes from another synthesizer with the same seed, so nothing random may
    // depend on anything but the seed.
    EXPECT_EQ(samples, find(second).samples());

    float peak = 0.0f;
    for (float sample : samples) {
      ASSERT_TRUE(std::isfinite(sample));
      peak = std::fmax(peak, std::fabs(sample));
    }
    // Every piece at the same loudness, unless that would push its peak past 0.8.
    EXPECT_LE(peak, 0.8f + 1e-5f);
    double rms = rootMeanSquare(samples);
    // Below the peak limit nothing held the piece back, so its level must match closely. At the
    // limit it was turned down, and by less than 3 dB, which means it keeps at least about 71% of
    // the wanted level.
    if (peak < 0.8f - 1e-4f) {
      EXPECT_NEAR(rms, MusicSequencer::kLoudness, 1e-3);
    } else {
      EXPECT_GT(decibels(rms), decibels(MusicSequencer::kLoudness) - 3.0) << "held down by its peak";
    }
  }
}

TEST(MusicSequencer, MusicSitsUnderTheSoundEffects) {
  // At equal source and mixer volumes, the loudest tenth of a second of each effect stands
  // above the music's level, so a shot or a splash is heard over the music (the scenes play
  // the music at half volume besides).
  ClipSynthesizer synthesizer(3);
  for (const AudioClip& effect : {synthesizer.cannon(), synthesizer.impact(), synthesizer.splash(),
                                  synthesizer.explosion(), synthesizer.fireworksBurst()}) {
    const std::vector<float>& samples = effect.samples();
    // A tenth of a second in frames, times the channels, because samples() holds the values of all
    // channels in one list.
    std::size_t window = static_cast<std::size_t>(effect.sampleRate() / 10) * effect.channelCount();
    double loudest = 0.0;
    // Windows overlap by three quarters, so a short hit that falls across the edge of one window
    // is caught almost whole by another.
    for (std::size_t from = 0; from + window <= samples.size(); from += window / 4) {
      loudest = std::max(loudest, rootMeanSquare(samples, from, window));
    }
    // 4 dB is a factor of about 1.58 in level.
    EXPECT_GT(decibels(loudest) - decibels(MusicSequencer::kLoudness), 4.0) << effect.name();
  }
}

TEST(MusicSequencer, ChordsSoundTheScalesTriadAndTheWhistlePlaysAnOctaveUp) {
  MusicPiece chord;
  chord.name = "chord";
  chord.tempo = 60;
  chord.bars = 1;
  chord.rootNote = 62;  // D
  chord.mode = MusicMode::Dorian;
  // A melody may not be empty, so a rest fills the bar's four beats and only the chord is heard.
  chord.melody = MusicScores::parsePattern("r:4");
  chord.chords = MusicScores::parsePattern("0:4");
  chord.room = 0.0f;
  std::vector<float> samples = MusicSequencer(1).renderSamples(chord);
  const int rate = MusicSequencer::kSampleRate;
  // D minor an octave below the melody: D3, F3 and A3 sound, E3 and F#3 do not.
  for (int sounding : {50, 53, 57}) {
    // The root 62 an octave down is 50; the third and fifth of the Dorian scale lie 3 and 7 steps
    // above it, at 53 and 57. Note 54 would be the major third, so this also tells minor from
    // major. Ten times the strength is 20 dB.
    for (int silent : {52, 54}) {
      EXPECT_GT(strengthAt(samples, midiHertz(sounding), rate), 10 * strengthAt(samples, midiHertz(silent), rate))
          << sounding << " against " << silent;
    }
  }

  MusicPiece whistle = chord;
  // The chord has to go, or its own notes and overtones would be measured along with the whistle.
  whistle.chords.clear();
  whistle.melody = MusicScores::parsePattern("0:4");
  whistle.melodyVoice = MusicVoice::Whistle;
  samples = MusicSequencer(1).renderSamples(whistle);
  // Degree 0 is written as note 62 but has to sound twelve steps higher, at 74.
  EXPECT_GT(strengthAt(samples, midiHertz(74), rate), 10 * strengthAt(samples, midiHertz(62), rate));
}

TEST(MusicSequencer, OtherSeedVariesTheNotesButNotTheLength) {
  MusicPiece section = MusicScores::sections().front();
  std::vector<float> first = MusicSequencer(5).renderSamples(section);
  std::vector<float> other = MusicSequencer(6).renderSamples(section);
  // The length comes from the score, so the seed may change how notes sound but not how many
  // samples there are.
  EXPECT_EQ(first.size(), other.size());
  EXPECT_NE(first, other);
}

TEST(MusicSequencer, PiecesThatCannotBeRenderedAreDescribed) {
  struct Case {
    void (*change)(MusicPiece&);
    const char* message;
  };
  // Each case spoils one thing in a fresh copy of a valid piece, so the message found can only be
  // about that change. Tempo is tried at both ends, 0 and 400.
  const Case cases[] = {
      {[](MusicPiece& p) { p.tempo = 0; }, "tempo"},
      {[](MusicPiece& p) { p.bars = 0; }, "bars"},
      {[](MusicPiece& p) { p.melody.clear(); }, "melody is empty"},
      {[](MusicPiece& p) {
         // Half a beat too many: notes have to fill the bars exactly, and too long is as wrong as
         // too short.
         p.melody.push_back({0, 0.5f});
       },
       "melody does not fill"},
      {[](MusicPiece& p) {
         // A single note of three beats leaves the rest of the piece's bass empty.
         p.bass = {{0, 3.0f}};
       },
       "bass does not fill"},
      {[](MusicPiece& p) { p.drums = "K.S"; }, "split evenly"},
      {[](MusicPiece& p) { p.drums = "K.X."; }, "unknown mark in the drum bar"},
      {[](MusicPiece& p) { p.chordRhythm = "X.H"; }, "chord rhythm bar does not split evenly"},
      {[](MusicPiece& p) { p.chordRhythm = "X.K."; }, "unknown mark in the chord rhythm bar"},
      {[](MusicPiece& p) {
         p.chords = {{0, 3.0f}};
       },
       "chords does not fill"},
      {[](MusicPiece& p) {
         p.counter = {{0, 5.0f}};
       },
       "counter does not fill"},
      {[](MusicPiece& p) { p.tempo = 400; }, "tempo"},
  };
  // Drums and chord rhythm have marks of their own. "X" is refused in the drum bar and "K" in the
  // chord rhythm, though four marks divide evenly in both, so those two cases reach the check of
  // the marks.
  for (const Case& c : cases) {
    MusicPiece piece = MusicScores::intro();
    c.change(piece);
    EXPECT_NE(MusicSequencer::check(piece).find(c.message), std::string::npos) << c.message;
  }
}

TEST(MusicScores, PatternsReadDegreesRestsAndCarriedBeats) {
  // A note without a length takes the one before it, even across a bar line: the 2 lasts half a
  // beat like the 0, and the rest lasts two beats like the -3. Bar lines are not checked here, as
  // parseBars() does that.
  std::vector<MusicNote> notes = MusicScores::parsePattern("0:.5 2 | -3:2 r 7:1.5");
  ASSERT_EQ(notes.size(), 5u);
  EXPECT_EQ(notes[0].degree, 0);
  EXPECT_EQ(notes[1].beats, 0.5f);
  EXPECT_EQ(notes[2].degree, -3);
  EXPECT_EQ(notes[3].degree, MusicNote::kRest);
  EXPECT_EQ(notes[3].beats, 2.0f);
  EXPECT_EQ(notes[4].beats, 1.5f);
  // Refused are an unknown word, a missing, zero, negative or unreadable length, and a degree that
  // is not a whole number.
  for (const char* bad : {"x", "1:", "1:0", "1:-2", "2.5", "r:z"}) {
    EXPECT_THROW(MusicScores::parsePattern(bad), std::invalid_argument) << bad;
  }
}

TEST(MusicScores, BarsMustHoldWholeBarsOfBeats) {
  // With three beats a bar, 0, 2 and 4 take one beat each and fill the first bar; the 7 then lasts
  // six beats and takes up bars 2 and 3 at once.
  EXPECT_EQ(MusicScores::parseBars("0:1 2 4 | 7:6 | r:3", 3).size(), 5u) << "a long note may span bars";
  try {
    MusicScores::parseBars("0:1 2 4 | 7:2 | 5:3", 3);
    // Without this line the test would pass silently if nothing were thrown.
    ADD_FAILURE() << "a short bar was taken";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("bar 2 holds 2"), std::string::npos) << error.what();
  }
  // The bar after a two-bar stretch is counted as the fourth.
  EXPECT_THROW(MusicScores::parseBars("0:6 | 1:1 | 0:3", 3), std::invalid_argument);
  // The six beats count as bars 1 and 2 and the next three as bar 3, so the lone beat is reported
  // as bar 4. Counting the stretches between bar lines instead would call it 3.
  try {
    MusicScores::parseBars("0:6 | 3:3 | 1:1", 3);
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("bar 4 holds 1"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace bs
