/*
 * Turns a MusicPiece into samples by adding each voice, note by note, onto one shared buffer. In
 * renderSamples the melody, counter tune and bass run through playPattern, the chords through a
 * timeline that is cut into strokes, and the drums through their own bar grid; frameAtBeat turns
 * their beats into frame numbers. The room, the end fades and the loudness then follow in that
 * order, each working on the whole mix. renderSamples does not call check, so the piece must have
 * passed it beforehand.
 */
#include "platform/audio/MusicSequencer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/BiquadFilter.h"
#include "platform/audio/NoiseSource.h"
#include "platform/audio/RoomReverb.h"
#include "platform/core/MathConstants.h"

namespace bs {

namespace {

constexpr float kRate = static_cast<float>(MusicSequencer::kSampleRate);
constexpr float kOutputPeak = 0.8f;        // linear; headroom below full scale
constexpr float kEndFadeSeconds = 0.015f;  // seconds; stops a click where a clip is cut

// The row is taken from the enum's value, so the rows must stay in the order of MusicMode. step
// must be 0 to 6.
int semitonesOf(MusicMode mode, int step) {
  static constexpr int kScales[4][7] = {{0, 2, 4, 5, 7, 9, 11},   // major
                                        {0, 2, 3, 5, 7, 8, 10},   // natural minor
                                        {0, 2, 3, 5, 7, 9, 10},   // dorian
                                        {0, 2, 4, 5, 7, 9, 10}};  // mixolydian
  return kScales[static_cast<int>(mode)][step];
}

// Degrees count scale steps from the root, seven to the octave. For root 62 in Dorian, degree -1
// gives octave -1 and step 6, so MIDI 62 - 12 + 10 = 60, about 261.6 Hz.
float frequencyOf(const MusicPiece& piece, int degree, int octaveShift) {
  // Rounds down for negative degrees. Plain division rounds towards zero and would leave a
  // negative step, outside the scale table.
  int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  int step = degree - octave * 7;
  int midi = piece.rootNote + 12 * (octave + octaveShift) + semitonesOf(piece.mode, step);
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

double patternBeats(const std::vector<MusicNote>& notes) {
  double beats = 0;
  for (const MusicNote& note : notes) beats += note.beats;
  return beats;
}

// Callers turn both the start and the end of a note into frames and subtract, so rounding does not
// add up over a piece. At 120 beats a minute, beat 3 falls at 1.5 seconds.
std::size_t frameAtBeat(const MusicPiece& piece, double beat) {
  return static_cast<std::size_t>(std::llround(beat * 60.0 / piece.tempo * MusicSequencer::kSampleRate));
}

// A point going round the unit circle: sine and cosine of a running phase without a
// trigonometric call per frame. Renormalised every step so rounding never changes its size.
class Phasor {
 public:
  float sine() const { return sine_; }
  float cosine() const { return cosine_; }
  // Turns by a small angle (radians, well under 1); series to the fifth power are exact to
  // float precision there.
  void turn(float angle) {
    float square = angle * angle;
    float c = 1.0f - square * (0.5f - square / 24.0f);
    float s = angle * (1.0f - square * (1.0f / 6.0f - square / 120.0f));
    // Held back because the next line still needs the old sine.
    float nextSine = sine_ * c + cosine_ * s;
    cosine_ = cosine_ * c - sine_ * s;
    sine_ = nextSine;
    // One Newton step towards 1 / length: if the squared length has drifted to 1.0002, the factor
    // is 0.9999.
    float correction = 1.5f - 0.5f * (sine_ * sine_ + cosine_ * cosine_);
    sine_ *= correction;
    cosine_ *= correction;
  }

 private:
  float sine_ = 0.0f;
  float cosine_ = 1.0f;
};

// sin(h * phase) for h = 1..count from one sine and cosine, by repeated rotation.
float harmonicSum(const Phasor& phasor, const float* levels, int count) {
  const float sine = phasor.sine();
  const float cosine = phasor.cosine();
  float sum = 0.0f;
  float s = sine;
  float c = cosine;
  for (int h = 0; h < count; ++h) {
    sum += levels[h] * s;
    // s and c hold the sine and cosine of h + 1 times the phase, and turning them by the phase
    // once more gives the next overtone. levels[0] is thus the fundamental.
    float next = s * cosine + c * sine;
    c = c * cosine - s * sine;
    s = next;
  }
  return sum;
}

// How an instrument sounds: its overtones, how a note starts, swells and ends, its vibrato.
struct ToneShape {
  static constexpr int kMaxHarmonics = 8;
  float harmonics[kMaxHarmonics] = {};
  // Must match the number of levels filled in. The shapes set both by position, so these two
  // fields must stay first.
  int harmonicCount = 0;
  float attackSeconds = 0.02f;
  float releaseSeconds = 0.06f;  // at most 40 % of the note
  float accent = 0.25f;          // share of the loudness that fades after the attack
  float accentSeconds = 0.1f;    // how fast the accent fades
  float vibratoHertz = 5.5f;
  float vibratoDepth = 0.004f;       // fraction of the frequency
  float vibratoDelaySeconds = 0.2f;  // the vibrato grows in over this time
  float detune = 0.0f;               // fraction of the frequency: a second reed this far sharp beats against the first
  float chiff = 0.0f;                // a breathy puff at the start, linear level
  float gain = 0.45f;
};

ToneShape shapeOf(MusicVoice voice) {
  ToneShape shape;
  switch (voice) {
    case MusicVoice::Reed:  // a concertina: a few strong overtones
      shape = {{1.0f, 0.55f, 0.35f, 0.2f, 0.12f}, 5};
      break;
    case MusicVoice::Whistle:  // a tin whistle: almost a pure tone, a puff of breath at the start
      // Assigning the braces resets the unnamed fields to their defaults, so this has to come
      // before the lines that change them.
      shape = {{1.0f, 0.12f, 0.05f}, 3};
      shape.attackSeconds = 0.012f;
      shape.accent = 0.15f;
      shape.vibratoHertz = 5.8f;
      shape.vibratoDepth = 0.003f;
      shape.vibratoDelaySeconds = 0.3f;
      shape.chiff = 0.25f;
      shape.gain = 0.5f;
      break;
    case MusicVoice::Fiddle:  // a bowed string: many overtones, a slower start, a wider vibrato
      shape = {{1.0f, 0.6f, 0.45f, 0.34f, 0.26f, 0.19f, 0.13f, 0.08f}, 8};
      shape.attackSeconds = 0.05f;
      shape.releaseSeconds = 0.08f;
      shape.accent = 0.2f;
      shape.accentSeconds = 0.15f;
      shape.vibratoHertz = 6.0f;
      shape.vibratoDepth = 0.005f;
      shape.vibratoDelaySeconds = 0.15f;
      shape.gain = 0.32f;
      break;
  }
  return shape;
}

// The squeezebox of the chords: two reeds a few cents apart, so held chords shimmer.
ToneShape squeezebox() {
  ToneShape shape{{1.0f, 0.45f, 0.5f, 0.25f, 0.3f, 0.15f}, 6};
  shape.attackSeconds = 0.03f;
  shape.releaseSeconds = 0.05f;
  shape.accent = 0.3f;
  shape.accentSeconds = 0.12f;
  shape.vibratoDepth = 0.0f;
  // About 3.8 cents. At 220 Hz the second reed runs 0.48 Hz faster, so the pair swells and fades
  // about once in two seconds.
  shape.detune = 0.0022f;
  shape.gain = 0.3f;
  return shape;
}

int octaveOf(MusicVoice voice) { return voice == MusicVoice::Whistle ? 1 : 0; }

// Adds one note to what out already holds. The note is cut at the end of the buffer, and a length
// of zero adds nothing. Noise is drawn just for shapes with a chiff.
void addTone(std::vector<float>& out, std::size_t start, std::size_t length, float frequency, float level,
             const ToneShape& shape, NoiseSource& noise) {
  const float attack = shape.attackSeconds * kRate;
  // A note of 0.1 seconds gets a fade of 0.04 rather than 0.06, so short notes are not all
  // release.
  const float release = std::fmin(shape.releaseSeconds * kRate, 0.4f * static_cast<float>(length));
  // Multiplied in once a frame, this brings the accent down to 1/e after accentSeconds.
  const float settle = std::exp(-1.0f / (shape.accentSeconds * kRate));  // per frame
  const float step = kTwoPi * frequency / kRate;
  // At least one frame, so a delay of zero does not divide by zero.
  const float vibratoGrowth = std::fmax(shape.vibratoDelaySeconds * kRate, 1.0f);
  // No overtone at or above the Nyquist frequency: it would fold back as a false note.
  int harmonics = shape.harmonicCount;
  // Stopping at 0.45 of the rate, not 0.5, leaves room for the vibrato's upward swing. The
  // fundamental is kept however high it is.
  while (harmonics > 1 && frequency * static_cast<float>(harmonics) * (1.0f + shape.detune) >= 0.45f * kRate) {
    --harmonics;
  }
  Phasor tone;
  Phasor second;
  Phasor vibrato;
  BiquadFilter breath(BiquadFilter::Shape::BandPass, std::fmin(frequency * 2.0f, 0.4f * kRate), 1.5f,
                      MusicSequencer::kSampleRate);
  float accent = 1.0f;
  for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
    float t = static_cast<float>(i);
    // With a depth of 0.004 the pitch swings by up to 0.4 % either way, growing from nothing over
    // the delay.
    float wobble = 1.0f + shape.vibratoDepth * std::fmin(1.0f, t / vibratoGrowth) * vibrato.sine();
    tone.turn(step * wobble);
    vibrato.turn(kTwoPi * shape.vibratoHertz / kRate);
    // With an accent of 0.25 the level settles at 0.75 of its full height once the attack is over.
    // At t = 0 it is 0, so the note starts without a click.
    float envelope = std::fmin(1.0f, t / attack) * ((1.0f - shape.accent) + shape.accent * accent);
    accent *= settle;
    float untilEnd = static_cast<float>(length - i);
    if (untilEnd < release) envelope *= untilEnd / release;
    float sample = harmonicSum(tone, shape.harmonics, harmonics);
    if (shape.detune > 0.0f) {
      second.turn(step * wobble * (1.0f + shape.detune));
      // Halved so that the pair peaks no higher than a single reed could.
      sample = 0.5f * (sample + harmonicSum(second, shape.harmonics, harmonics));
    }
    // The puff fades to 1/e in 0.03 seconds, and the note's envelope below scales it as well.
    if (shape.chiff > 0.0f) sample += shape.chiff * breath.process(noise.next()) * std::exp(-t / (0.03f * kRate));
    out[start + i] += level * shape.gain * sample * envelope;
  }
}

// A plucked bass: a low sine with a little of its overtones, dying away.
void addBassNote(std::vector<float>& out, std::size_t start, std::size_t length, float frequency,
                 float level) {
  static constexpr float kHarmonics[] = {1.0f, 0.3f, 0.1f};
  const float attack = 0.005f * kRate;
  const float release = std::fmin(0.03f * kRate, 0.5f * static_cast<float>(length));
  const float dying = std::exp(-1.0f / (0.3f * kRate));  // per frame
  const float step = kTwoPi * frequency / kRate;
  Phasor tone;
  float decay = 1.0f;
  for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
    float t = static_cast<float>(i);
    // Dies towards 0.35 of the level, not to silence, so a long bass note still carries until its
    // release.
    float envelope = std::fmin(1.0f, t / attack) * (0.35f + 0.65f * decay);
    decay *= dying;
    float untilEnd = static_cast<float>(length - i);
    if (untilEnd < release) envelope *= untilEnd / release;
    out[start + i] += level * harmonicSum(tone, kHarmonics, 3) * envelope;
    tone.turn(step);
  }
}

void addKick(std::vector<float>& out, std::size_t start, float level) {
  const std::size_t length = static_cast<std::size_t>(0.3f * kRate);
  float phase = 0.0f;
  for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float frequency = 45.0f + 75.0f * std::exp(-t / 0.03f);
    // The phase is summed step by step because the pitch keeps falling, from 120 Hz towards 45 Hz
    // and about 72.6 Hz after 0.03 seconds. Multiplying the current frequency by t would give a
    // different pitch curve.
    phase += kTwoPi * frequency / kRate;
    out[start + i] += level * std::sin(phase) * std::exp(-t / 0.09f);
  }
}

