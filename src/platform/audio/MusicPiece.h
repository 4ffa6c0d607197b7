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

// The instruments a tune can be played on. A whistle sounds an octave above the written
// note, the others as written.
enum class MusicVoice { Reed, Whistle, Fiddle };

// A short piece for the sequencer: a melody with an optional second tune over it, chords
// on a squeezebox, a bass and a percussion bar, each pattern repeated until the piece's
// bars are full, in a room whose echo is mixed in.
struct MusicPiece {
  std::string name;
  float tempo = 120.0f;         // beats per minute, 40 to 360 (a jig counts its eighths)
  int beatsPerBar = 4;          // 2 to 6
  int bars = 8;                 // 1 to 64
  int rootNote = 62;            // MIDI note of the melody's root, 48 to 76 (62 is the D above middle C)
  MusicMode mode = MusicMode::Major;
  std::vector<MusicNote> melody;
  MusicVoice melodyVoice = MusicVoice::Reed;
  // A second tune (a descant, an answer); empty for none.
  std::vector<MusicNote> counter;
  MusicVoice counterVoice = MusicVoice::Whistle;
  // Chord roots: each note is a triad of the scale on that degree (root, third, fifth),
  // voiced an octave below the melody. Empty for no chords.
  std::vector<MusicNote> chords;
  // One bar of the chords' rhythm, an even grid: 'X' a short stab, 'H' held to the next mark
  // or the bar's end, '.' nothing. Empty holds each chord for its whole length.
  std::string chordRhythm;
  std::vector<MusicNote> bass;  // same scale, two octaves below the melody
  // One bar of percussion, an even grid: 'K' kick drum, 'S' snare, 'H' hi-hat, '.' nothing.
  // Empty means no percussion.
  std::string drums;
  float melodyLevel = 0.5f;    // linear, 0 to 1
  float counterLevel = 0.3f;   // linear, 0 to 1
  float chordLevel = 0.22f;    // linear, 0 to 1
  float bassLevel = 0.4f;      // linear, 0 to 1
  float drumLevel = 0.4f;      // linear, 0 to 1
  float room = 0.25f;          // share of the room's echo in the mix, 0 to 1
  float fadeInSeconds = 0.0f;  // seconds, 0 to the piece's length
};

}  // namespace bs
