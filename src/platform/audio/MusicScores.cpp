#include "platform/audio/MusicScores.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace bs {

namespace {

bool readNumber(std::string_view text, float& value) {
  std::string owned(text);
  if (!owned.empty() && owned.front() == '.') owned.insert(owned.begin(), '0');
  auto [end, error] = std::from_chars(owned.data(), owned.data() + owned.size(), value);
  return error == std::errc() && end == owned.data() + owned.size();
}

MusicNote readToken(std::string_view token, float& beats) {
  std::string_view degreeText = token.substr(0, token.find(':'));
  if (auto colon = token.find(':'); colon != std::string_view::npos) {
    if (!readNumber(token.substr(colon + 1), beats) || !(beats > 0.0f)) {
      throw std::invalid_argument("bad beats in note '" + std::string(token) + "'");
    }
  }
  MusicNote note;
  note.beats = beats;
  if (degreeText == "r") return note;
  auto [end, error] = std::from_chars(degreeText.data(), degreeText.data() + degreeText.size(), note.degree);
  if (error != std::errc() || end != degreeText.data() + degreeText.size()) {
    throw std::invalid_argument("bad degree in note '" + std::string(token) + "'");
  }
  return note;
}

MusicPiece piece(std::string name, float tempo, int beatsPerBar, int bars, int rootNote, MusicMode mode,
                 std::string_view melody, std::string_view bass, std::string drums) {
  MusicPiece result;
  result.name = std::move(name);
  result.tempo = tempo;
  result.beatsPerBar = beatsPerBar;
  result.bars = bars;
  result.rootNote = rootNote;
  result.mode = mode;
  result.melody = MusicScores::parsePattern(melody);
  result.bass = MusicScores::parsePattern(bass);
  result.drums = std::move(drums);
  return result;
}

}  // namespace

std::vector<MusicNote> MusicScores::parsePattern(std::string_view text) {
  std::vector<MusicNote> notes;
  float beats = 1.0f;
  std::size_t position = 0;
  while (position < text.size()) {
    std::size_t start = text.find_first_not_of(" |\n", position);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_of(" |\n", start);
    if (end == std::string_view::npos) end = text.size();
    notes.push_back(readToken(text.substr(start, end - start), beats));
    position = end;
  }
  return notes;
}

// A held drone that fades in: it covers the moment the first real section is prepared.
MusicPiece MusicScores::warmup() {
  MusicPiece result = piece("music_warmup", 80, 4, 2, 62, MusicMode::Dorian, "r:2 4:2 | 7:4", "0:8", "");
  result.melodyLevel = 0.25f;
  result.fadeInSeconds = 2.0f;
  return result;
}

MusicPiece MusicScores::intro() {
  return piece("music_intro", 100, 4, 4, 62, MusicMode::Dorian,
               "0:1 2:.5 3 4:1 4 | 5:.5 4 3 2 1:2 | 0:1 2:.5 3 4:1 7 | 6:.5 5 4 2 4:2",
               "0:2 4 | -2 1 | 0 4 | 4 0", "K...S...");
}

std::vector<MusicPiece> MusicScores::sections() {
  std::vector<MusicPiece> all;
  all.push_back(piece("music_section_1", 120, 4, 8, 62, MusicMode::Dorian,
                      "4:.5 4 4 4 4:1 0 | 2:.5 3 4 2 1:1 -1 | 3:.5 3 3 3 3:1 1 | 2:.5 3 4 5 4:2 |"
                      "4:.5 4 4 4 4:1 7 | 6:.5 5 4 3 2:1 4 | 3:.5 2 1 -1 1:1 3 | 2:.5 1 -1 1 0:2",
                      "0:1 4 0 4 | 0 4 0 4 | -1 3 -1 3 | 0 4 0 4", "KHSHKHSH"));
  all.push_back(piece("music_section_2", 108, 3, 12, 67, MusicMode::Major,
                      "0:1 2 4 | 7:2 4:1 | 5:1 4 2 | 4:3 |"
                      "3:1 2 1 | 0:1.5 1:.5 2:1 | -3:1 -1 1 | -1:3 |"
                      "4:1 5 4 | 7:2 6:1 | 5:1 3 1 | 0:3",
                      "0:1 4 4 | 0 4 4 | 3 5 5 | 4 -3 -3", "KHSHSH"));
  all.push_back(piece("music_section_3", 96, 4, 8, 69, MusicMode::Minor,
                      "0:1.5 0:.5 2:1 0 | 4:2 3:1 2 | 1:1.5 1:.5 3:1 1 | 4:3 r:1 |"
                      "4:1.5 5:.5 7:1 4 | 5:1 4 3 2 | 1 2 3 1 | 0:3 r:1",
                      "0:2 4 | 0 -2 | -1 3 | 4 -3", "K.H.S.H.K.K.S.H."));
  all.push_back(piece("music_section_4", 138, 4, 12, 60, MusicMode::Major,
                      "0:.5 2 4 2 0 2 4 7 | 5:.5 4 3 2 1:1 -1 | 0:.5 2 4 2 0 2 4 7 | 8:.5 7 5 4 7:2 |"
                      "9:.5 8 7 5 4:1 4 | 8:.5 7 5 4 3:1 3 | 2:.5 4 3 5 4 7 6 5 | 4:1 2 4:2 |"
                      "0:.5 2 4 2 0 2 4 7 | 5:.5 4 3 2 1:1 -1 | 0:.5 2 4 2 5 4 3 1 | 1:.5 -1 1 -1 0:2",
                      "0:1 4 0 4 | 3 4 -1 4 | 0 4 0 4 | 3 -1 0 0", "KHSHKHSH"));
  all.push_back(piece("music_section_5", 112, 3, 16, 64, MusicMode::Minor,
                      "0:1 0:.5 2 4:1 | 3:2 2:1 | 1:1 1:.5 2 3:1 | 4:3 |"
                      "7:1 6:.5 5 4:1 | 3:1 4 1 | 2 1 -1 | 0:3",
                      "0:2 4:1 | -2:2 2:1 | -1:2 3:1 | 4:2 -3:1", "K..HS."));
  all.push_back(piece("music_section_6", 126, 4, 8, 65, MusicMode::Mixolydian,
                      "4:1 4:.5 5 4:1 2 | 0 2 4:2 | 5:1 5:.5 4 3:1 1 | -1 1 3:2 |"
                      "4:1 4:.5 5 7:1 4 | 5:.5 4 3 2 1:2 | 2:.5 3 4 2 1 2 3 1 | 0:2 r:2",
                      "0:.5 r 4 r 0 r 4 r | 0 r 4 r 0 r 4 r | 3 r 0 r 3 r 0 r | 4 r 1 r 4 r 0 r",
                      "K.HHS.H.K.HHS.HH"));
  return all;
}

}  // namespace bs
