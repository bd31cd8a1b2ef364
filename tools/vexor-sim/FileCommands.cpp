// SPDX-License-Identifier: GPL-3.0-or-later
// world, dump, encode and dump-setup: inspecting and writing the game's files.
#include <cstdio>
#include <iostream>

#include "Commands.h"
#include "GameJson.h"
#include "drivers/HeadlessView.h"
#include "model/World.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"
#include "persistence/SetupFile.h"

namespace vexor {

namespace {
void PrintJson(const nlohmann::ordered_json& j) { std::cout << j.dump() << '\n'; }
}  // namespace

int CmdWorld() {
  TWorld world;
  PrintJson(WorldJson(world));
  return ExitOk;
}

int CmdDump(const std::string& path) {
  TWorld world;
  TGameState gs;
  if (!ReadSavedGame(path, gs, world)) {
    std::fputs("Load data failed!\n", stderr);
    return ExitFailed;
  }
  PrintJson(DumpJson(gs, world));
  return ExitOk;
}

int CmdEncode(const std::string& jsonPath, const std::string& outPath) {
  std::string in;
  if (!ReadWholeFile(jsonPath, in, TFileKind::Json)) {
    std::fprintf(stderr, "cannot read %s\n", jsonPath.c_str());
    return ExitFailed;
  }
  TWorld world;
  TGameState gs;
  try {
    ReadDumpJson(nlohmann::json::parse(in), gs, world);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", jsonPath.c_str(), e.what());
    return ExitFailed;
  }
  // What the game would refuse to load is not written: a file that only fails later, in
  // the game, with no reason given, helps nobody.
  const std::vector<uint8_t> bytes = EncodeSavedGame(gs, world);
  TGameState checkState;
  TWorld checkWorld;
  std::string why;
  if (!DecodeSavedGame(bytes, checkState, checkWorld, &why)) {
    std::fprintf(stderr, "%s: the game would refuse to load it: %s\n", jsonPath.c_str(), why.c_str());
    return ExitFailed;
  }
  if (!WriteFileAtomically(outPath, bytes)) {
    std::fputs("Save data failed!\n", stderr);
    return ExitFailed;
  }
  return ExitOk;
}

int CmdDumpSetup(const std::string& path) {
  TWorld world;
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes, TFileKind::SetupFile) || !ApplySetupFile(bytes, world)) {
    std::fputs("Could not locate setup file.\n", stderr);
    return ExitFailed;
  }
  PrintJson(SetupJson(world));
  return ExitOk;
}

}  // namespace vexor
