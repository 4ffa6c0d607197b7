#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/MusicPiece.h"

namespace bs {

// The game's music, written as note patterns: a warm-up clip, an intro and the sections the
// music players chain at random.
class MusicScores {
 public:
  static MusicPiece warmup();
  static MusicPiece intro();
  // "music_section_1", "music_section_2", ... in several keys, metres and tempos.
  static std::vector<MusicPiece> sections();

  // Reads "0:1 2:.5 4 r:2 | 7": a degree (or 'r' for a rest), optionally ':' and beats;
  // a note without beats keeps the previous note's; '|' marks bars for the reader only.
  // Throws std::invalid_argument naming the token for anything else.
  static std::vector<MusicNote> parsePattern(std::string_view text);
};

}  // namespace bs