void addSnare(std::vector<float>& out, std::size_t start, float level, NoiseSource& noise) {
  const std::size_t length = static_cast<std::size_t>(0.2f * kRate);
  BiquadFilter band(BiquadFilter::Shape::BandPass, 1800.0f, 0.8f, MusicSequencer::kSampleRate);
  for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    // The outer decay applies to the body too, so it fades with a time of about 0.019 seconds,
    // well before the noise.
    float body = 0.5f * std::sin(kTwoPi * 190.0f * t) * std::exp(-t / 0.03f);
    out[start + i] += level * (body + 1.2f * band.process(noise.next())) * std::exp(-t / 0.05f);
  }
}

void addHat(std::vector<float>& out, std::size_t start, float level, NoiseSource& noise) {
  // Five decay times long, so less than 1 % of the level is left at the cut.
  const std::size_t length = static_cast<std::size_t>(0.06f * kRate);
  BiquadFilter high(BiquadFilter::Shape::HighPass, 6000.0f, 0.7f, MusicSequencer::kSampleRate);
  for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    out[start + i] += level * 0.5f * high.process(noise.next()) * std::exp(-t / 0.012f);
  }
}

// Plays the notes over and over until the piece is full, calling addNote with the start frame, the
// length in frames, the degree and a random accent. A 16-beat bass in a 32-beat piece sounds
// twice.
template <typename AddNote>
void playPattern(const MusicPiece& piece, const std::vector<MusicNote>& notes, NoiseSource& noise,
                 AddNote addNote) {
  // An empty list would make the % below divide by zero, and a pattern of no length would loop for
  // ever.
  if (notes.empty() || !(patternBeats(notes) > 0.0)) return;
  const double total = MusicSequencer::beatsInPiece(piece);
  double beat = 0.0;
  for (std::size_t i = 0; beat < total; i = (i + 1) % notes.size()) {
    const MusicNote& note = notes[i];
    double end = std::fmin(beat + note.beats, total);
    // Drawn for rests too, so one note's change never shifts the others' variation.
    float accent = noise.between(0.85f, 1.0f);
    if (note.degree != MusicNote::kRest) {
      std::size_t from = frameAtBeat(piece, beat);
      addNote(from, frameAtBeat(piece, end) - from, note.degree, accent);
    }
    beat = end;
  }
}

