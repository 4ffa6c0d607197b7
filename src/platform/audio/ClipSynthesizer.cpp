#include "platform/audio/ClipSynthesizer.h"

#include <cmath>

#include "platform/audio/BiquadFilter.h"
#include "platform/audio/MusicScores.h"
#include "platform/audio/MusicSequencer.h"
#include "platform/audio/NoiseSource.h"
#include "platform/core/MathConstants.h"

namespace bs {

namespace {

using Shape = BiquadFilter::Shape;
constexpr int kRate = ClipSynthesizer::kEffectSampleRate;
constexpr float kRateF = static_cast<float>(kRate);

// Lengths in seconds; known before rendering, so clips can be made deferred.
constexpr float kCannonSeconds = 1.6f;
constexpr float kSplashSeconds = 1.3f;
constexpr float kImpactSeconds = 0.6f;
constexpr float kExplosionSeconds = 2.6f;
constexpr float kClickSeconds = 0.04f;
constexpr float kLaunchSeconds = 1.2f;
constexpr float kBurstSeconds = 2.0f;
constexpr float kBellSeconds = 3.2f;
constexpr float kCoinsSeconds = 0.7f;

std::size_t framesFor(float seconds) { return static_cast<std::size_t>(seconds * kRateF); }

float timeOf(std::size_t frame) { return static_cast<float>(frame) / kRateF; }

AudioClip finish(std::string name, std::vector<float> samples, int channels = 1) {
  AudioClip::scaleToPeak(samples, ClipSynthesizer::kEffectPeak);
  return AudioClip(std::move(name), kRate, channels, std::move(samples));
}

// Adds decaying sines at fixed frequencies from frame `start`: the ring of a struck body
// (wood, bronze). Each is the recurrence s(n+1) = 2r cos(w) s(n) - r^2 s(n-1), which gives
// r^n sin(wn) without a sine or exponential per frame. attackSeconds ramps the strike in.
void addModes(std::vector<float>& out, std::size_t start, float level, float attackSeconds,
              const float* frequencies, const float* decays, const float* levels, int count) {
  const float attackFrames = attackSeconds * kRateF;
  for (int m = 0; m < count; ++m) {
    float omega = kTwoPi * frequencies[m] / kRateF;
    float r = std::exp(-1.0f / (decays[m] * kRateF));
    float a = 2.0f * r * std::cos(omega);
    float b = r * r;
    float previous = 0.0f;
    float current = r * std::sin(omega);
    for (std::size_t n = 1; start + n < out.size(); ++n) {
      float ramp = std::fmin(1.0f, static_cast<float>(n) / attackFrames);
      out[start + n] += level * levels[m] * ramp * current;
      float next = a * current - b * previous;
      previous = current;
      current = next;
    }
  }
}

}  // namespace

std::uint64_t ClipSynthesizer::streamSeed(std::string_view name) const {
  // FNV-1a of the name mixed with the seed: a fixed, portable stream per clip.
  std::uint64_t hash = 1469598103934665603ull ^ seed_;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

std::vector<AudioClip> ClipSynthesizer::makeAll() const {
  struct Effect {
    const char* name;
    float seconds;
    int channels;
    AudioClip (ClipSynthesizer::*make)() const;
  };
  static constexpr Effect kEffects[] = {
      {"cannon", kCannonSeconds, 1, &ClipSynthesizer::cannon},
      {"splash", kSplashSeconds, 1, &ClipSynthesizer::splash},
      {"impact", kImpactSeconds, 1, &ClipSynthesizer::impact},
      {"explosion", kExplosionSeconds, 1, &ClipSynthesizer::explosion},
      {"click", kClickSeconds, 1, &ClipSynthesizer::click},
      {"fireworks_launch", kLaunchSeconds, 1, &ClipSynthesizer::fireworksLaunch},
      {"fireworks_burst", kBurstSeconds, 2, &ClipSynthesizer::fireworksBurst},
      {"day_bell", kBellSeconds, 1, &ClipSynthesizer::dayBell},
      {"coins", kCoinsSeconds, 1, &ClipSynthesizer::coins},
  };
  std::vector<AudioClip> clips;
  const ClipSynthesizer self = *this;
  for (const Effect& effect : kEffects) {
    clips.push_back(AudioClip::deferred(effect.name, kRate, effect.channels, framesFor(effect.seconds),
                                        [self, make = effect.make] { return (self.*make)().samples(); }));
  }
  MusicSequencer sequencer(streamSeed("music"));
  for (const MusicPiece& piece : MusicScores::all()) clips.push_back(sequencer.clip(piece));
  return clips;
}

// A sharp crack, then a low boom that dies away over about a second.
AudioClip ClipSynthesizer::cannon() const {
  NoiseSource noise(streamSeed("cannon"));
  BiquadFilter rumble(Shape::LowPass, 400.0f, 0.9f, kRate);
  BiquadFilter crack(Shape::HighPass, 1500.0f, 0.7f, kRate);
  std::vector<float> out(framesFor(kCannonSeconds));
  for (std::size_t i = 0; i < out.size(); ++i) {
    float t = timeOf(i);
    float attack = std::fmin(1.0f, t / 0.002f);
    float boom = 2.5f * rumble.process(noise.next()) * std::exp(-t / 0.28f);
    float thump = 0.8f * std::sin(kTwoPi * (55.0f + 40.0f * std::exp(-t / 0.05f)) * t) * std::exp(-t / 0.2f);
    float snap = 0.9f * crack.process(noise.next()) * std::exp(-t / 0.015f);
    out[i] = attack * (boom + thump + snap);
  }
  return finish("cannon", std::move(out));
}

// Water thrown up and falling back: a hiss that swells briefly and fades with some bubbling.
AudioClip ClipSynthesizer::splash() const {
  NoiseSource noise(streamSeed("splash"));
  BiquadFilter band(Shape::BandPass, 1200.0f, 0.6f, kRate);
  std::vector<float> out(framesFor(kSplashSeconds));
  for (std::size_t i = 0; i < out.size(); ++i) {
    float t = timeOf(i);
    band.setCutoff(2500.0f * std::exp(-t / 0.5f) + 500.0f);
    float envelope = std::fmin(1.0f, t / 0.04f) * std::exp(-t / 0.3f);
    float bubbles = 1.0f + 0.3f * std::sin(kTwoPi * 23.0f * t) * std::sin(kTwoPi * 7.0f * t);
    out[i] = band.process(noise.next()) * envelope * bubbles;
  }
  return finish("splash", std::move(out));
}

// A ball striking a hull: a thud with the short ring of planks and a splintering rattle.
AudioClip ClipSynthesizer::impact() const {
  static constexpr float kFrequencies[] = {180.0f, 410.0f, 690.0f, 1130.0f};
  static constexpr float kDecays[] = {0.09f, 0.05f, 0.035f, 0.02f};
  static constexpr float kLevels[] = {1.0f, 0.6f, 0.4f, 0.25f};
  NoiseSource noise(streamSeed("impact"));
  BiquadFilter splinter(Shape::BandPass, 3000.0f, 1.2f, kRate);
  std::vector<float> out(framesFor(kImpactSeconds));
  for (std::size_t i = 0; i < out.size(); ++i) {
    float t = timeOf(i);
    out[i] = std::fmin(1.0f, t / 0.001f) * 0.8f * splinter.process(noise.next()) * std::exp(-t / 0.06f);
  }
  addModes(out, 0, 1.0f, 0.001f, kFrequencies, kDecays, kLevels, 4);
  return finish("impact", std::move(out));
}

// A magazine going up: a long roar that darkens as it fades, with crackling debris.
AudioClip ClipSynthesizer::explosion() const {
  NoiseSource noise(streamSeed("explosion"));
  BiquadFilter roar(Shape::LowPass, 1200.0f, 0.7f, kRate);
  BiquadFilter deep(Shape::LowPass, 90.0f, 1.0f, kRate);
  std::vector<float> out(framesFor(kExplosionSeconds));
  float crackle = 0.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    float t = timeOf(i);
    roar.setCutoff(1200.0f * std::exp(-t / 0.6f) + 150.0f);
    float body = roar.process(noise.next()) * std::exp(-t / 0.7f);
    float low = 4.0f * deep.process(noise.next()) * std::exp(-t / 0.9f);
    if (noise.between(0.0f, 1.0f) < 0.0015f * std::exp(-t / 1.0f)) crackle = 0.6f;
    crackle *= 0.995f;
    float debris = crackle * noise.next();
    out[i] = std::fmin(1.0f, t / 0.005f) * (body + low + debris);
  }
  return finish("explosion", std::move(out));
}

// A short wooden tick for buttons.
AudioClip ClipSynthesizer::click() const {
  std::vector<float> out(framesFor(kClickSeconds));
  for (std::size_t i = 0; i < out.size(); ++i) {
    float t = timeOf(i);
    out[i] = (std::sin(kTwoPi * 1800.0f * t) + 0.4f * std::sin(kTwoPi * 3700.0f * t)) * std::exp(-t / 0.006f);
  }
  return finish("click", std::move(out));
}

// A rocket leaving: a rising whistle over a hiss.
AudioClip ClipSynthesizer::fireworksLaunch() const {
  NoiseSource noise(streamSeed("fireworks_launch"));
  BiquadFilter hiss(Shape::HighPass, 3000.0f, 0.7f, kRate);
  std::vector<float> out(framesFor(kLaunchSeconds));
  float phase = 0.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    float t = timeOf(i);
    float frequency = 700.0f + 1800.0f * (t / kLaunchSeconds);
    phase += kTwoPi * frequency / kRateF;
    float envelope = std::fmin(1.0f, t / 0.05f) * std::fmin(1.0f, (kLaunchSeconds - t) / 0.2f);
    out[i] = envelope * (0.5f * std::sin(phase) + 0.5f * hiss.process(noise.next()));
  }
  return finish("fireworks_launch", std::move(out));
}

