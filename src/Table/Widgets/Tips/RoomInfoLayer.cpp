/*
 * Draws a room's title, badge and caption in one group and, in another, a clickable banner with
 * its rules and costs. The table mode supplies the texts and decides whether the stake floats, in
 * which case the banner is left out. Events and setters report messages that compete for the
 * caption's place; each holds its own bit, and the caption's visibility and position are worked
 * out afresh from all the bits. The bits outlive the caption, so one that is rebuilt while a
 * message is up obeys it at once.
 */
#include "Table/Widgets/Tips/RoomInfoLayer.h"

#include <fmt/format.h>

#include "Core/CommonWindowMediator.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/RoomModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/CueEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Names.h"
#include "Records/Web/Replays.h"

using namespace engine;

namespace {

constexpr int PRACTICE = 1;
/// The room's `main_type` when the levels 5, 10 and K must each be played.
constexpr int FIVE_TEN_KING_PLAYED = 1;

// A mode may leave a text function unset; the result is then empty, which the title code takes as
// nothing to draw.
std::string said(const std::function<std::string(const PKROOM&)>& text, const PKROOM& room) {
  return text ? text(room) : "";
}

std::string_view faceName(int face) { return game::nameAt(game::FACE_NAMES, face); }

// The first case that applies wins: a fixed run of hands, then 5, 10 and K, then the listed faces.
// Each text is a tail for the rules line, so it brings its own comma or brackets.
std::string requiredLevels(const PKROOM& room) {
  if (room.onebyone) return fmt::format("，需连打{}局", room.game_levels);
  if (room.main_type == FIVE_TEN_KING_PLAYED) return "（5、10、K连打、不跳级）";
  std::vector<std::string_view> names;
  for (int face : room.faces_must_done) {
    // Faces without a name are skipped, and if none remains no empty brackets are printed.
    if (!faceName(face).empty()) names.push_back(faceName(face));
  }
  return names.empty() ? "" : fmt::format("（{}必打）", fmt::join(names, "、"));
}

std::string rulesLine(const PKROOM& room) {
  std::string line = "本场";
  if (static_cast<PLAYTYPE>(room.playtype) == PLAYTYPE::OneSet) {
    line += game::getPlayTypeName(PLAYTYPE::OneSet, false);
  } else {
    line += room.bottomup ? "炒底" : "不炒底";
  }
  if (room.main5_river) line += "，五主过河";
  const std::string_view first = faceName(room.face_begin), last = faceName(room.face_end);
  // A random first level replaces the range. The range also needs both names, and is dropped for a
  // fixed run of hands, whose count requiredLevels() adds.
  if (room.random_main) {
    line += "，首局主牌随机";
  } else if (!first.empty() && !last.empty() && !room.onebyone) {
    line += fmt::format("，主牌从 {} 打到 {}", first, last);
  }
  return line + requiredLevels(room);
}

// Practice rooms name only the number of hands and no fee. Otherwise the stake comes first: on a
// member day a valid member reads that the fee is waived, anyone else sees the fee with a note
// that members are spared it, and on other days the fee stands alone.
std::string costLine(const PKROOM& room) {
  if (room.costmode == PRACTICE) return fmt::format("局数{}局，练习场免房费", room.game_levels);
  const VIPModel* vip = models().getVIPModel();
  const std::string stake = fmt::format("每局底分{}豆", room.base_point);
  if (vip->getInVIPDay() && vip->getMyVIPValid()) return stake + "，会员日免房费";
  return fmt::format("{}，房间费{}豆{}", stake, room.cost, vip->getInVIPDay() ? "，会员免房费" : "");
}

void onHelp() {
  playClick();
  openWindow("PlayIntroductionMediator");
}

}  // namespace

RoomInfoLayer::RoomInfoLayer(const TableMode& mode)
    : mode_(mode),
      introNode_(place(group()).scale(fitScale()).at(device().center.x, 447 * device().scaleY).in(this)),
      detailNode_(place(group()).scale(fitScale()).at(device().center.x, 220 * device().scaleY).in(this)) {}

void RoomInfoLayer::onEnter() {
  addEventListener(NTF_CLEAR_ROOMINFO_DETAIL, &RoomInfoLayer::clearDetail);
  addEventListener(NTF_CUR_SELECT_CARDS_BIGGEST, [this] { giveWay(0, true); });
  addEventListener(NTF_CLEAR_SELECT_CARDS_BIGGEST, [this] { giveWay(0, false); });
  addEventListener(NTF_CUR_SELECT_NOT_TRACTOR, [this] { giveWay(1, true); });
  addEventListener(NTF_CLEAR_TIP_NOT_TRACTOR, [this] { giveWay(1, false); });
  addEventListener(NTF_TIP_MUST_FOLLOW, [this] { giveWay(2, true); });
  addEventListener(NTF_CLEAR_TIP_MUST_FOLLOW, [this] { giveWay(2, false); });
}

