#pragma once

#include <climits>
#include <string>
#include <vector>

namespace bs {

// One note of a pattern: a degree of the piece's scale (0 the key's root, 7 an octave up,
// negative below) held for a number of beats.
struct MusicNote {
  static constexpr int kRest = INT_MIN;
  int degree = kRest;
  float beats = 1.0f;  // beats, 0.25 to 8
};

enum class MusicMode { Major, Minor, Dorian, Mixolydian };

// A short piece for the sequencer: a melody over a bass and a percussion bar, each pattern
// repeated until the piece's bars are full.
struct MusicPiece {
  std::string name;
  float tempo = 120.0f;         // beats per minute, 40 to 200
  int beatsPerBar = 4;          // 2 to 6
  int bars = 8;                 // 1 to 64
  int rootNote = 62;            // MIDI note of the melody's root, 48 to 76 (62 is the D above middle C)
  MusicMode mode = MusicMode::Major;
  std::vector<MusicNote> melody;
  std::vector<MusicNote> bass;  // same scale, two octaves below the melody
  // One bar of percussion, an even grid: 'K' kick drum, 'S' snare, 'H' hi-hat, '.' nothing.
  // Empty means no percussion.
  std::string drums;
  float melodyLevel = 0.5f;  // linear, 0 to 1
  float bassLevel = 0.5f;    // linear, 0 to 1
  float drumLevel = 0.4f;    // linear, 0 to 1
  float fadeInSeconds = 0.0f;  // seconds, 0 to the piece's length
};

}  // namespace bs
