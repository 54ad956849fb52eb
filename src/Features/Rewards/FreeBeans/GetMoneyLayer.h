// The free-beans centre: a card for each way to earn free beans that the server offers and this edition shows.
#pragma once

#include <string>
#include <vector>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

/// One way to earn free beans, as the centre shows it.
struct ZZGETMONEYINFO {
  std::string icon;
  std::string title;
  std::string desc;
  engine::Color colour;
  std::string button;
  /// The beans to earn as drawn on the card; empty where none is told.
  std::string reward;
  int type = 0;
  int id = 0;
};

/// The entry types, which decide when a card shows and what its press does.
namespace GetMoneyType {
inline constexpr int UpgradeGuest = 0, EnterCode = 1, SignIn = 2, Share = 3, Tasks = 5, ShareCode = 8, Review = 9,
                     FollowAccount = 10, BindPhone = 11;
}

/// The entries that the game knows, in the order of the cards.
const std::vector<ZZGETMONEYINFO>& getMoneyTable();
/// The entries to show now, with their rewards filled in.
std::vector<ZZGETMONEYINFO> shownGetMoneyEntries();

/// A card's face: its icon, title and reward.
class GetMoneySprite : public engine::Sprite, public EventWrapper {
 public:
  static constexpr char NAME[] = "GetMoneySprite";

  GetMoneySprite(ZZGETMONEYINFO entry, engine::Size size);
  const ZZGETMONEYINFO& entry() const { return entry_; }

 private:
  ZZGETMONEYINFO entry_;
  engine::Sprite* icon_;
  engine::Label* title_;
  engine::Label* reward_;
};

class GetMoneyViewCell : public engine::Node {
 public:
  GetMoneyViewCell(const ZZGETMONEYINFO& entry, engine::Size size);
};

class GetMoneyLayer : public util::ModalLayer, public EventWrapper {
 public:
  static constexpr char NAME[] = "GetMoneyLayer";
  static constexpr engine::Size CARD{188, 203};

  GetMoneyLayer();

  /// Filters the entries again and lays the cards out anew.
  void updateData();
  /// In the order of the entries shown.
  const std::vector<engine::Node*>& cards() const { return cards_; }
  const std::vector<ZZGETMONEYINFO>& entries() const { return entries_; }
  engine::ScrollView* list() const { return list_; }

 private:
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void initData();
  void addCard(std::size_t index, float contentHeight, engine::Node* menu);

  engine::Node* background_;
  engine::ScrollView* list_;
  std::vector<ZZGETMONEYINFO> entries_;
  std::vector<engine::Node*> cards_;
  bool touchedOutside_ = false;
};