void playDrums(const MusicPiece& piece, std::vector<float>& out, NoiseSource& noise) {
  if (piece.drums.empty()) return;
  // Six marks in a bar of three beats make steps of half a beat.
  const double stepBeats = static_cast<double>(piece.beatsPerBar) / static_cast<double>(piece.drums.size());
  for (int bar = 0; bar < piece.bars; ++bar) {
    for (std::size_t step = 0; step < piece.drums.size(); ++step) {
      std::size_t at = frameAtBeat(piece, bar * piece.beatsPerBar + static_cast<double>(step) * stepBeats);
      float level = piece.drumLevel * noise.between(0.85f, 1.0f);
      // '.' falls to the default and is silent. A stroke may ring on past its step; it is cut
      // short just by the end of the buffer.
      switch (piece.drums[step]) {
        case 'K': addKick(out, at, level); break;
        case 'S': addSnare(out, at, level * 0.7f, noise); break;
        case 'H': addHat(out, at, level * 0.5f, noise); break;
        default: break;
      }
    }
  }
}

// A chord root's triad voiced near the key's root: degrees folded into -3..3, so the hand
// on the squeezebox stays in one place as the chords change.
int foldedChordRoot(int degree) {
  // The second % 7 makes negative remainders positive: -1 becomes 6 and folds back to -1, while 5
  // becomes -2 and 4 becomes -3.
  int step = ((degree % 7) + 7) % 7;
  return step > 3 ? step - 7 : step;
}

