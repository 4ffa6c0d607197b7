/*
 * Holds the game's tunes as short text patterns and turns them into MusicPiece values. Each tune
 * goes through piece, which parses melody and bass, and then through arranged, which uses the bar
 * length piece has set to parse the chords and the counter tune. Both rely on parseBars, which
 * splits the text at '|' and hands each token to readToken, carrying the last note length along.
 * Nothing is cached: each call builds its pieces afresh, and a badly written token or bar throws
 * at that moment.
 */
#include "platform/audio/MusicScores.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace bs {

namespace {

// Succeeds when the whole text is one number: the end pointer must reach the last character, so
// "1x" fails, and so does an empty text.
bool readNumber(std::string_view text, float& value) {
  std::string owned(text);
  if (!owned.empty() && owned.front() == '.') owned.insert(owned.begin(), '0');
  auto [end, error] = std::from_chars(owned.data(), owned.data() + owned.size(), value);
  return error == std::errc() && end == owned.data() + owned.size();
}

// beats goes in as the length of the previous note and comes out as the length of this one, which
// is how a note without ':' keeps it. In "2:.5 3" the first token sets 0.5 and the 3 reads it
// back. A rest sets the length in the same way.
MusicNote readToken(std::string_view token, float& beats) {
  std::string_view degreeText = token.substr(0, token.find(':'));
  if (auto colon = token.find(':'); colon != std::string_view::npos) {
    // Negated so that NaN is refused along with zero and negative lengths. A second ':' fails as
    // well, as "1:2" is no number.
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

// Fills in what a tune has of its own and leaves the other fields at MusicPiece's defaults.
// beatsPerBar serves both parses, so a melody or bass bar of the wrong length throws before a
// piece exists. drums is stored without a check here.
MusicPiece piece(std::string name, float tempo, int beatsPerBar, int bars, int rootNote, MusicMode mode,
                 std::string_view melody, std::string_view bass, std::string drums) {
  MusicPiece result;
  result.name = std::move(name);
  result.tempo = tempo;
  result.beatsPerBar = beatsPerBar;
  result.bars = bars;
  result.rootNote = rootNote;
  result.mode = mode;
  result.melody = MusicScores::parseBars(melody, beatsPerBar);
  result.bass = MusicScores::parseBars(bass, beatsPerBar);
  result.drums = std::move(drums);
  return result;
}

// How a tune is played: its instrument, the chords under it and a second tune over it.
struct Arrangement {
  MusicVoice voice = MusicVoice::Reed;
  // The views need to live just until arranged has parsed them into notes. An empty text gives an
  // empty list, which plays nothing.
  std::string_view chords;
  std::string chordRhythm;
  std::string_view counter;
  MusicVoice counterVoice = MusicVoice::Whistle;
  float room = 0.25f;
};

// Sets all six fields even where a score names none, so an omitted voice becomes Reed and an
// omitted room 0.25, whatever the tune held before.
MusicPiece arranged(MusicPiece tune, const Arrangement& arrangement) {
  tune.melodyVoice = arrangement.voice;
  tune.chords = MusicScores::parseBars(arrangement.chords, tune.beatsPerBar);
  tune.chordRhythm = arrangement.chordRhythm;
  tune.counter = MusicScores::parseBars(arrangement.counter, tune.beatsPerBar);
  tune.counterVoice = arrangement.counterVoice;
  tune.room = arrangement.room;
  return tune;
}

}  // namespace

std::vector<MusicNote> MusicScores::parsePattern(std::string_view text) {
  std::vector<MusicNote> notes;
  // The length for a first note that names none. "0:1 2:.5 4 r:2 | 7" gives 1, 0.5, 0.5, 2 and 2
  // beats.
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

std::vector<MusicNote> MusicScores::parseBars(std::string_view text, int beatsPerBar) {
  std::vector<MusicNote> notes;
  // Lives outside the bar loop, so a length carries over a '|': in "0:4 | -1" the second note also
  // lasts 4 beats.
  float beats = 1.0f;
  int bar = 1;
  std::size_t position = 0;
  // With <=, an empty text still makes one pass, which yields no notes and no error. After the
  // last stretch position is text.size() + 1, which ends the loop.
  while (position <= text.size()) {
    std::size_t end = std::min(text.find('|', position), text.size());
    std::string_view segment = text.substr(position, end - position);
    double inBar = 0.0;
    std::size_t at = 0;
    while (at < segment.size()) {
      std::size_t start = segment.find_first_not_of(" \n", at);
      if (start == std::string_view::npos) break;
      std::size_t stop = std::min(segment.find_first_of(" \n", start), segment.size());
      notes.push_back(readToken(segment.substr(start, stop - start), beats));
      inBar += notes.back().beats;
      at = stop;
    }
    // A stretch may span several bars: "0:8" in bars of 4 gives 2.0 and passes, while 5 beats give
    // 1.25 and throw. An empty stretch gives 0 and passes.
    double wholeBars = inBar / beatsPerBar;
    if (std::fabs(wholeBars - std::round(wholeBars)) > 1e-4) {
      throw std::invalid_argument("bar " + std::to_string(bar) + " holds " + std::to_string(inBar) +
                                  " beats, not a whole number of bars of " + std::to_string(beatsPerBar));
    }
    // Counts bars of music, not '|' marks, so the number in the message fits the score: after "0:8
    // |" in bars of 4 the next stretch is bar 3. An empty stretch still counts as one.
    bar += std::max(1, static_cast<int>(std::lround(wholeBars)));
    position = end + 1;
  }
  return notes;
}

// A held drone that fades in: it covers the moment the first real section is prepared.
MusicPiece MusicScores::warmup() {
  // Eight beats at 80 a minute last six seconds. Bass and chord are each a single note over both
  // bars, and with no chordRhythm the chord is held throughout.
  MusicPiece result = arranged(piece("music_warmup", 80, 4, 2, 62, MusicMode::Dorian, "r:2 4:2 | 7:4", "0:8", ""),
                               {.chords = "0:8", .room = 0.4f});
  // Weakens the tune against the drone. The sequencer's final levelling scales the whole mix, so
  // this sets the balance, not the loudness.
  result.melodyLevel = 0.25f;
  result.fadeInSeconds = 2.0f;
  return result;
}

// The main menu's opening: a call to the deck.
MusicPiece MusicScores::intro() {
  // Eight marks for four beats make each mark half a beat, so "H...H..." starts a chord on beats 1
  // and 3 and holds each for two beats.
  return arranged(piece("music_intro", 100, 4, 4, 62, MusicMode::Dorian,
                        "0:1 2:.5 3 4:1 4 | 5:.5 4 3 2 1:2 | 0:1 2:.5 3 4:1 7 | 6:.5 5 4 2 4:2",
                        "0:2 4 | -2 1 | 0 4 | 4 0", "K...S..."),
                  {.chords = "0:2 4 | -1:2 4 | 0:2 -1 | 4:4", .chordRhythm = "H...H..."});
}

// The level-select screen's opening: a slow waltz at the quay, ending open on the dominant.
MusicPiece MusicScores::harbourIntro() {
  // The bass takes the first beat and ".XX" puts chords on the other two. Bass degrees -4 and -3
  // are the chord roots 3 and 4 an octave lower, as seven degrees make an octave.
  return arranged(piece("harbour_intro", 90, 3, 4, 65, MusicMode::Major, "4:2 2:1 | 3:1.5 2:.5 1:1 | 0:1 2 4 | 4:3",
                        "0:1 r:2 | -4:1 r:2 | 0:1 r:2 | -3:1 r:2", ""),
                  {.chords = "0:3 | 3 | 0 | 4", .chordRhythm = ".XX", .room = 0.35f});
}

// The level's background: shanties and dances in several keys, metres and tempos.
std::vector<MusicPiece> MusicScores::sections() {
  std::vector<MusicPiece> all;
  // The bass text covers four of the eight bars, and the sequencer repeats it to the end. A part
  // shorter than the piece must divide it evenly: 32 beats over 16 is two passes.
  all.push_back(arranged(piece("music_section_1", 120, 4, 8, 62, MusicMode::Dorian,
                               "4:.5 4 4 4 4:1 0 | 2:.5 3 4 2 1:1 -1 | 3:.5 3 3 3 3:1 1 | 2:.5 3 4 5 4:2 |"
                               "4:.5 4 4 4 4:1 7 | 6:.5 5 4 3 2:1 4 | 3:.5 2 1 -1 1:1 3 | 2:.5 1 -1 1 0:2",
                               "0:1 4 0 4 | 0 4 0 4 | -1 3 -1 3 | 0 4 0 4", "KHSHKHSH"),
                         {.chords = "0:4 | -1 | -1 | 0 | 0 | 0 | -1 | 0", .chordRhythm = ".X.X"}));
  all.push_back(arranged(piece("music_section_2", 108, 3, 12, 67, MusicMode::Major,
                               "0:1 2 4 | 7:2 4:1 | 5:1 4 2 | 4:3 |"
                               "3:1 2 1 | 0:1.5 1:.5 2:1 | -3:1 -1 1 | -1:3 |"
                               "4:1 5 4 | 7:2 6:1 | 5:1 3 1 | 0:3",
                               "0:1 4 4 | 0 4 4 | 3 5 5 | 4 1 1 | 3 5 5 | 0 4 4 | 4 1 1 | 4 1 1 |"
                               "4 1 1 | 0 4 4 | 3 5 5 | 0 4 0",
                               "KHSHSH"),
                         {.voice = MusicVoice::Whistle,
                          .chords = "0:3 | 0 | 3 | 4 | 3 | 0 | 4 | 4 | 4 | 0 | 3 | 0",
                          .chordRhythm = ".XX"}));
  // Sixteen drum marks over four beats make steps of a quarter beat. Without a chordRhythm each
  // chord is held for its full length, here two beats.
  all.push_back(arranged(piece("music_section_3", 96, 4, 8, 69, MusicMode::Minor,
                               "0:1.5 0:.5 2:1 0 | 4:2 3:1 2 | 1:1.5 1:.5 3:1 1 | 4:3 r:1 |"
                               "4:1.5 5:.5 7:1 4 | 5:1 4 3 2 | 1 2 3 1 | 0:3 r:1",
                               "0:2 4 | 0 -2 | -1 3 | 4 -3", "K.H.S.H.K.K.S.H."),
                         {.voice = MusicVoice::Fiddle, .chords = "0:2 4 | 0 -2 | -1 3 | 4 -3", .room = 0.3f}));
  all.push_back(arranged(piece("music_section_4", 138, 4, 12, 60, MusicMode::Major,
                               "0:.5 2 4 2 0 2 4 7 | 5:.5 4 3 2 1:1 -1 | 0:.5 2 4 2 0 2 4 7 | 8:.5 7 5 4 7:2 |"
                               "9:.5 8 7 5 4:1 4 | 8:.5 7 5 4 3:1 3 | 2:.5 4 3 5 4 7 6 5 | 4:1 2 4:2 |"
                               "0:.5 2 4 2 0 2 4 7 | 5:.5 4 3 2 1:1 -1 | 0:.5 2 4 2 5 4 3 1 | 1:.5 -1 1 -1 0:2",
                               "0:1 4 0 4 | 3 4 -1 4 | 0 4 0 4 | 3 -1 0 0", "KHSHKHSH"),
                         {.chords = "0:4 | 3:2 4 | 0:4 | 3:1 4 0:2", .chordRhythm = ".X.X"}));
  all.push_back(
      arranged(piece("music_section_5", 112, 3, 16, 64, MusicMode::Minor,
                     "0:1 0:.5 2 4:1 | 3:2 2:1 | 1:1 1:.5 2 3:1 | 4:3 |"
                     "7:1 6:.5 5 4:1 | 3:1 4 1 | 2 1 -1 | 0:3",
                     "0:2 4:1 | -2:2 2:1 | -1:2 3:1 | 4:2 -3:1 | 0:2 4:1 | -1:2 3:1 | -1:2 3:1 | 0:3", "K..HS."),
               {.voice = MusicVoice::Fiddle,
                .chords = "0:3 | -2 | -1 | 4 | 0 | -1 | -1 | 0",
                .chordRhythm = ".XX",
                .room = 0.3f}));
  // In the bass the .5 of the first note carries on to the rests and notes after it, so eight
  // tokens fill a bar.
  all.push_back(
      arranged(piece("music_section_6", 126, 4, 8, 65, MusicMode::Mixolydian,
                     "4:1 4:.5 5 4:1 2 | 0 2 4:2 | 5:1 5:.5 4 3:1 1 | -1 1 3:2 |"
                     "4:1 4:.5 5 7:1 4 | 5:.5 4 3 2 1:2 | 2:.5 3 4 2 1 2 3 1 | 0:2 r:2",
                     "0:.5 r 4 r 0 r 4 r | 0 r 4 r 0 r 4 r | 3 r 0 r 3 r 0 r | 4 r 1 r 4 r 0 r", "K.HHS.H.K.HHS.HH"),
               {.voice = MusicVoice::Whistle, .chords = "0:4 | 0 | 3:2 0 | 4:2 0", .chordRhythm = ".X.X"}));
  return all;
}

// The main menu: a march, a capstan shanty and a hornpipe.
std::vector<MusicPiece> MusicScores::menuSections() {
  std::vector<MusicPiece> all;
  // A march for the admiral: reed tune, a whistle descant over the second half.
  all.push_back(arranged(
      piece("menu_section_1", 112, 4, 8, 62, MusicMode::Major,
            "0:1 2:.5 4 4:1 4 | 5:.5 4 3 2 3:1 1 | 2:1 4:.5 7 7:1 6 | 5:.5 6 7 5 4:2 |"
            "7:1.5 6:.5 5:1 4 | 5:.5 4 3 2 1:2 | 2:1 4:.5 5 6:1 4 | 1:.5 2 3 1 0:2",
            "0:1 4 0 4 | 3 0 4 1 | 0 4 0 4 | 3 0 4 -3 | 0 4 5 2 | 3 0 4 1 | 0 4 4 1 | 4 -3 0:2", "K.H.S.H.K.KHS.H."),
      {.chords = "0:4 | 3:2 4 | 0:4 | 3:2 4 | 0:2 5 | 3:2 4 | 0:2 4 | 4:2 0",
       .chordRhythm = ".X.X",
       .counter = "r:4 | r:4 | r:4 | r:4 | 9:2 8 | 7 6 | 4:1 6 8:2 | 7:1 6 7:2"}));
  // Heaving at the capstan: slow and heavy, a stamp on the first beat, the fiddle leading.
  all.push_back(arranged(
      piece("menu_section_2", 84, 4, 8, 69, MusicMode::Dorian,
            "0:1.5 0:.5 2:1 4 | 3:1 2 0:2 | 4:1.5 4:.5 5:1 7 | 6:1 4 4:2 |"
            "7:1.5 6:.5 4:1 2 | 3:1 4 5:2 | 4:1 2 1 -1 | 0:3 r:1",
            "0:2 -3 | 3 0 | 4 3 | -1 0 | 0 -3 | 3:4 | 0:2 -1 | 0:4", "K...S...K...S..."),
      {.voice = MusicVoice::Fiddle, .chords = "0:4 | 3:2 0 | 4:2 3 | 6:2 0 | 0:4 | 3:4 | 0:2 6 | 0:4", .room = 0.35f}));
  // A hornpipe on the whistle: dotted pairs over an oom-pah squeezebox.
  all.push_back(arranged(
      piece("menu_section_3", 132, 4, 8, 67, MusicMode::Major,
            "0:.75 2:.25 4:.75 2:.25 0:.75 2:.25 4:.75 7:.25 | 5:.75 4:.25 3:.75 2:.25 1:1 -1 |"
            "0:.75 2:.25 4:.75 2:.25 5:.75 4:.25 3:.75 1:.25 | 2:1 0 0:2 |"
            "4:.75 5:.25 6:.75 7:.25 8:1 7 | 6:.75 5:.25 4:.75 3:.25 2:1 4 |"
            "5:.75 4:.25 3:.75 2:.25 1:.75 0:.25 1:.75 -1:.25 | 0:1 4 0:2",
            "0:1 4 0 4 | 3 0 4 1 | 0 4 3 0 | 4 -3 0:2 | 4:1 1 0 4 | 4 1 0 4 | 3 0 4 -3 | 0:1 4 0:2", "KHSHKHSH"),
      {.voice = MusicVoice::Whistle,
       .chords = "0:4 | 3:2 4 | 0:2 3 | 0:4 | 4:2 0 | 4:2 0 | 3:2 4 | 0:4",
       .chordRhythm = ".X.X"}));
  return all;
}

// The level-select screen, in the harbour: a waltz, a jig and a slow air.
std::vector<MusicPiece> MusicScores::harbourSections() {
  // The jig below counts eighths as beats: 300 a minute is 100 groups of three, and its 16 bars of
  // 6 last 19.2 seconds.
  std::vector<MusicPiece> all;
  // Lanterns on the quay: a concertina waltz.
  all.push_back(arranged(piece("harbour_section_1", 108, 3, 16, 65, MusicMode::Major,
                               "0:1 2 4 | 7:2 6:1 | 5:1 4 2 | 4:3 | 3:1 2 1 | 2:1.5 3:.5 4:1 | 1:1 -1 1 | 4:3 |"
                               "7:1 6 5 | 4:2 2:1 | 5:1 4 3 | 2:3 | 3:1 4 5 | 6:1.5 5:.5 4:1 | 1:1 2 -1 | 0:3",
                               "0:3 | 0 | -2 | -3 | -4 | 0 | -3 | -3 | 0 | 0 | -4 | -2 | -4 | -3 | -3 | 0", "K.H.H."),
                         {.chords = "0:3 | 0 | 5 | 4 | 3 | 0 | 4 | 4 | 0 | 0 | 3 | 5 | 3 | 4 | 4 | 0",
                          .chordRhythm = ".XX",
                          .room = 0.35f}));
  // The cooper's jig: six eighths a bar, whistle over chopped chords.
  all.push_back(arranged(piece("harbour_section_2", 300, 6, 16, 62, MusicMode::Mixolydian,
                               "4:1 2 4 7 4 2 | 3:1 5 3 1:2 -1:1 | 0:1 2 4 7 6 7 | 8:1 7 6 7:3 |"
                               "7:2 6:1 5:2 4:1 | 3:1 5 3 4:2 2:1 | 3:1 2 1 0 1 2 | 0:3 r:3",
                               "0:3 -3 | 3 -1 | 0 -3 | -1 0 | 0 3 | 3 0 | 3 0 | 0 0", "K.HS.H"),
                         {.voice = MusicVoice::Whistle,
                          .chords = "0:6 | 3:3 -1 | 0:6 | -1:3 0 | 0:3 3 | 3:3 0 | 3:3 0 | 0:6",
                          .chordRhythm = "..X..X"}));
  // Fog over the harbour: a slow air on the fiddle over held chords, no drums.
  all.push_back(arranged(
      piece("harbour_section_3", 76, 3, 8, 64, MusicMode::Minor,
            "0:2 2:1 | 4:1.5 3:.5 2:1 | 1:1 2 3 | 4:3 | 7:2 6:1 | 4:1.5 5:.5 4:1 | 3:1 2 1 | 0:3",
            "0:3 | 0 | -1 | -3 | 0:2 -1:1 | -2:3 | -4:1.5 -1 | 0:3", ""),
      {.voice = MusicVoice::Fiddle, .chords = "0:3 | 0 | -1 | 4 | 0:2 -1:1 | -2:3 | 3:1.5 -1 | 0:3", .room = 0.45f}));
  return all;
}

std::vector<MusicPiece> MusicScores::all() {
  std::vector<MusicPiece> every = {warmup(), intro(), harbourIntro()};
  // The three methods share one signature, so a list of function pointers can hold them. A new set
  // must be added here to be part of the result.
  for (auto suite : {sections, menuSections, harbourSections}) {
    // The returned vector lives until this inner loop ends, so its pieces can be moved out without
    // a copy.
    for (MusicPiece& section : suite()) every.push_back(std::move(section));
  }
  return every;
}

}  // namespace bs