// A burst in the sky: a bang, then crackles scattered left and right (stereo).
AudioClip ClipSynthesizer::fireworksBurst() const {
  NoiseSource noise(streamSeed("fireworks_burst"));
  BiquadFilter bang(Shape::LowPass, 700.0f, 0.8f, kRate);
  std::vector<float> out(framesFor(kBurstSeconds) * 2);
  float crackle = 0.0f;
  float pan = 0.5f;
  for (std::size_t i = 0; i < out.size() / 2; ++i) {
    float t = timeOf(i);
    float centre = 1.5f * bang.process(noise.next()) * std::exp(-t / 0.15f);
    if (t > 0.1f && noise.between(0.0f, 1.0f) < 0.002f) {
      crackle = noise.between(0.3f, 0.7f) * std::exp(-t / 1.2f);
      pan = noise.between(0.0f, 1.0f);
    }
    crackle *= 0.993f;
    float spark = crackle * noise.next();
    out[2 * i] = centre + spark * (1.0f - pan);
    out[2 * i + 1] = centre + spark * pan;
  }
  return finish("fireworks_burst", std::move(out), 2);
}

// Two strokes of a ship's bell: inharmonic partials with long decays.
AudioClip ClipSynthesizer::dayBell() const {
  static constexpr float kFrequencies[] = {520.0f, 1040.0f, 1435.0f, 2808.0f, 4640.0f};
  static constexpr float kDecays[] = {1.4f, 0.9f, 0.6f, 0.3f, 0.15f};
  static constexpr float kLevels[] = {1.0f, 0.5f, 0.45f, 0.25f, 0.12f};
  const float secondStroke = 0.45f;  // seconds after the first
  std::vector<float> out(framesFor(kBellSeconds));
  addModes(out, 0, 1.0f, 0.002f, kFrequencies, kDecays, kLevels, 5);
  addModes(out, framesFor(secondStroke), 0.8f, 0.002f, kFrequencies, kDecays, kLevels, 5);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] *= std::fmin(1.0f, (kBellSeconds - timeOf(i)) / 0.1f);
  return finish("day_bell", std::move(out));
}

// Coins poured on a counter: three small, bright, quickly fading clinks.
AudioClip ClipSynthesizer::coins() const {
  static constexpr float kFrequencies[] = {2960.0f, 4410.0f, 6230.0f};
  static constexpr float kDecays[] = {0.09f, 0.06f, 0.04f};
  static constexpr float kLevels[] = {1.0f, 0.6f, 0.35f};
  static constexpr float kStrikes[] = {0.0f, 0.11f, 0.19f, 0.34f};     // seconds
  static constexpr float kStrikeLevels[] = {1.0f, 0.7f, 0.85f, 0.5f};
  static constexpr float kDetune[] = {1.0f, 1.07f, 0.94f, 1.12f};     // each coin rings a little apart
  std::vector<float> out(framesFor(kCoinsSeconds));
  for (int strike = 0; strike < 4; ++strike) {
    float tuned[3];
    for (int m = 0; m < 3; ++m) tuned[m] = kFrequencies[m] * kDetune[strike];
    addModes(out, framesFor(kStrikes[strike]), kStrikeLevels[strike], 0.0005f, tuned, kDecays, kLevels, 3);
  }
  return finish("coins", std::move(out));
}

}  // namespace bs
