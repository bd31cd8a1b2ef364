// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the march's notation.
#include "NoteText.h"

#include <sstream>
#include <stdexcept>

namespace vexor {

namespace {

// Semitones of the letter names above C.
int LetterClass(char letter) {
  switch (letter) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      // Not a pitch letter, lower case included; ReadPitchClass turns this into an error.
      return -1;
  }
}

// Never returns, so callers can go on as if the token were good.
[[noreturn]] void Bad(const std::string& what, const std::string& token) {
  throw std::invalid_argument(what + ": \"" + token + "\"");
}

// A letter and an optional sharp or flat from position pos on; pos moves past them.
int ReadPitchClass(const std::string& token, size_t& pos) {
  // If pos is at the end of the token, as for a lone ">", this reads the string's terminating null
  // and ends in the "no pitch" error.
  int pc = LetterClass(token[pos]);
  if (pc < 0) Bad("no pitch", token);
  ++pos;
  if (pos < token.size() && token[pos] == '#')
    pc += 1, ++pos;
  else if (pos < token.size() && token[pos] == 'b')
    pc += 11, ++pos;
  // A flat adds 11 instead of taking 1 away, so the sum never goes negative: Bb is (11 + 11) % 12
  // = 10.
  return pc % 12;
}

// The length must be the last thing in the token; anything after it and its optional dot is
// refused.
uint32_t ReadLength(const std::string& token, size_t pos, uint32_t quarter) {
  if (pos >= token.size()) Bad("no length", token);
  uint32_t ticks = 0;
  switch (token[pos]) {
    case 'w':
      ticks = 4 * quarter;
      break;
    case 'h':
      ticks = 2 * quarter;
      break;
    case 'q':
      ticks = quarter;
      break;
    case 'e':
      ticks = quarter / 2;
      break;
    case 's':
      ticks = quarter / 4;
      break;
    default:
      Bad("unknown length", token);
  }
  ++pos;
  // With 480 ticks a quarter, "e." is 240 + 120 = 360.
  if (pos < token.size() && token[pos] == '.') ticks += ticks / 2, ++pos;
  if (pos != token.size()) Bad("unreadable note", token);
  return ticks;
}

// Splits at white space only, so a bar line needs spaces around it: "F4q|" stays one token and
// fails as an unreadable note.
std::vector<std::string> Tokens(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> tokens;
  for (std::string token; in >> token;) tokens.push_back(token);
  return tokens;
}

}  // namespace

std::vector<TNote> ParseNotes(const std::string& text, uint32_t ticksPerQuarter, uint32_t barTicks) {
  std::vector<TNote> notes;
  uint32_t inBar = 0;
  for (const std::string& token : Tokens(text)) {
    if (token == "|") {
      // The match is exact: with 480 ticks a quarter, "E5q. D5e" gives 720 + 240 = 960, a full 2/4
      // bar. The note count in the message helps find the place.
      if (inBar != barTicks)
        Bad("bar of the wrong length before", token + " after note " + std::to_string(notes.size()));
      inBar = 0;
      continue;
    }
    TNote note;
    size_t pos = 0;
    // The accent comes off first, so what follows is read like a plain note.
    if (token[pos] == '>') note.Accent = true, ++pos;
    if (pos < token.size() && token[pos] == 'R') {
      // A rest has no octave and keeps the default Key of -1.
      ++pos;
    } else {
      const int pc = ReadPitchClass(token, pos);
      if (pos >= token.size() || token[pos] < '0' || token[pos] > '8') Bad("no octave", token);
      // Octave 4 starts at 60, so Bb4 is 12 * 5 + 10 = 70. The highest octave, 8, tops out at 119,
      // within MIDI's 127.
      note.Key = 12 * (token[pos] - '0' + 1) + pc;
      ++pos;
    }
    note.Ticks = ReadLength(token, pos, ticksPerQuarter);
    inBar += note.Ticks;
    notes.push_back(note);
  }
  // The closing "|" is optional, but a last bar that was begun must be full. The message quotes
  // the end of the text.
  if (inBar != 0 && inBar != barTicks)
    Bad("last bar of the wrong length", text.substr(text.size() > 20 ? text.size() - 20 : 0));
  return notes;
}

std::vector<TChord> ParseChords(const std::string& text, int beatsPerBar) {
  std::vector<TChord> chords;
  int inBar = 0;
  for (const std::string& token : Tokens(text)) {
    if (token == "|") {
      if (inBar != beatsPerBar) Bad("bar of the wrong length before chord", std::to_string(chords.size()));
      inBar = 0;
      continue;
    }
    // Counts "-" as a beat too.
    ++inBar;
    TChord chord;
    if (token == "-") {
      // The empty chord holds its place, as TArranger::PlayBand takes the index in the list for
      // the beat number.
      chords.push_back(chord);
      continue;
    }
    size_t pos = 0;
    chord.Root = ReadPitchClass(token, pos);
    const std::string quality = token.substr(pos);
    // A minor third has 3 semitones, a major third 4. Other names starting with "m" get this far
    // but are refused below.
    const int third = quality.starts_with("m") ? 3 : 4;
    chord.Tones = {chord.Root, (chord.Root + third) % 12, (chord.Root + 7) % 12};
    // The seventh is 10 semitones above the root, so C7 gives 0, 4, 7, 10 and F7, wrapping round,
    // 5, 9, 0, 3.
    if (quality == "7" || quality == "m7")
      chord.Tones.push_back((chord.Root + 10) % 12);
    else if (!quality.empty() && quality != "m")
      Bad("unknown chord", token);
    chords.push_back(chord);
  }
  return chords;
}

}  // namespace vexor
