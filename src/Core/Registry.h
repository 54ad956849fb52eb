// Where each area names its controllers, mediators and add-ons, so that others reach them by name alone.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/CommonWindowMediator.h"
#include "Core/Controller.h"
#include "Records/HallCells.h"
#include "Records/InnerLink.h"
#include "Records/Places.h"
#include "Records/TableMode.h"
#include "Records/Web/Chests.h"
#include "Records/Web/Replays.h"
#include "Records/Web/Rooms.h"

/// What an area wants done at the turns of the application's life; any of them may be left out.
struct LifeCycleObserver {
  /// The services exist, the first scene does not yet.
  std::function<void()> onLaunch;
  std::function<void()> onBackground;
  std::function<void()> onForeground;
  /// The mediators are gone, the services still exist.
  std::function<void()> onExit;
  /// The web server has accepted a login, and the models hold its answer.
  std::function<void()> onLogin;
};

// ---- The rows that areas bring ----

/// A button of the hall's banner and bar (the id that `NOTIFY_CLICK_BUTTON` carries), or a cell of its row of
/// functions: what its tap reports, and what it does.
struct HallEntry {
  static constexpr int NO_BUTTON = -1;
  int button = NO_BUTTON;
  std::optional<NavigateCellType> cell;
  /// A way to play on the hall's room pages: a card of the more-plays tab, a line of the drop-down list.
  std::optional<PLAYERTYPE> play;
  /// A usage report, 0 for none, and an analytics key, null for none.
  int report = 0;
  const char* analytics = nullptr;
  /// Whether a player who has not logged in may use it.
  bool withoutLogin = false;
  std::function<void()> action;
  /// Whether its red dot shows; empty for an entry without one.
  std::function<bool()> redDot;
};

/// Where companion mediators attach: a scene (for one room type or all), the hall's navigation, a table of a
/// room type or every table, or the run once the home has been seen.
struct CompanionPlace {
  enum Kind { Scene, Navigation, Table, AfterHome };
  Kind kind = Scene;
  SCENE_TYPE scene = SCENE_TYPE::Logo;
  /// Empty for every room type.
  std::optional<ROOMTYPE> room;
  /// At every table: those whose mode it holds for; null for all of them.
  bool (*fits)(const TableMode&) = nullptr;

  static CompanionPlace inScene(SCENE_TYPE scene, std::optional<ROOMTYPE> room = {}) { return {Scene, scene, room}; }
  static CompanionPlace atTable(ROOMTYPE room) { return {Table, SCENE_TYPE::Game, room}; }
  /// What belongs at every table, or at each whose mode `fits`, whatever its room type: a new kind of table has it
  /// without a line of its own, and a room type's row names what its tables go without (`RoomRow::tableGoesWithout`).
  static CompanionPlace atEveryTable(bool (*fits)(const TableMode&) = nullptr) {
    return {Table, SCENE_TYPE::Game, {}, fits};
  }
  static CompanionPlace withNavigation() { return {Navigation}; }
  static CompanionPlace afterHome() { return {AfterHome}; }
};

/// What the hall's pop-up queue keeps from one login to the next: how many windows it has opened, and which
/// steps are done.
struct PopUpPass {
  int count = 0;
  std::set<std::string, std::less<>> done;

  bool isDone(std::string_view step) const { return done.contains(step); }
  void markDone(std::string_view step) { done.emplace(step); }
  /// Marked before its request is sent, since the feature may ask for the next step at once.
  void countAs(std::string_view step) {
    markDone(step);
    ++count;
  }
};

/// One step of the queue. `start` returns whether it has acted; steps run by `order`, lowest first.
struct PopUpStep {
  /// The step's mark in the pass.
  std::string name;
  int order = 0;
  std::function<bool(PopUpPass&)> start;
};

/// A choice of a link that leads to a room type: the link's kind, and its `param`, or none for any choice of that
/// kind that no row names.
struct RoomLink {
  INNER_TYPE type = INNER_TYPE::None;
  std::optional<int> param;
  std::function<void()> follow;
};

/// Everything that differs by room type, brought by the area that owns the type. What is left out, the room has not.
struct RoomRow {
  ROOMTYPE room = ROOMTYPE::Offline;
  /// What choosing the room type in the home (`EVT_SELECT_ROOMTYPE`) does, once it is the room type of the model.
  std::function<void()> enter;
  /// The choices of links that lead to the room.
  std::vector<RoomLink> links;
  /// How its tables behave. A factory, for some of it follows the room that was entered.
  std::function<TableMode()> table;
  /// The companions of every table (`CompanionPlace::atEveryTable`) that its tables go without.
  std::vector<std::string> tableGoesWithout;
  /// Its room scene starts on an empty view, with the horn's notice over it.
  bool roomClearsView = false;
  /// Its room scene stands on the hall's bay rather than on the rooms' floor.
  bool hallScenery = false;
  /// Its room scene has the hall's title board with this caption, which opens the choice of the way to play.
  struct TitleBoard {
    std::string caption;
    PLAYERTYPE play = PLAYERTYPE::Single;
  };
  std::optional<TitleBoard> titleBoard;
  /// Its tables show the horn's notice.
  bool tableHorn = false;
  /// Told when its room scene is built (true), and when any scene is cleared (false).
  std::function<void(bool)> inRoomScene;