struct ChordSpan {
  double from = 0.0;  // beats
  double to = 0.0;
  int root = 0;
};

// The chord pattern laid out over the whole piece.
std::vector<ChordSpan> chordTimeline(const MusicPiece& piece) {
  std::vector<ChordSpan> spans;
  if (piece.chords.empty() || !(patternBeats(piece.chords) > 0.0)) return spans;
  const double total = MusicSequencer::beatsInPiece(piece);
  double beat = 0.0;
  for (std::size_t i = 0; beat < total; i = (i + 1) % piece.chords.size()) {
    const MusicNote& note = piece.chords[i];
    double end = std::fmin(beat + note.beats, total);
    // A rest leaves a gap between spans. chordStrokes relies on the spans being in time order
    // without overlap.
    if (note.degree != MusicNote::kRest) spans.push_back({beat, end, foldedChordRoot(note.degree)});
    beat = end;
  }
  return spans;
}

// The chord strokes: the rhythm bar's marks, each cut where its chord ends.
std::vector<ChordSpan> chordStrokes(const MusicPiece& piece, const std::vector<ChordSpan>& timeline) {
  // Without a rhythm each chord is one stroke, held for its full length.
  if (piece.chordRhythm.empty()) return timeline;
  std::vector<ChordSpan> strokes;
  const std::string& grid = piece.chordRhythm;
  const double stepBeats = static_cast<double>(piece.beatsPerBar) / static_cast<double>(grid.size());
  // Kept across bars: strokes move forward in time, so the search goes on from the last chord
  // found.
  std::size_t span = 0;
  for (int bar = 0; bar < piece.bars; ++bar) {
    for (std::size_t step = 0; step < grid.size(); ++step) {
      if (grid[step] != 'X' && grid[step] != 'H') continue;
      // The small margins below absorb rounding, so a stroke that falls on a chord change takes
      // the new chord, not the one just ending.
      double at = bar * piece.beatsPerBar + static_cast<double>(step) * stepBeats;
      while (span < timeline.size() && timeline[span].to <= at + 1e-9) ++span;
      if (span >= timeline.size()) return strokes;
      if (timeline[span].from > at + 1e-9) continue;  // a rest in the chords
      // An 'X' is clipped: with ".X.X" in bars of 4 a step is one beat, and the stroke sounds for
      // 0.6 of it.
      double end = at + stepBeats * 0.6;
      if (grid[step] == 'H') {
        // An 'H' lasts to the next mark or the end of the bar. In "H...H..." over four beats the
        // first one finds index 4, which is two beats on.
        std::size_t next = grid.find_first_of("XH", step + 1);
        end = bar * piece.beatsPerBar + static_cast<double>(next == std::string::npos ? grid.size() : next) * stepBeats;
      }
      strokes.push_back({at, std::fmin(end, timeline[span].to), timeline[span].root});
    }
  }
  return strokes;
}

