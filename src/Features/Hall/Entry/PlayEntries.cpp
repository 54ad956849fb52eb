/*
 * Holds the table of play entries and carries a tap through to the choice of a room. A page
 * reports a tap as an event with its own name, the mediator of that page counts it, checks the
 * login and looks the entry up, and choosePlayEntry sets the models before it hands over to a
 * registry row or sends the room type on.
 */
#include "Features/Hall/Entry/PlayEntries.h"

#include "Core/Bridge/Analytics.h"
#include "Core/Registry.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Net/Web/X5/X5WebViewUtil.h"
#include "Records/Cards.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "UI/OnlineOnly.h"

std::span<const PlayEntry> playEntries() {
  static constexpr PlayEntry entries[] = {
      {PLAYERTYPE::Classic, "经典场", ROOMTYPE::Online, card::kTwoDecks, PLAYTYPE::Classic, 2101, "hall_classic_game"},
      {PLAYERTYPE::BottomUp, "炒底场", ROOMTYPE::Online, card::kTwoDecks, PLAYTYPE::BottomUp, 2102, "hall_bottom_game"},
      {PLAYERTYPE::OneSet, "一副牌", ROOMTYPE::Online, card::kOneDeck, PLAYTYPE::OneSet, 2105, "hall_one_deck_game"},
      {PLAYERTYPE::Match, "比赛场", ROOMTYPE::Match, card::kTwoDecks, PLAYTYPE::None, 0, nullptr},
      {PLAYERTYPE::Single, "单机场", ROOMTYPE::Offline, 0, PLAYTYPE::None, 2107, "hall_bot_game"},
      {PLAYERTYPE::Privy, "私人场", ROOMTYPE::Privy, card::kTwoDecks, PLAYTYPE::Classic, 2103, "hall_privy_game"},
  };
  return entries;
}

bool mayChoose(PLAYERTYPE entry) { return entry == PLAYERTYPE::Single || requireLogin(); }

void choosePlayEntry(const PlayEntry& entry, Event<ROOMTYPE> select) {
  // The models are set before the way in is taken, so that what the action or the event starts can
  // read them. Single has 0 decks and no play type and so changes neither.
  if (entry.decks) models().getGameModel()->setPokerSet(entry.decks);
  if (entry.playType != PLAYTYPE::None) models().setPlayType(entry.playType);
  if (const HallEntry* row = registry().hallPlay(entry.id)) return row->action();
  // An area may bring its own way in; without the area its entry does nothing.
  if (registry().room(entry.room)) dispatchEvent(select, entry.room);
}

void reportEntryTap(std::string_view page, PLAYERTYPE entry) {
  dispatchEvent(VIEW_CLICK_BUTTON, {std::string(page), static_cast<int>(entry)});
}

void PlayEntryMediator::addCommonObservers() {
  addEventListener(VIEW_CLICK_BUTTON, &PlayEntryMediator::onButtonClick);
  addEventListener(VIEW_ROOM_LIST, [](ROOMTYPE room) { dispatchEvent(EVT_SELECT_ROOMTYPE, room); });
}

namespace {

void openWebGame() {
  // The hall offers the first web game of the configuration; its page opens once the game's own
  // server has let the player in.
  const auto games = models().getAttachedGameModel()->getAttachedH5List();
  if (!games.empty()) X5WebViewUtil::getInstance()->login(games.front().id);
}

}  // namespace

void PlayEntryMediator::onButtonClick(const ButtonClick& tap) {
  // The event reaches every mediator of this kind that is listening; the page name picks the one
  // meant.
  if (tap.name != page_) return;
  const auto id = static_cast<PLAYERTYPE>(tap.type);
  // Counted before the login check, so a tap that is turned away counts as well.
  models().getRemoteModel()->saveHomeClickCount(RemoteModel::getHomeClickDefineKey(id));
  if (!mayChoose(id)) return;
  // Has to come before the search, which would not find the web game and would end the tap.
  if (id == PLAYERTYPE::WebGame) return openWebGame();

  const auto entries = playEntries();
  const auto entry = std::ranges::find(entries, id, &PlayEntry::id);
  if (entry == entries.end()) return;
  // An entry that an area brings reports as its row says.
  const HallEntry* row = registry().hallPlay(id);
  // A row replaces both values, even with empty ones. Match has 0 and a null name in the table, so
  // without a row it reports nothing.
  const int report = row ? row->report : entry->report;
  const char* analytics = row ? row->analytics : entry->analytics;
  if (report) reportAction(report);
  if (analytics) umeng::MobClickCpp::event(analytics);
  choosePlayEntry(*entry, VIEW_ROOM_LIST);
}