  // What the hall and the features beside the table ask of the room type.
  /// Whether one of its rooms finds its table after the player has entered it, as a room whose stake floats with the
  /// players does: the player goes to its table at once, the quick start enters that room again, and the room's card
  /// and rules tell of its floating stake. Empty: none of its rooms does.
  std::function<bool(const PKROOM&)> tableFoundLater;
  /// From its scenes the hall's quick start goes by the room last entered and the play type chosen; false: the server
  /// chooses any room.
  bool quickStartByLastRoom = true;
  /// Once the relief beans are paid, the quick start takes the player on; false: he stays where he is.
  bool quickStartAfterRelief = true;
  /// What a login that finds the player still seated at one of its tables does to take him back there; empty: nothing.
  std::function<void()> backAfterLogin;
  /// What a new login after a lost connection does at one of its tables when no hand was at stake, to show the room
  /// as the server has it now; empty: the table is given up.
  std::function<void()> backAfterReconnect;
  /// Whether one of its rooms is played for practice, so that no prop's time runs at its tables. Empty: none is.
  std::function<bool(const PKROOM&)> practice;
  /// While one of its rooms is the current room, the reward offers neither show nor count down.
  bool holdsRewardOffers = false;
  /// The new player's chest at its tables, where the room type gives one of its own.
  struct NewUserChest {
    std::function<void()> claim;
    /// What the chest that the player picked gave, and what the others held.
    std::function<CHESTREWARDINFO()> picked;
    std::function<std::vector<CHESTREWARDINFO>()> others;
  };
  /// Empty: the tasks' chest.
  std::optional<NewUserChest> newUserChest;
  /// The caption of a replay of a hand played in one of its rooms, in the list of replays; empty: the room's name.
  std::function<std::string(const ZZVIDEOROOMINFO&)> replayCaption;
  /// Whether the result of such a replay shows the beans won; empty: it does.
  std::function<bool(const ZZVIDEOROOMINFO&)> replayShowsBeans;
  /// Such a replay's result tells only whether the player's side won, and no beans change hands in it.
  bool replayOutcomeOnly = false;

  // What the online game, its cue and the readers of the servers' messages ask of the room.
  /// The match channel seats the player from table to table: entering a table joins it at once (staying on the table
  /// on show), a join keeps the seat and the players the channel gave, a seat the server does not know is asked of the
  /// channel again, and a lost connection given up on ends the run with both channels.
  bool seatedByMatchChannel = false;
  /// Readies its room scene for a player leaving one of its tables, and says whether to go back there; without it,
  /// or where it says no, the player goes home.
  std::function<bool()> backFromTable;
  /// A game server that closes offers another table at its tables.
  bool serverCloseOffersTable = false;
  /// Its hands are dealt and played on this device, in the game model that the online tables share: entering one of
  /// its tables ends an online table's channel that outlived its table, so that no word of that server reaches them.
  bool playsLocally = false;
  /// What the game server's word that it has no seat for the player says before the player leaves; empty to offer
  /// another table.
  std::string noSeatNotice;
  /// Told of the seat that the game server gives the player at its tables, before the table hears of it.
  std::function<void(int)> ownSeat;
  /// Its table turns by itself to the seat the player sits down in (told by `NTF_PRIVY_SEATS`), rather than each
  /// seat being drawn anew.
  bool tableTurnsToOwnSeat = false;
  /// Its tables tell a beginner the rule that the play must follow.
  bool beginnerRuleTip = true;
  /// The web server sends its rooms' records with a tournament's details beside them.
  bool tournamentDetails = false;

  // The music of its tables.
  /// Whether the music that plays goes on as its table's scene is built, rather than starting afresh; empty for never.
  std::function<bool()> tableMusicGoesOn;
};

/// Each area brings its own rows. A row replaces an earlier one for the same button, cell, way to play, kind of
/// link or step.
class RegistryRows {
 public:
  void hallEntry(HallEntry entry);
  /// A handler returns false for a choice that this version does not know.
  using LinkHandler = std::function<bool(const ZZINNERLINK&)>;
  void innerLink(INNER_TYPE type, LinkHandler handler) { innerLinks_[type] = std::move(handler); }
  void companion(std::string name, CompanionPlace place) { companions_.push_back({std::move(name), place}); }
  void popUpStep(PopUpStep step);
  /// A row replaces an earlier one for the same room type.
  void room(RoomRow row) { rooms_[row.room] = std::move(row); }