void playChords(const MusicPiece& piece, std::vector<float>& out, NoiseSource& noise) {
  const ToneShape shape = squeezebox();
  for (const ChordSpan& stroke : chordStrokes(piece, chordTimeline(piece))) {
    std::size_t from = frameAtBeat(piece, stroke.from);
    std::size_t length = frameAtBeat(piece, stroke.to) - from;
    float accent = noise.between(0.85f, 1.0f);
    // Every second scale step from the root makes the triad. Root 0 in Dorian on 62, an octave
    // down, gives MIDI 50, 53 and 57. All three share one accent, so they sound as one stroke.
    for (int third = 0; third < 3; ++third) {
      float frequency = frequencyOf(piece, stroke.root + 2 * third, -1);
      addTone(out, from, length, frequency, piece.chordLevel * accent, shape, noise);
    }
  }
}

void addRoom(const MusicPiece& piece, std::vector<float>& out) {
  const float wet = std::clamp(piece.room, 0.0f, 1.0f);
  if (wet <= 0.0f) return;
  RoomReverb room(MusicSequencer::kSampleRate, 0.78f, 0.35f);
  // The dry sound keeps its full level and the room is added to it. out does not grow, so the tail
  // ends with the clip.
  for (float& sample : out) sample += wet * room.process(sample);
}

