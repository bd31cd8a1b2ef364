// SPDX-License-Identifier: GPL-3.0-or-later
// The trait table: one row a kind of command, saying its script verb and usage, how its
// arguments are read and written, its check, what carries it out and its undo policy.
// TGame::Execute, the script parser and the command bar all go by it.
#include "flow/CommandTraits.h"

#include <algorithm>
#include <cctype>

#include "economy/Grants.h"
#include "flow/CommandChecks.h"
#include "flow/Game.h"

namespace vexor {

namespace {

// What most rows share: no arguments, recorded for undo, never refused.
struct TPlainRow {
  // A row changes a default by declaring the same name again, which hides this one. Nothing is
  // virtual: the callers name TRow of the exact kind, so the choice falls at compile time. The
  // constant has to stay constexpr because Execute tests it in an if constexpr.
  static constexpr TUndoPolicy Undo = TUndoPolicy::Record;
  // Counts the words after the verb. ParseKind asks this before it calls Read, so a row's Read may
  // take its words without testing whether there are enough.
  static bool Fits(int given) { return given == 0; }
  template <typename T>
  static void Read(TWordReader& /*reader*/, T& /*command*/) {}
  template <typename T>
  static void Write(TWordWriter& /*writer*/, const T& /*command*/) {}
  // A template, so one body serves every kind that can't be refused. A row with its own Check
  // hides it and takes its command type directly.
  template <typename T>
  static TRefusal Check(const TGame& /*game*/, const T& /*command*/) {
    return TRefusal::None;
  }
};

// The rows that work on the selected zone's units share the check of Assign.
struct TManageRow : TPlainRow {
  // The command itself is not looked at: the answer depends on the game alone, so "activate air"
  // and "reserve-all" are refused in the same positions.
  template <typename T>
  static TRefusal Check(const TGame& game, const T& /*command*/) {
    return ManageRefusal(game);
  }
};

// A row for every kind: the table.
template <typename T>
struct TRow;

// The general TRow is declared without a body, so a kind in TCommand that has no row here stops
// the build at ParseKind or at one of the visits below.
template <>
struct TRow<cmd::ClickZone> : TPlainRow {
  static constexpr const char* Verb = "click";
  static constexpr const char* Usage = "click CODE";
  static bool Fits(int given) { return given == 1; }
  // An unknown code leaves NoZone in the command together with an error in the reader. ParseKind
  // drops the command in that case, so Run never gets that NoZone from a script line.
  static void Read(TWordReader& r, cmd::ClickZone& c) { c.Zone = r.Zone(); }
  static void Write(TWordWriter& w, const cmd::ClickZone& c) { w.Zone(c.Zone); }
  // True says that the call was made. ClickZone gives no result that is passed on, and Execute
  // combines this answer with the refusal from Check.
  static bool Run(TGame& game, const cmd::ClickZone& c) {
    game.ClickZone(c.Zone);
    return true;
  }
};

template <>
struct TRow<cmd::GoToZone> : TPlainRow {
  static constexpr const char* Verb = "goto";
  static constexpr const char* Usage = "goto CODE";
  static bool Fits(int given) { return given == 1; }
  static void Read(TWordReader& r, cmd::GoToZone& c) { c.Zone = r.Zone(); }
  static void Write(TWordWriter& w, const cmd::GoToZone& c) { w.Zone(c.Zone); }
  static bool Run(TGame& game, const cmd::GoToZone& c) {
    game.GoToZone(c.Zone);
    return true;
  }
};

template <>
struct TRow<cmd::ActivateAll> : TManageRow {
  static constexpr const char* Verb = "activate-all";
  static constexpr const char* Usage = "activate-all";
  static bool Run(TGame& game, const cmd::ActivateAll&) {
    game.ActivateAll();
    return true;
  }
};

template <>
struct TRow<cmd::ReserveAll> : TManageRow {
  static constexpr const char* Verb = "reserve-all";
  static constexpr const char* Usage = "reserve-all";
  static bool Run(TGame& game, const cmd::ReserveAll&) {
    game.ReserveAll();
    return true;
  }
};

template <>
struct TRow<cmd::Activate> : TManageRow {
  static constexpr const char* Verb = "activate";
  static constexpr const char* Usage = "activate land|air|sea";
  static bool Fits(int given) { return given == 1; }
  // A wrong word comes back as ucLand with the error set; the error is what keeps it from being
  // carried out as "activate land".
  static void Read(TWordReader& r, cmd::Activate& c) { c.Class = r.Class(); }
  static void Write(TWordWriter& w, const cmd::Activate& c) { w.Class(c.Class); }
  static bool Run(TGame& game, const cmd::Activate& c) {
    game.ActivateClass(c.Class);
    return true;
  }
};

template <>
struct TRow<cmd::Reserve> : TManageRow {
  static constexpr const char* Verb = "reserve";
  static constexpr const char* Usage = "reserve land|air|sea";
  static bool Fits(int given) { return given == 1; }
  static void Read(TWordReader& r, cmd::Reserve& c) { c.Class = r.Class(); }
  static void Write(TWordWriter& w, const cmd::Reserve& c) { w.Class(c.Class); }
  static bool Run(TGame& game, const cmd::Reserve& c) {
    game.ReserveClass(c.Class);
    return true;
  }
};

template <>
struct TRow<cmd::Swap> : TManageRow {
  static constexpr const char* Verb = "swap";
  static constexpr const char* Usage = "swap";
  static bool Run(TGame& game, const cmd::Swap&) {
    game.SwapReserves();
    return true;
  }
};

// Types named twice in one command would leave their order to decide.
bool Repeated(TWordReader& r, std::array<bool, UnitTypeCount>& seen, TUnitType type) {
  // After a failed read the type is only the reader's fallback, so it must not be reported as a
  // repeat. False then lets the caller store a row from bad words, which does no harm because
  // ParseKind discards the whole command once the reader has an error.
  if (!r.Ok() || !seen[type]) {
    seen[type] = true;
    return false;
  }
  r.Fail("unit type ", UnitCode(type), " given twice");
  return true;
}

// "assign TYPE ACTIVE RESERVE", one triple a row of the dialog.
template <>
struct TRow<cmd::Assign> : TManageRow {
  static constexpr const char* Verb = "assign";
  static constexpr const char* Usage = "assign TYPE ACTIVE RESERVE";
  // Whole triples only: 3, 6 or 9 words pass, while 0, 4 or 5 do not. The loop in Read depends on
  // it, since it tests for the end only between triples.
  static bool Fits(int given) { return given >= 3 && given % 3 == 0; }
  static void Read(TWordReader& r, cmd::Assign& c) {
    std::array<bool, UnitTypeCount> seen{};
    // Each pass takes three words, so the loop ends with the words or at the first error.
    while (!r.AtEnd() && r.Ok()) {
      cmd::TAssignSplit row;
      // Three separate statements keep the reads in the order of the text. As arguments of one
      // function call they could be evaluated in any order and mix up the words.
      row.Type = r.Type();
      row.Active = r.Count("ACTIVE");
      row.Reserve = r.Count("RESERVE");
      if (!Repeated(r, seen, row.Type)) c.Rows.push_back(row);
    }
  }
  static void Write(TWordWriter& w, const cmd::Assign& c) {
    // Rows go out in the order they are held, so reading the line back gives the same list in the
    // same order.
    for (const cmd::TAssignSplit& row : c.Rows) {
      w.Type(row.Type);
      w.Count(row.Active);
      w.Count(row.Reserve);
    }
  }
  // Here the game's own answer counts: the check can pass and the split still fail, and Execute
  // then reports no refusal but nothing done.
  static bool Run(TGame& game, const cmd::Assign& c) { return game.Assign(c.Rows); }
};

template <>
struct TRow<cmd::ToggleAutoReserve> : TPlainRow {
  static constexpr const char* Verb = "auto-reserve";
  static constexpr const char* Usage = "auto-reserve";
  // Hides the default, so Execute calls Run without a recorder around it.
  static constexpr TUndoPolicy Undo = TUndoPolicy::Leave;
  static bool Run(TGame& game, const cmd::ToggleAutoReserve&) {
    game.ToggleAutoReserve();
    return true;
  }
};

template <>
struct TRow<cmd::AirStrike> : TPlainRow {
  static constexpr const char* Verb = "air-strike";
  static constexpr const char* Usage = "air-strike";
  static TRefusal Check(const TGame& game, const cmd::AirStrike&) { return AirStrikeRefusal(game); }
  // Run is also reached when the check refused and returns true even then. Execute's test of the
  // refusal is what turns that into "not done".
  static bool Run(TGame& game, const cmd::AirStrike&) {
    game.AirStrike();
    return true;
  }
};

template <>
struct TRow<cmd::Bomb> : TPlainRow {
  static constexpr const char* Verb = "bomb";
  static constexpr const char* Usage = "bomb";
  static TRefusal Check(const TGame& game, const cmd::Bomb&) { return BombRefusal(game); }
  static bool Run(TGame& game, const cmd::Bomb&) {
    game.StrategicBombing();
    return true;
  }
};

template <>
struct TRow<cmd::Kamikaze> : TPlainRow {
  static constexpr const char* Verb = "kamikaze";
  static constexpr const char* Usage = "kamikaze";
  static TRefusal Check(const TGame& game, const cmd::Kamikaze&) { return KamikazeRefusal(game); }
  static bool Run(TGame& game, const cmd::Kamikaze&) {
    game.Kamikaze();
    return true;
  }
};

template <>
struct TRow<cmd::AtomicBomb> : TPlainRow {
  static constexpr const char* Verb = "abomb";
  static constexpr const char* Usage = "abomb";
  static TRefusal Check(const TGame& game, const cmd::AtomicBomb&) { return AtomicBombRefusal(game); }
  static bool Run(TGame& game, const cmd::AtomicBomb&) {
    game.AtomicBomb();
    return true;
  }
};

// "build TYPE COUNT active|reserve", one pair a type the dialog buys.
template <>
struct TRow<cmd::BuildUnits> : TPlainRow {
  static constexpr const char* Verb = "build";
  static constexpr const char* Usage = "build TYPE COUNT active|reserve";
  // Pairs and one closing word make an odd number, with at least one pair. "build INF 2 ARM 1
  // active" has 5 words after the verb and passes; 1, 2 or 4 words do not.
  static bool Fits(int given) { return given >= 3 && given % 2 == 1; }
  static void Read(TWordReader& r, cmd::BuildUnits& c) {
    std::array<bool, UnitTypeCount> seen{};
    // The count of pairs is fixed beforehand so that the last word is left for IntoReserve. With 5
    // words, (5 - 1) / 2 gives 2 pairs, which take four words.
    for (int pairs = (r.Given() - 1) / 2; pairs > 0 && r.Ok(); --pairs) {
      const TUnitType type = r.Type();
      const int count = r.Count("COUNT");
      // Counts has one place a type, so a second pair of the same type would overwrite the first;
      // Repeated makes it an error instead.
      if (!Repeated(r, seen, type)) c.Counts[type] = count;
    }
    // Has to come after the pairs, as it takes the next unread word. If a pair was bad, the word
    // here may be the wrong one, but the reader keeps its first error.
    c.IntoReserve = r.IntoReserve();
  }
  static void Write(TWordWriter& w, const cmd::BuildUnits& c) {
    bool any = false;
    for (int t = 0; t < UnitTypeCount; ++t) {
      // Types with no units are left out, and the others follow the order of the enum rather than
      // that of the line typed. The counts read back are the same either way.
      if (c.Counts[t] == 0) continue;
      w.Type(static_cast<TUnitType>(t));
      w.Count(c.Counts[t]);
      any = true;
    }
    // A purchase of nothing would leave only the closing word, which Fits refuses. One infantry
    // pair with count 0 makes three words and reads back as the same empty purchase.
    if (!any) {
      w.Type(utInfantry);
      w.Count(0);
    }
    w.IntoReserve(c.IntoReserve);
  }
  static TRefusal Check(const TGame& game, const cmd::BuildUnits&) { return BuildUnitsRefusal(game); }
  static bool Run(TGame& game, const cmd::BuildUnits& c) { return game.BuildUnits(c.Counts, c.IntoReserve); }
};

template <>
struct TRow<cmd::BuildFactory> : TPlainRow {
  static constexpr const char* Verb = "build-factory";
  static constexpr const char* Usage = "build-factory";
  static TRefusal Check(const TGame& game, const cmd::BuildFactory&) { return BuildFactoryRefusal(game); }
  static bool Run(TGame& game, const cmd::BuildFactory&) {
    game.BuildFactory();
    return true;
  }
};

template <>
struct TRow<cmd::BuildAA> : TPlainRow {
  static constexpr const char* Verb = "build-aa";
  static constexpr const char* Usage = "build-aa";
  static TRefusal Check(const TGame& game, const cmd::BuildAA&) { return BuildAARefusal(game); }
  static bool Run(TGame& game, const cmd::BuildAA&) {
    game.BuildAA();
    return true;
  }
};

template <>
struct TRow<cmd::BuildAirfield> : TPlainRow {
  static constexpr const char* Verb = "build-airfield";
  static constexpr const char* Usage = "build-airfield";
  static TRefusal Check(const TGame& game, const cmd::BuildAirfield&) { return BuildAirfieldRefusal(game); }
  static bool Run(TGame& game, const cmd::BuildAirfield&) {
    game.BuildAirfield();
    return true;
  }
};

// The Grant Resources dialog lists the current nation's allies only.
template <>
struct TRow<cmd::Grant> : TPlainRow {
  static constexpr const char* Verb = "grant";
  static constexpr const char* Usage = "grant NAT N";
  static bool Fits(int given) { return given == 2; }
  static void Read(TWordReader& r, cmd::Grant& c) {
    // Nation first, then the amount: each call takes the next word of the line.
    c.Nation = r.Nation();
    c.Amount = r.Count("N");
  }
  static void Write(TWordWriter& w, const cmd::Grant& c) {
    w.Nation(c.Nation);
    w.Count(c.Amount);
  }
  static TRefusal Check(const TGame& game, const cmd::Grant& c) {
    // The general refusal goes first, so NotAnAlly is answered only when the nation could grant at
    // all. The amount is not looked at here, so a command can pass this check and still have Run
    // answer false.
    if (const TRefusal refusal = GrantRefusal(game); !Allowed(refusal)) return refusal;
    const std::vector<TNation> receivers = GrantReceivers(game);
    return std::find(receivers.begin(), receivers.end(), c.Nation) != receivers.end() ? TRefusal::None
                                                                                      : TRefusal::NotAnAlly;
  }
  // An amount above the treasury grants nothing and says nothing, as in the dialog.
  static bool Run(TGame& game, const cmd::Grant& c) { return game.Grant(c.Nation, c.Amount); }
};

template <>
struct TRow<cmd::Research> : TPlainRow {
  static constexpr const char* Verb = "research";
  static constexpr const char* Usage = "research";
  static TRefusal Check(const TGame& game, const cmd::Research&) { return ResearchRefusal(game); }
  static bool Run(TGame& game, const cmd::Research&) {
    game.Research();
    return true;
  }
};

template <>
struct TRow<cmd::Undo> : TPlainRow {
  static constexpr const char* Verb = "undo";
  static constexpr const char* Usage = "undo";
  // This constant is the policy and game.Undo() below is the action; they share only the name.
  // With Record, Execute would put a recorder around the very call that takes a step back.
  static constexpr TUndoPolicy Undo = TUndoPolicy::Leave;
  static TRefusal Check(const TGame& game, const cmd::Undo&) {
    return game.CanUndo() ? TRefusal::None : TRefusal::NothingToTakeBack;
  }
  // Passes on whether a step was really taken back.
  static bool Run(TGame& game, const cmd::Undo&) { return game.Undo(); }
};

template <>
struct TRow<cmd::EndTurn> : TPlainRow {
  static constexpr const char* Verb = "end-turn";
  static constexpr const char* Usage = "end-turn";
  static constexpr TUndoPolicy Undo = TUndoPolicy::Leave;
  static bool Run(TGame& game, const cmd::EndTurn&) {
    game.EndTurn();
    return true;
  }
};

// The three answer words in any capitals: "answer No" must not pass as a name and so as
// Yes.
template <>
struct TRow<cmd::Answer> : TPlainRow {
  static constexpr const char* Verb = "answer";
  static constexpr const char* Usage = "answer yes|no|cancel|TEXT";
  static constexpr TUndoPolicy Undo = TUndoPolicy::Leave;
  // One word or more, because a text answer may contain blanks.
  static bool Fits(int given) { return given > 0; }
  static void Read(TWordReader& r, cmd::Answer& c) {
    // Takes the line as one text instead of word by word, so a name keeps the blanks between its
    // words.
    std::string word = r.Rest();
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // the bytes of accented letters can be where char is signed.
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    // Only the whole text is compared. "No" becomes "no", while "No Name" matches none of the
    // three and is kept with its capitals.
    c.Text = word == "yes" || word == "no" || word == "cancel" ? word : r.Rest();
  }
  // Word adds one blank and the text as it is, so an answer of several words goes out in one call
  // and comes back through Rest.
  static void Write(TWordWriter& w, const cmd::Answer& c) { w.Word(c.Text); }
  static bool Run(TGame& game, const cmd::Answer& c) {
    // The answer is only put in the view's queue here; no question is asked by this command.
    game.View.QueueAnswer(c.Text);
    return true;
  }
};

// std::visit hands over a const reference, so decltype(c) is "const T&". The rows are written for
// the plain T, and decay strips the rest.
template <typename T>
using TRowOf = TRow<std::decay_t<T>>;

// Walks the kinds of TCommand at compile time, one instance an index, and compares verbs at run
// time. Past the last kind it returns an empty parse with Known false, which tells an unknown verb
// from a known one with bad arguments.
template <size_t I = 0>
TCommandParse ParseKind(const std::vector<std::string>& words, const std::string& rest, const TWorld& world) {
  if constexpr (I == std::variant_size_v<TCommand>) {
    return {};
  } else {
    using T = std::variant_alternative_t<I, TCommand>;
    using Row = TRow<T>;
    // Needs at least one word, which ParseCommand sees to. The whole word is compared, so
    // "activate-all" is not taken for "activate".
    if (words[0] != Row::Verb) return ParseKind<I + 1>(words, rest, world);
    TCommandParse parse;
    parse.Known = true;
    // A named copy, since the reader keeps a reference to the list and not the words themselves. A
    // temporary passed in its place would be gone before Read.
    const std::vector<std::string> arguments(words.begin() + 1, words.end());
    TWordReader reader(arguments, rest, world);
    if (!Row::Fits(reader.Given())) {
      // The closing false says that there is no offending word to quote, so the message stands
      // alone.
      reader.Fail(std::string("wrong number of arguments (usage: ") + Row::Usage + ")", {}, {}, false);
    } else {
      T command;
      Row::Read(reader, command);
      if (reader.Ok()) parse.Command = std::move(command);
    }
    // Copied in both cases; on success it is the empty error.
    parse.Error = reader.Error;
    return parse;
  }
}

}  // namespace

const char* CommandVerb(const TCommand& command) {
  return std::visit([](const auto& c) { return TRowOf<decltype(c)>::Verb; }, command);
}

std::string CommandText(const TCommand& command, const TWorld& world) {
  return std::visit(
      [&](const auto& c) {
        using Row = TRowOf<decltype(c)>;
        // The writer starts with the verb and each argument adds its own leading blank, so a kind
        // without arguments gives the bare verb.
        TWordWriter writer(Row::Verb, world);
        Row::Write(writer, c);
        return writer.Text;
      },
      command);
}

TCommandParse ParseCommand(const std::vector<std::string>& words, const std::string& rest, const TWorld& world) {
  // ParseKind looks at words[0] at once. An empty line comes out like an unknown verb: not known,
  // no command and no error.
  if (words.empty()) return {};
  return ParseKind(words, rest, world);
}

TRefusal CommandRefusal(const TGame& game, const TCommand& command) {
  return std::visit([&](const auto& c) { return TRowOf<decltype(c)>::Check(game, c); }, command);
}

TUndoPolicy CommandUndoPolicy(const TCommand& command) {
  return std::visit([](const auto& c) { return TRowOf<decltype(c)>::Undo; }, command);
}

TExecution TGame::Execute(const TCommand& command) {
  // Asked before anything runs, because Run may change the very position the check looks at.
  const TRefusal refusal = CommandRefusal(*this, command);
  // A refused command still goes to its rule, which tells a person why (its message or
  // its beep) and leaves the position as it is.
  const bool done = std::visit(
      [&](const auto& c) {
        using Row = TRowOf<decltype(c)>;
        if constexpr (Row::Undo == TUndoPolicy::Record) {
          // Made before Run and destroyed after its result is computed, so it spans the whole
          // command. It needs its name: an unnamed temporary would end before Run started.
          TUndoRecorder undo(*this);
          return Row::Run(*this, c);
        } else {
          return Row::Run(*this, c);
        }
      },
      command);
  // Both halves are needed. A refused "bomb" still gets true from Run, and a grant that passes its
  // check can get false.
  return {refusal, Allowed(refusal) && done};
}

}  // namespace vexor
