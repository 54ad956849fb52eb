/*
 * Checks the registry in which features enter their rows and from which the rest of the program
 * looks them up: mediators and add-ons by name, companions by place, hall entries by button or
 * cell, and pop-up steps by order. A test fills its own empty registry and compares the lookups
 * with the rows it entered. The points at stake are the order of results, which row wins when two
 * clash, and what an absent entry gives.
 */
#include <gmock/gmock.h>

#include "Core/Registry.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Scene/Node.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Quiet : public Mediator {};

class Rows : public testing::Test {
 protected:
  // The body runs before the members are destroyed, so the engine's run ends while the registry
  // still exists.
  ~Rows() override { engine::endRun(); }

  Registry registry;
};

TEST_F(Rows, ANameThatNobodyRegisteredFailsLoudlyWithTheNameAndHasTellsItApart) {
  registry.mediator<Quiet>("QuietMediator");
  registry.addOn<engine::Node>("Badge");
  EXPECT_TRUE(registry.has("QuietMediator"));
  EXPECT_TRUE(registry.has("Badge"));
  EXPECT_FALSE(registry.has("ChatMediator"));
  EXPECT_TRUE(registry.createMediator("QuietMediator"));
  EXPECT_TRUE(registry.createAddOn("Badge"));

  // The last ask uses a name that exists, but as an add-on; the two kinds are looked up apart.
  const std::function<void()> asks[] = {[&] { registry.createMediator("ChatMediator"); },
                                        [&] { registry.createAddOn("HornButton"); },
                                        [&] { registry.createMediator("Badge"); }};
  const char* names[] = {"ChatMediator", "HornButton", "Badge"};
  for (std::size_t i = 0; i < std::size(asks); ++i) {
    try {
      asks[i]();
      // Reached only if nothing was thrown. An exception of another type would not be caught below
      // and would fail the test as well.
      ADD_FAILURE() << names[i] << " was passed over";
    } catch (const std::logic_error& failure) {
      EXPECT_THAT(failure.what(), HasSubstr(names[i]));
    }
  }
}

