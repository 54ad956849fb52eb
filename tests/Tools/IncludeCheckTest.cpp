// The check of the includes, on copies of the sources with one fault planted in each.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "Support/Paths.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Verdict {
  bool passed;
  std::string said;
};

Verdict check(const fs::path& sources) {
  const std::string command = (support::sourceRoot() / "tools/checks/includes").string() + " " + sources.string();
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string said;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) said += buffer;
  return {pclose(pipe) == 0, said};
}

TEST(IncludeCheck, PassesTheSourcesAndFailsOnEachKindOfFault) {
  const struct {
    const char* file;
    const char* planted;
    const char* said;
  } faults[] = {
      {"Game/Online/Flow/Planted.cpp", "#include \"Table/Layers/TableLayer.h\"",
       "a hand flow tells the table by events"},
      {"Game/Offline/LocalSteps.cpp", "#include \"Table/Widgets/Seat/Role.h\"",
       "a hand flow tells the table by events"},
      {"Game/Offline/LocalHand.h", "#include \"Table/Layers/GameLayer.h\"", "a hand flow tells the table by events"},
      {"Table/Widgets/Planted.cpp", "bool f() { return models().getRoomType() == ROOMTYPE::Privy; }",
       "ask the table's mode, not the room"},
      {"Table/Results/Planted.cpp", "bool f() { return models().getRoomModel()->isPractice(); }",
       "ask the table's mode, not the room"},
      {"Game/Online/Flow/Planted.h", "bool f() { return models().getRoomModel()->isMatch(); }",
       "ask the table's mode, not the room"},
      {"Models/Planted.h", "#include \"Table/Layers/TableLayer.h\"", "a later folder"},
      {"Features/Store/Planted.cpp", "#include \"Features/Hall/Planted.h\"", "another feature"},
      // Outside the area that owns it: a room type named, a room's type read, a feature's model read, and one
      // question more in a file that still asks some.
      {"Features/Store/Planted.cpp", "bool f() { return models().getRoomType() == ROOMTYPE::Privy; }",
       "outside its area"},
      {"App/Scenes/Planted.cpp", "int f(const PKROOM& room) { return room.roomtype; }", "outside its area"},
      {"Features/Store/Planted.cpp", "bool f(const PKROOM& room) { return room.floatingStake(); }", "outside its area"},
      {"Features/Hall/Planted.cpp", "#include \"Models/Match/MatchModel.h\"", "outside its area"},
      {"Net/Socket/Channels/MatchTableChannel.cpp", "bool f() { return models().getRoomModel()->isPractice(); }",
       "outside its area"},
  };
  support::TempFolder folder;
  const fs::path copy = folder.path() / "src";
  fs::copy(support::sourceRoot() / "src", copy, fs::copy_options::recursive);
  const Verdict clean = check(copy);
  EXPECT_TRUE(clean.passed) << clean.said;

  for (const auto& [file, planted, said] : faults) {
    const fs::path target = copy / file;
    const fs::path kept = folder.path() / "kept";
    const bool existed = fs::exists(target);
    if (existed) fs::copy_file(target, kept, fs::copy_options::overwrite_existing);
    std::ofstream(target, std::ios::app) << "\n" << planted << "\n";
    const Verdict verdict = check(copy);
    EXPECT_FALSE(verdict.passed) << file;
    EXPECT_THAT(verdict.said, HasSubstr("src/" + std::string(file) + ":")) << file;
    EXPECT_THAT(verdict.said, HasSubstr(said)) << file;
    existed ? fs::copy_file(kept, target, fs::copy_options::overwrite_existing) : fs::remove(target);
  }
  // Those who build a table choose its mode by the room, and so may ask of their own rooms.
  std::ofstream(copy / "Game/Online/Table/Planted.cpp")
      << "#include \"Table/Layers/TableLayer.h\"\nbool f() { return models().getRoomType() == ROOMTYPE::Online; }\n";
  EXPECT_TRUE(check(copy).passed);
  // An area asks of its own room types and reads its own model; the rows and the models may ask of any.
  std::ofstream(copy / "Features/Match/Planted.cpp")
      << "#include \"Models/Match/MatchModel.h\"\nbool f() { return models().getRoomType() == ROOMTYPE::Match; }\n";
  std::ofstream(copy / "Features/Privy/Install.cpp", std::ios::app)
      << "\nint f(const PKROOM& room) { return room.roomtype; }\n";
  std::ofstream(copy / "Models/Planted.h") << "bool f() { return models().getRoomType() == ROOMTYPE::Online; }\n";
  // Where a room is read off the wire its type is written, not asked.
  std::ofstream(copy / "Net/Web/Api/Planted.cpp") << "PKROOM f() { return {.roomtype = 3, .dynamic_score = true}; }\n";
  const Verdict owned = check(copy);
  EXPECT_TRUE(owned.passed) << owned.said;
}

}  // namespace
