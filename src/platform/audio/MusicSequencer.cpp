#include "platform/audio/MusicSequencer.h"

#include <cmath>

#include "platform/audio/BiquadFilter.h"
#include "platform/audio/NoiseSource.h"
#include "platform/core/MathConstants.h"

namespace bs {

namespace {

constexpr float kRate = static_cast<float>(MusicSequencer::kSampleRate);
constexpr float kOutputPeak = 0.8f;        // linear; headroom below full scale
constexpr float kEndFadeSeconds = 0.015f;  // seconds; stops a click where a clip is cut

int semitonesOf(MusicMode mode, int step) {
  static constexpr int kScales[4][7] = {{0, 2, 4, 5, 7, 9, 11},   // major
                                        {0, 2, 3, 5, 7, 8, 10},   // natural minor
                                        {0, 2, 3, 5, 7, 9, 10},   // dorian
                                        {0, 2, 4, 5, 7, 9, 10}};  // mixolydian
  return kScales[static_cast<int>(mode)][step];
}

float frequencyOf(const MusicPiece& piece, int degree, int octaveShift) {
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
    float nextSine = sine_ * c + cosine_ * s;
    cosine_ = cosine_ * c - sine_ * s;
    sine_ = nextSine;
    float correction = 1.5f - 0.5f * (sine_ * sine_ + cosine_ * cosine_);
    sine_ *= correction;
    cosine_ *= correction;
  }

 private:
  float sine_ = 0.0f;
  float cosine_ = 1.0f;
};

// sin(h * phase) for h = 1..count from one sine and cosine, by repeated rotation.
template <int count>
float harmonicSum(const Phasor& phasor, const float (&levels)[count]) {
  const float sine = phasor.sine();
  const float cosine = phasor.cosine();
  float sum = 0.0f;
  float s = sine;
  float c = cosine;
  for (int h = 0; h < count; ++h) {
    sum += levels[h] * s;
    float next = s * cosine + c * sine;
    c = c * cosine - s * sine;
    s = next;
  }
  return sum;
}

// A reed-like voice: a few harmonics, a slow vibrato, soft attack and release.
void addMelodyNote(std::vector<float>& out, std::size_t start, std::size_t length, float frequency,
                   float level) {
  static constexpr float kHarmonics[] = {1.0f, 0.55f, 0.35f, 0.2f, 0.12f};
  const float attack = 0.02f * kRate;
  const float release = std::fmin(0.06f * kRate, 0.4f * static_cast<float>(length));
  const float settle = std::exp(-1.0f / (0.1f * kRate));  // per frame
  const float step = kTwoPi * frequency / kRate;
  Phasor tone;
  Phasor vibrato;
  float brightness = 1.0f;
  for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
    float t = static_cast<float>(i);
    float depth = 0.004f * std::fmin(1.0f, t / (0.2f * kRate));
    tone.turn(step * (1.0f + depth * vibrato.sine()));
    vibrato.turn(kTwoPi * 5.5f / kRate);
    float envelope = std::fmin(1.0f, t / attack) * (0.75f + 0.25f * brightness);
    brightness *= settle;
    float untilEnd = static_cast<float>(length - i);
    if (untilEnd < release) envelope *= untilEnd / release;
    out[start + i] += level * 0.45f * harmonicSum(tone, kHarmonics) * envelope;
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
    float envelope = std::fmin(1.0f, t / attack) * (0.35f + 0.65f * decay);
    decay *= dying;
    float untilEnd = static_cast<float>(length - i);
    if (untilEnd < release) envelope *= untilEnd / release;
    out[start + i] += level * harmonicSum(tone, kHarmonics) * envelope;
    tone.turn(step);
  }
}

void addKick(std::vector<float>& out, std::size_t start, float level) {
  const std::size_t length = static_cast<std::size_t>(0.3f * kRate);
  float phase = 0.0f;
  for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float frequency = 45.0f + 75.0f * std::exp(-t / 0.03f);
    phase += kTwoPi * frequency / kRate;
    out[start + i] += level * std::sin(phase) * std::exp(-t / 0.09f);
  }
}

void addSnare(std::vector<float>& out, std::size_t start, float level, NoiseSource& noise) {
  const std::size_t length = static_cast<std::size_t>(0.2f * kRate);
  BiquadFilter band(BiquadFilter::Shape::BandPass, 1800.0f, 0.8f, MusicSequencer::kSampleRate);
  for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float body = 0.5f * std::sin(kTwoPi * 190.0f * t) * std::exp(-t / 0.03f);
    out[start + i] += level * (body + 1.2f * band.process(noise.next())) * std::exp(-t / 0.05f);
  }
}

