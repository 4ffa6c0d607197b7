#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/MusicPiece.h"

namespace bs {

// The game's music, written as note patterns: a warm-up clip, intros and the sections the
// music players chain at random, a set for each kind of screen.
class MusicScores {
 public:
  static MusicPiece warmup();
  // "music_intro": the main menu's opening.
  static MusicPiece intro();
  // "harbour_intro": the level-select screen's opening.
  static MusicPiece harbourIntro();
  // The level's: "music_section_1", "music_section_2", ... in several keys, metres and tempos.
  static std::vector<MusicPiece> sections();
  // The main menu's: "menu_section_1", ...
  static std::vector<MusicPiece> menuSections();
  // The level-select screen's: "harbour_section_1", ...
  static std::vector<MusicPiece> harbourSections();
  // Every piece above.
  static std::vector<MusicPiece> all();

  // Reads "0:1 2:.5 4 r:2 | 7": a degree (or 'r' for a rest), optionally ':' and beats;
  // a note without beats keeps the previous note's; '|' marks bars for the reader only.
  // Throws std::invalid_argument naming the token for anything else.
  static std::vector<MusicNote> parsePattern(std::string_view text);
  // The same, and each stretch between '|' marks must hold a whole number of bars; throws
  // std::invalid_argument naming the first bar that does not.
  static std::vector<MusicNote> parseBars(std::string_view text, int beatsPerBar);
};

}  // namespace bs