// Runs after the room so that its tail fades as well. With fadeInSeconds at 0 the first test is
// never true, so nothing is divided by zero.
void shapeEnds(const MusicPiece& piece, std::vector<float>& out) {
  const float fadeIn = piece.fadeInSeconds * kRate;
  const float fadeOut = kEndFadeSeconds * kRate;
  for (std::size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i);
    if (t < fadeIn) out[i] *= t / fadeIn;
    float untilEnd = static_cast<float>(out.size() - i);
    if (untilEnd < fadeOut) out[i] *= untilEnd / fadeOut;
  }
}

// Every piece at the same loudness, so one section never jumps out after another; the
// peak stays below full scale.
void levelLoudness(std::vector<float>& out) {
  double energy = 0.0;
  for (float sample : out) energy += static_cast<double>(sample) * sample;
  // Silence has no loudness to scale, and its rms of zero would be a divisor below.
  if (out.empty() || !(energy > 0.0)) return;
  float rms = static_cast<float>(std::sqrt(energy / static_cast<double>(out.size())));
  float factor = MusicSequencer::kLoudness / rms;
  float peak = 0.0f;
  for (float sample : out) peak = std::fmax(peak, std::fabs(sample));
  // The peak has the last word: a peak of 2.0 limits the factor to 0.4, even if the piece then
  // stays below the target loudness.
  factor = std::fmin(factor, kOutputPeak / peak);
  if (!std::isfinite(factor)) return;
  for (float& sample : out) sample *= factor;
}

// 32 beats hold a part of 16 twice and pass; a part of 12 gives 2.67 and fails. A part of 64 gives
// 0.5 and fails as well.
bool isWholeMultiple(double total, double part) {
  if (!(part > 0.0)) return false;
  double ratio = total / part;
  return std::fabs(ratio - std::round(ratio)) < 1e-6;
}

// Returns an empty text when the grid passes or is itself empty. For four beats, eight marks pass
// and six fail. beatsPerBar must not be zero, which check has ruled out by the time it calls this.
std::string checkGrid(const MusicPiece& piece, const std::string& grid, const char* marks, const char* what) {
  if (grid.empty()) return {};
  if (grid.size() % static_cast<std::size_t>(piece.beatsPerBar) != 0) {
    return std::string("the ") + what + " bar does not split evenly into beats";
  }
  if (grid.find_first_not_of(marks) != std::string::npos) return std::string("unknown mark in the ") + what + " bar";
  return {};
}

}  // namespace

double MusicSequencer::beatsInPiece(const MusicPiece& piece) {
  return static_cast<double>(piece.bars) * piece.beatsPerBar;
}

// Uses the same rounding as the notes, so a note that ends with the piece ends exactly at the end
// of the buffer.
std::size_t MusicSequencer::frameCount(const MusicPiece& piece) {
  return frameAtBeat(piece, beatsInPiece(piece));
}

double MusicSequencer::lengthSeconds(const MusicPiece& piece) {
  return static_cast<double>(frameCount(piece)) / kSampleRate;
}

