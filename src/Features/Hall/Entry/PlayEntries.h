// The ways to play that the hall offers, and what choosing one of them does.
#pragma once

#include <span>
#include <string>

#include "Core/Mediator.h"
#include "Records/Places.h"

struct ButtonClick;

struct PlayEntry {
  PLAYERTYPE id;
  const char* title;
  ROOMTYPE room;
  /// 0 and `None` leave things as they are.
  int decks;
  PLAYTYPE playType;
  int report;
  const char* analytics;
};

/// In the order of the drop-down list. The web game is not among them.
std::span<const PlayEntry> playEntries();

/// Only the single player needs no login. One who lacks it is told so.
bool mayChoose(PLAYERTYPE entry);
/// Sets the decks and the play type, and sends the entry's kind of room with `select`, or does what the
/// entry's row says where an area brings one.
void choosePlayEntry(const PlayEntry& entry, Event<ROOMTYPE> select);

/// What a page calls when one of its entries is tapped.
void reportEntryTap(std::string_view page, PLAYERTYPE entry);

/// The base of the mediators whose page shows play entries.
class PlayEntryMediator : public Mediator {
 protected:
  /// It hears the taps that are reported under the name `page`.
  explicit PlayEntryMediator(std::string page) : page_(std::move(page)) {}

 private:
  void addCommonObservers() final;
  void onButtonClick(const ButtonClick& tap);

  std::string page_;
};