  const std::vector<HallEntry>& hallEntries() const { return hallEntries_; }
  /// Null where no entry has that button or cell.
  const HallEntry* hallButton(int button) const;
  const HallEntry* hallCell(NavigateCellType cell) const;
  const HallEntry* hallPlay(PLAYERTYPE play) const;
  /// Null for a kind of link that no area follows.
  const LinkHandler* innerLink(INNER_TYPE type) const;
  /// The names that attach at `place`, in the order of their rows; a row for every room type matches any, and at a
  /// table whatever its mode (a table's mediator asks `tableCompanions`).
  std::vector<std::string_view> companions(const CompanionPlace& place) const;
  /// The companions of a table in `mode`, in the order of their rows: those of its room type's tables, and those of
  /// every table that fit the mode and that the room type's row does not go without. Without a room type (a replay's
  /// table, which stands for none) only the latter.
  std::vector<std::string_view> tableCompanions(std::optional<ROOMTYPE> room, const TableMode& mode) const;
  const std::vector<PopUpStep>& popUpSteps() const { return popUpSteps_; }
  /// Null for a room type that no area brings.
  const RoomRow* room(ROOMTYPE room) const;
  const std::map<ROOMTYPE, RoomRow>& rooms() const { return rooms_; }
  /// Follows the choice of a link of `type` that a room's row names, or else the row's that takes any choice;
  /// false where no row has the choice.
  bool followRoomLink(INNER_TYPE type, int param) const;

  // What the rows of the rooms' types say of one room.
  /// Whether the row of the room's type says that the room finds its table after the player has entered it.
  bool findsTableLater(const PKROOM& room) const;

 private:
  struct CompanionRow {
    std::string name;
    CompanionPlace place;
  };

  std::vector<HallEntry> hallEntries_;
  std::map<INNER_TYPE, LinkHandler> innerLinks_;
  std::vector<CompanionRow> companions_;
  std::vector<PopUpStep> popUpSteps_;

 protected:
  std::map<ROOMTYPE, RoomRow> rooms_;
};

class Registry : public RegistryRows {
 public:
  using AddOnFactory = std::function<RefPtr<engine::Node>(const Value& argument)>;

  template <class T>
  void controller() {
    controllers_.push_back([] { return create<T>(); });
  }

  /// A mediator that is live while a scene or another mediator asks for it.
  template <class T, class... Args>
  void mediator(const std::string& name, Args... args) {
    mediators_[name] = [args...] { return create<T>(args...); };
  }
  /// A mediator that is live for the whole run.
  template <class T, class... Args>
  void globalMediator(const std::string& name, Args... args) {
    mediator<T>(name, args...);
    globalMediators_.push_back(name);
  }

  /// The same two for a window without logic. `openAction` is reported each time it opens.
  template <class Dialog>
  void window(const std::string& name, AppView::LAYER layer = LAYER_WINDOW, int openAction = 0) {
    mediator<PlainWindowMediator<Dialog>>(name, layer, openAction);
  }
  template <class Dialog>
  void globalWindow(const std::string& name, AppView::LAYER layer = LAYER_WINDOW, int openAction = 0) {
    globalMediator<PlainWindowMediator<Dialog>>(name, layer, openAction);
  }

  /// A widget that the views of other areas embed.
  void addOn(const std::string& name, AddOnFactory factory) { addOns_[name] = std::move(factory); }
  template <class Widget>
  void addOn(const std::string& name) {
    addOn(name, [](const Value&) { return create<Widget>(); });
  }

  void observe(LifeCycleObserver observer) { observers_.push_back(std::move(observer)); }

  // Table modes.
  /// Sets how the tables of a room type behave, in its row (a new one where it has none).
  void tableMode(ROOMTYPE room, std::function<TableMode()> factory) {
    rooms_[room].room = room;
    rooms_[room].table = std::move(factory);
  }
  /// The mode of a table in a room of the type. A type without a row is a fault, as an unknown name is: it throws in a
  /// build with assertions, and is logged and gets the default mode without them.
  TableMode createTableMode(ROOMTYPE room) const;
  /// The row of a room type that the player is entering; a type without a row is a fault, as above.
  const RoomRow* enteredRoom(ROOMTYPE room) const;

  std::vector<RefPtr<Controller>> createControllers() const;
  /// Whether a mediator or an add-on is registered under `name`: ask before reaching a feature that may be absent.
  bool has(std::string_view name) const;
  /// A name that nobody has registered is a fault: it throws `std::logic_error` naming it in a build with
  /// assertions, and is logged and gives null without them. The same holds for `createAddOn`.
  RefPtr<Mediator> createMediator(std::string_view name) const;
  RefPtr<engine::Node> createAddOn(std::string_view name, const Value& argument = {}) const;
  const std::vector<std::string>& globalMediators() const { return globalMediators_; }
  void notify(std::function<void()> LifeCycleObserver::*turn) const;

 private:
  std::vector<std::function<RefPtr<Controller>()>> controllers_;
  std::map<std::string, std::function<RefPtr<Mediator>()>, std::less<>> mediators_;
  std::vector<std::string> globalMediators_;
  std::map<std::string, AddOnFactory, std::less<>> addOns_;
  std::vector<LifeCycleObserver> observers_;
};

/// The registry of this run.
Registry& registry();