// Returns the first fault found, or an empty text for a piece that passes.
std::string MusicSequencer::check(const MusicPiece& piece) {
  const std::string where = "music '" + piece.name + "': ";
  // Negated so that a NaN tempo fails too.
  if (!(piece.tempo >= kSlowestTempo && piece.tempo <= kFastestTempo)) {
    return where + "tempo must be 40 to 360 beats a minute";
  }
  // Must stand before the grid checks, which take a remainder by beatsPerBar.
  if (piece.beatsPerBar < 2 || piece.beatsPerBar > 6) return where + "bars must have 2 to 6 beats";
  if (piece.bars < 1 || piece.bars > 64) return where + "a piece has 1 to 64 bars";
  if (piece.rootNote < 48 || piece.rootNote > 76) return where + "the root note must be MIDI 48 to 76";
  if (piece.melody.empty()) return where + "the melody is empty";
  const double total = beatsInPiece(piece);
  struct Part {
    const std::vector<MusicNote>* notes;
    const char* name;
  };
  for (const Part& part : {Part{&piece.melody, "melody"}, Part{&piece.counter, "counter"},
                           Part{&piece.chords, "chords"}, Part{&piece.bass, "bass"}}) {
    // Parts other than the melody may be empty. One that has notes must fit the piece a whole
    // number of times, so playPattern does not cut its last pass short.
    if (!part.notes->empty() && !isWholeMultiple(total, patternBeats(*part.notes))) {
      return where + "the " + part.name + " does not fill whole bars";
    }
  }
  if (std::string grid = checkGrid(piece, piece.drums, "KSH.", "drum"); !grid.empty()) return where + grid;
  if (std::string grid = checkGrid(piece, piece.chordRhythm, "XH.", "chord rhythm"); !grid.empty()) {
    return where + grid;
  }
  return {};
}

std::vector<float> MusicSequencer::renderSamples(const MusicPiece& piece) const {
  std::vector<float> out(frameCount(piece), 0.0f);
  // One stream per voice, so one voice's change never shifts another's variation.
  NoiseSource melodyNoise(seed_ * 5 + 1);
  NoiseSource bassNoise(seed_ * 5 + 2);
  NoiseSource drumNoise(seed_ * 5 + 3);
  NoiseSource counterNoise(seed_ * 5 + 4);
  NoiseSource chordNoise(seed_ * 5 + 5);
  auto playTune = [&](const std::vector<MusicNote>& notes, MusicVoice voice, float level, NoiseSource& noise) {
    const ToneShape shape = shapeOf(voice);
    playPattern(piece, notes, noise, [&](std::size_t from, std::size_t length, int degree, float accent) {
      addTone(out, from, length, frequencyOf(piece, degree, octaveOf(voice)), level * accent, shape, noise);
    });
  };
  playTune(piece.melody, piece.melodyVoice, piece.melodyLevel, melodyNoise);
  playTune(piece.counter, piece.counterVoice, piece.counterLevel, counterNoise);
  playChords(piece, out, chordNoise);
  // The bass sounds two octaves below its written degrees, the chords one.
  playPattern(piece, piece.bass, bassNoise,
              [&](std::size_t from, std::size_t length, int degree, float accent) {
                addBassNote(out, from, length, frequencyOf(piece, degree, -2), piece.bassLevel * accent);
              });
  playDrums(piece, out, drumNoise);
  addRoom(piece, out);
  shapeEnds(piece, out);
  // Comes last because the room and the fades change the energy and the peak it measures.
  levelLoudness(out);
  return out;
}

AudioClip MusicSequencer::clip(const MusicPiece& piece) const {
  // The closure holds copies of the sequencer and the piece, so rendering later does not depend on
  // either original still being there.
  MusicSequencer copy = *this;
  // The length is given now, and renderSamples sizes its buffer with the same frameCount, so the
  // two agree.
  return AudioClip::deferred(piece.name, kSampleRate, 1, frameCount(piece),
                             [copy, piece] { return copy.renderSamples(piece); });
}

}  // namespace bs