TEST_F(Rows, CompanionsAttachByPlaceAndRoomTypeInTheOrderOfTheirRows) {
  using enum ROOMTYPE;
  registry.companion("Lobby", CompanionPlace::inScene(SCENE_TYPE::Room, Online));
  // Without a room type the row fits rooms of whatever type, so Match, which has no row of its
  // own, still gets it.
  registry.companion("Everywhere", CompanionPlace::inScene(SCENE_TYPE::Room));
  registry.companion("Private", CompanionPlace::inScene(SCENE_TYPE::Room, Privy));
  registry.companion("Menu", CompanionPlace::withNavigation());
  registry.companion("Escape", CompanionPlace::atTable(Online));
  registry.companion("Welcome", CompanionPlace::afterHome());
  registry.companion("Home", CompanionPlace::inScene(SCENE_TYPE::Home));

  struct Case {
    CompanionPlace place;
    std::vector<std::string_view> names;
  };
  // Names come in the order of registration, not with the exact matches first: Online gives
  // "Lobby" before "Everywhere", Privy gives "Everywhere" before "Private".
  const Case cases[] = {
      {CompanionPlace::inScene(SCENE_TYPE::Room, Online), {"Lobby", "Everywhere"}},
      {CompanionPlace::inScene(SCENE_TYPE::Room, Privy), {"Everywhere", "Private"}},
      {CompanionPlace::inScene(SCENE_TYPE::Room, Match), {"Everywhere"}},
      {CompanionPlace::inScene(SCENE_TYPE::Home, Offline), {"Home"}},
      {CompanionPlace::inScene(SCENE_TYPE::Game, Online), {}},
      {CompanionPlace::atTable(Online), {"Escape"}},
      {CompanionPlace::atTable(Offline), {}},
      {CompanionPlace::withNavigation(), {"Menu"}},
      {CompanionPlace::afterHome(), {"Welcome"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(registry.companions(c.place), c.names) << c.place.kind << " " << static_cast<int>(c.place.scene);
  }
}

TEST_F(Rows, EveryTablesCompanionsFitTheTablesModeAndARoomsRowNamesWhatItsTablesGoWithout) {
  using enum ROOMTYPE;
  registry.companion("Settings", CompanionPlace::atEveryTable());
  registry.companion("Escape", CompanionPlace::atTable(Online));
  // The condition is asked with the mode of the table, so this row drops out for local and
  // replayed games.
  registry.companion("Server",
                     CompanionPlace::atEveryTable([](const TableMode& mode) { return mode.dealtByServer(); }));
  // Bound to the scene and not to a table, so it must be missing from the lists below.
  registry.companion("Lobby", CompanionPlace::inScene(SCENE_TYPE::Game));
  registry.companion("Members", CompanionPlace::atEveryTable([](const TableMode& mode) { return !mode.replay; }));
  // The room's row strikes out a companion that the table's mode would allow: a Match table loses
  // "Members" although its condition holds.
  registry.room({.room = Match, .tableGoesWithout = {"Members"}});
  registry.room({.room = Privy});

  // The first mode keeps its defaults, which count as dealt by the server. The cases refer to
  // these three, which must outlive them.
  TableMode server, local, replay;
  local.local = true;
  replay.replay = true;
  struct Case {
    std::optional<ROOMTYPE> room;
    const TableMode& mode;
    std::vector<std::string_view> names;
  };
  // A missing room or one without a row strikes nothing out. The replay keeps only "Settings",
  // because the conditions of "Server" and "Members" both fail and "Escape" wants an Online room.
  const Case cases[] = {
      {Online, server, {"Settings", "Escape", "Server", "Members"}},
      {Privy, server, {"Settings", "Server", "Members"}},
      {Match, server, {"Settings", "Server"}},
      {static_cast<ROOMTYPE>(7), local, {"Settings", "Members"}},  // a kind that has no row, and no line of its own
      {std::nullopt, replay, {"Settings"}},
  };
  for (const Case& c : cases) {
    // The fallback to Offline serves the failure message alone; the lookup gets the room as it is.
    EXPECT_EQ(registry.tableCompanions(c.room, c.mode), c.names) << static_cast<int>(c.room.value_or(Offline));
  }
  // Asked by place without a mode, the rows with conditions are answered as for a table dealt by
  // the server.
  EXPECT_THAT(registry.companions(CompanionPlace::atTable(Privy)), ElementsAre("Settings", "Server", "Members"));
}

TEST_F(Rows, HallEntriesAreFoundByButtonOrCellAndPopUpStepsRunByTheirOrder) {
  // One row can be found both ways, by its button and by its cell, and gives the same report.
  registry.hallEntry({.button = 43, .cell = NavigateCellType::FreeMoney, .report = 2202});
  registry.hallEntry({.cell = NavigateCellType::Mail, .report = 2209});
  registry.hallEntry({.button = 24, .report = 2200});
  EXPECT_EQ(registry.hallButton(43)->report, 2202);
  EXPECT_EQ(registry.hallCell(NavigateCellType::FreeMoney)->report, 2202);
  EXPECT_EQ(registry.hallButton(24)->report, 2200);
  EXPECT_EQ(registry.hallCell(NavigateCellType::Mail)->report, 2209);
  // The Mail row has no button. Looking for that very marker must not find it.
  EXPECT_EQ(registry.hallButton(HallEntry::NO_BUTTON), nullptr) << "a cell is no button";
  EXPECT_EQ(registry.hallCell(NavigateCellType::Shop), nullptr);
  EXPECT_EQ(registry.hallButton(17), nullptr);

  // A feature's own row replaces the one that stood in for it.
  registry.hallEntry({.cell = NavigateCellType::Mail, .report = 1});
  EXPECT_EQ(registry.hallCell(NavigateCellType::Mail)->report, 1);
  // The new row replaces the old one as a whole. It names no cell, so FreeMoney, which the old row
  // held, leads nowhere afterwards.
  registry.hallEntry({.button = 43, .report = 2});
  EXPECT_EQ(registry.hallButton(43)->report, 2);
  EXPECT_EQ(registry.hallCell(NavigateCellType::FreeMoney), nullptr);
  // Replacing adds no rows: button 43, Mail and button 24 remain.
  EXPECT_EQ(registry.hallEntries().size(), 3u);

  std::vector<std::string> ran;
  // The second "b" replaces the first, so its order is 5 and not 20. "a" and "a2" share 10 and
  // keep the order of their registration, which gives b, a, a2, c.
  for (auto [name, order] : {std::pair{"c", 30}, {"a", 10}, {"b", 20}, {"a2", 10}, {"b", 5}}) {
    registry.popUpStep({.name = name, .order = order, .start = [&ran, name](PopUpPass&) {
                          ran.emplace_back(name);
                          return false;
                        }});
  }
  PopUpPass pass;
  // The steps answer false, which is ignored here, as the loop shows their order and nothing more.
  for (const PopUpStep& step : registry.popUpSteps()) step.start(pass);
  EXPECT_THAT(ran, ElementsAre("b", "a", "a2", "c"));
  // Lookups without a match give null or an empty list, unlike the create calls, which throw.
  EXPECT_EQ(registry.innerLink(INNER_TYPE::Shop), nullptr);
  EXPECT_THAT(registry.companions(CompanionPlace::withNavigation()), IsEmpty());
}

}  // namespace
