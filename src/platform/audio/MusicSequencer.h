#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/MusicPiece.h"

namespace bs {

// Renders note patterns into a mono clip: a melody (concertina, tin whistle or fiddle), an
// answering tune, squeezebox chords, a plucked bass and a small drum kit, in a wooden room.
// The length is fixed by the piece's bars and tempo alone, so sections chain on the beat;
// the seed only varies the drums' noise and small differences in note loudness. Every piece
// comes out at the same loudness.
class MusicSequencer {
 public:
  static constexpr int kSampleRate = 22050;  // frames per second; the voices stay below 5 kHz
  static constexpr float kSlowestTempo = 40.0f;   // beats per minute
  static constexpr float kFastestTempo = 360.0f;  // beats per minute; a jig's eighths
  // Root mean square level of every rendered piece, linear: 20 dB below full scale, under
  // the sound effects, which peak near full scale.
  static constexpr float kLoudness = 0.1f;

  explicit MusicSequencer(std::uint64_t seed) : seed_(seed) {}

  static double beatsInPiece(const MusicPiece& piece);
  static std::size_t frameCount(const MusicPiece& piece);
  static double lengthSeconds(const MusicPiece& piece);
  // An empty text when the piece can be rendered, else what is wrong with it.
  static std::string check(const MusicPiece& piece);

  std::vector<float> renderSamples(const MusicPiece& piece) const;
  // A deferred clip named after the piece: its samples are rendered when first needed.
  AudioClip clip(const MusicPiece& piece) const;

 private:
  std::uint64_t seed_;
};

}  // namespace bs