// One bit per message: if 0 and 2 are both up, clearing 0 still leaves the caption hidden by 2.
void RoomInfoLayer::giveWay(std::size_t message, bool shown) {
  shownMessages_.set(message, shown);
  placeCaption();
}

// The tips of a play hide it. Where the room's number is shared with the friends who are to come, the rule banner,
// which stands until the first hand, only moves it above the title, so that the number stays in sight meanwhile.
void RoomInfoLayer::placeCaption() {
  if (!captionLabel_) return;
  const bool above = mode_.sharesRoom && shownMessages_.test(RULE_BANNER);
  // Worked on a copy, since the banner's bit must stay set until the banner itself goes. With the
  // banner and the burial tip both up, the tip's bit remains and the caption hides even in a
  // shared room.
  Messages hiding = shownMessages_;
  if (above) hiding.reset(RULE_BANNER);
  captionLabel_->setVisible(hiding.none());
  captionLabel_->setPosition(0, above ? CAPTION_ABOVE : CAPTION_BELOW);
}

void RoomInfoLayer::setRoomInfo(const PKROOM& room) {
  updateIntro(room);
  mode_.stakeFloats(room) ? clearDetail() : updateDetail(room);
}

void RoomInfoLayer::clearIntro() {
  introNode_->removeChildren();
  // The label was a child of the node just emptied; null tells placeCaption() and scoreChange()
  // that there is nothing to touch.
  captionLabel_ = nullptr;
}

void RoomInfoLayer::updateIntro(const PKROOM& room) {
  clearIntro();
  addTitle(room);
  addCaption(mode_.stakeFloats(room) ? "浮动底分" : captionOf(room), Color::Black.withAlpha(128));
}

// The record is turned into a room so that title and caption are built as at a live table. The
// rules banner is left as it is.
void RoomInfoLayer::updateVideoRoomInfo(const ZZVIDEOROOMINFO& recorded) {
  clearIntro();
  const PKROOM room = recorded.room();
  addTitle(room);
  addCaption(captionOf(room), {71, 158, 200});
}

std::string RoomInfoLayer::captionOf(const PKROOM& room) const {
  if (!mode_.caption) return "";
  // The caption function gets 0 as the number when the mode has no source for one.
  return mode_.caption(room, mode_.roomNumber ? mode_.roomNumber() : 0);
}

void RoomInfoLayer::addTitle(const PKROOM& room) {
  const std::string picture = said(mode_.title, room);
  if (picture.empty()) return;
  const Node* title = place(sprite(picture)).in(introNode_);
  const std::string badge = said(mode_.badge, room);
  // The badge ends 8 to the left of the title's left edge, so without a title there is none.
  if (!badge.empty()) place(sprite(badge)).anchor(Anchor::Right).at(title->box().x - 8, 0).in(introNode_);
}

void RoomInfoLayer::addCaption(std::string text, Color color) {
  if (text.empty()) return;
  captionLabel_ = place(label(std::move(text), 26, color)).opacity(color.a).in(introNode_);
  // Applies messages that were already up before this label existed.
  placeCaption();
}

// Rewrites only the text, so the label keeps its colour, place and visibility. The stake is read
// from the model, which must hold the new one before this call.
void RoomInfoLayer::scoreChange() {
  if (captionLabel_)
    captionLabel_->setText(fmt::format("底分 {}", models().getRoomModel()->getTempRoomInfo().base_point));
}

void RoomInfoLayer::updateDetail(const PKROOM& room) {
  // Cleared before the checks, so that a player who has become ready loses the old banner as well.
  clearDetail();
  const USER_STATE state = models().getTableModel()->getUserState(models().getUserModel()->getMyUserId());
  if (state == USER_STATE::Ready || state == USER_STATE::Playing) return;
  if (!mode_.roomRules) return;

  constexpr Size SIZE{815, 91};
  constexpr Color INK{255, 239, 211};
  Node* banner = place(create<MenuItem>(SIZE, onHelp)).inMenuOf(detailNode_);
  place(nineSlice("bg/bg_privy_scrollnotice.png", SIZE)).opacity(102).centeredIn(banner);
  place(label(rulesLine(room), 22, INK)).centeredIn(banner, {0, 16});
  place(label(costLine(room), 22, INK)).centeredIn(banner, {0, -17});
  place(sprite("game/btn_game_help.png")).centeredIn(banner, {350, 0});
}