void addHat(std::vector<float>& out, std::size_t start, float level, NoiseSource& noise) {
  const std::size_t length = static_cast<std::size_t>(0.06f * kRate);
  BiquadFilter high(BiquadFilter::Shape::HighPass, 6000.0f, 0.7f, MusicSequencer::kSampleRate);
  for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    out[start + i] += level * 0.5f * high.process(noise.next()) * std::exp(-t / 0.012f);
  }
}

template <typename AddNote>
void playPattern(const MusicPiece& piece, const std::vector<MusicNote>& notes, NoiseSource& noise,
                 AddNote addNote) {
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
  const double stepBeats = static_cast<double>(piece.beatsPerBar) / static_cast<double>(piece.drums.size());
  for (int bar = 0; bar < piece.bars; ++bar) {
    for (std::size_t step = 0; step < piece.drums.size(); ++step) {
      std::size_t at = frameAtBeat(piece, bar * piece.beatsPerBar + static_cast<double>(step) * stepBeats);
      float level = piece.drumLevel * noise.between(0.85f, 1.0f);
      switch (piece.drums[step]) {
        case 'K': addKick(out, at, level); break;
        case 'S': addSnare(out, at, level * 0.7f, noise); break;
        case 'H': addHat(out, at, level * 0.5f, noise); break;
        default: break;
      }
    }
  }
}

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

bool isWholeMultiple(double total, double part) {
  if (!(part > 0.0)) return false;
  double ratio = total / part;
  return std::fabs(ratio - std::round(ratio)) < 1e-6;
}

}  // namespace

double MusicSequencer::beatsInPiece(const MusicPiece& piece) {
  return static_cast<double>(piece.bars) * piece.beatsPerBar;
}

std::size_t MusicSequencer::frameCount(const MusicPiece& piece) {
  return frameAtBeat(piece, beatsInPiece(piece));
}

double MusicSequencer::lengthSeconds(const MusicPiece& piece) {
  return static_cast<double>(frameCount(piece)) / kSampleRate;
}

std::string MusicSequencer::check(const MusicPiece& piece) {
  const std::string where = "music '" + piece.name + "': ";
  if (!(piece.tempo >= 40.0f && piece.tempo <= 200.0f)) {
    return where + "tempo must be 40 to 200 beats a minute";
  }
  if (piece.beatsPerBar < 2 || piece.beatsPerBar > 6) return where + "bars must have 2 to 6 beats";
  if (piece.bars < 1 || piece.bars > 64) return where + "a piece has 1 to 64 bars";
  if (piece.rootNote < 48 || piece.rootNote > 76) return where + "the root note must be MIDI 48 to 76";
  if (piece.melody.empty()) return where + "the melody is empty";
  const double total = beatsInPiece(piece);
  if (!isWholeMultiple(total, patternBeats(piece.melody))) {
    return where + "the melody does not fill whole bars";
  }
  if (!piece.bass.empty() && !isWholeMultiple(total, patternBeats(piece.bass))) {
    return where + "the bass does not fill whole bars";
  }
  if (!piece.drums.empty()) {
    if (piece.drums.size() % static_cast<std::size_t>(piece.beatsPerBar) != 0) {
      return where + "the drum bar does not split evenly into beats";
    }
    if (piece.drums.find_first_not_of("KSH.") != std::string::npos) {
      return where + "unknown drum in the drum bar";
    }
  }
  return {};
}

std::vector<float> MusicSequencer::renderSamples(const MusicPiece& piece) const {
  std::vector<float> out(frameCount(piece), 0.0f);
  // One stream per voice, so the drums' noise never changes the melody's accents.
  NoiseSource melodyNoise(seed_ * 3 + 1);
  NoiseSource bassNoise(seed_ * 3 + 2);
  NoiseSource drumNoise(seed_ * 3 + 3);
  playPattern(piece, piece.melody, melodyNoise,
              [&](std::size_t from, std::size_t length, int degree, float accent) {
                addMelodyNote(out, from, length, frequencyOf(piece, degree, 0), piece.melodyLevel * accent);
              });
  playPattern(piece, piece.bass, bassNoise,
              [&](std::size_t from, std::size_t length, int degree, float accent) {
                addBassNote(out, from, length, frequencyOf(piece, degree, -2), piece.bassLevel * accent);
              });
  playDrums(piece, out, drumNoise);
  shapeEnds(piece, out);
  AudioClip::scaleToPeak(out, kOutputPeak);
  return out;
}

AudioClip MusicSequencer::clip(const MusicPiece& piece) const {
  MusicSequencer copy = *this;
  return AudioClip::deferred(piece.name, kSampleRate, 1, frameCount(piece),
                             [copy, piece] { return copy.renderSamples(piece); });
}

}  // namespace bs
