// What is printed on the cloth: the room's title and stake and, until the player is ready, its rules.
#pragma once

#include <bitset>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Text/Label.h"
#include "Records/TableMode.h"

struct PKROOM;
struct ZZVIDEOROOMINFO;

class RoomInfoLayer : public engine::Layer, public EventWrapper {
 public:
  explicit RoomInfoLayer(const TableMode& mode);

  void setRoomInfo(const PKROOM& room);
  void updateIntro(const PKROOM& room);
  void updateDetail(const PKROOM& room);
  void updateVideoRoomInfo(const ZZVIDEOROOMINFO& room);
  /// Writes the stake that the server has settled on.
  void scoreChange();
  void clearIntro();
  void clearDetail() { detailNode_->removeChildren(); }
  /// The rule banner in the middle of the table is written over the caption: while it is shown, the caption gives
  /// way to it.
  void setRuleBannerShown(bool shown) { giveWay(RULE_BANNER, shown); }
  /// The prompt of the burial stands over the caption at some sizes of screen: while it is shown, the caption hides.
  void setBurialTipShown(bool shown) { giveWay(BURIAL_TIP, shown); }

 protected:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

 private:
  /// The title and its badge, as the mode says them of `room`.
  void addTitle(const PKROOM& room);
  std::string captionOf(const PKROOM& room) const;
  void addCaption(std::string text, engine::Color color);
  /// The messages over the own hand stand where the caption ends, and the rule banner over it: while one of them is
  /// shown, the caption gives way to it, hiding or, from the banner in a room whose number is shared, moving above
  /// the title.
  void giveWay(std::size_t message, bool shown);
  static constexpr std::size_t RULE_BANNER = 3, BURIAL_TIP = 4;
  using Messages = std::bitset<BURIAL_TIP + 1>;
  /// Of the caption, from the title's centre.
  static constexpr float CAPTION_BELOW = -52, CAPTION_ABOVE = 56;
  void placeCaption();

  const TableMode mode_;
  Node* introNode_;
  Node* detailNode_;
  engine::Label* captionLabel_ = nullptr;
  Messages shownMessages_;
};
