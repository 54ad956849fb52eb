/*
 * Lays out the player's own fields from the head rightwards and fills them from the models. The
 * constructor builds every part hidden or shown by the table mode, then calls the same update
 * methods that later events use. Any change of text or visibility ends in one layout pass, which
 * gives each field its x from the one before it. The experience panel and the name, money and
 * points fields exclude each other, and the experience panel's visibility records which side is
 * on.
 */
#include "Table/Widgets/Panels/RoleBar.h"

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/Faces.h"
#include "Models/Config/GameConfig.h"
#include "Models/GameModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RemoteModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/RoomModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Names.h"
#include "Records/PropIds.h"
#include "Table/Widgets/Panels/GameExpPanel.h"
#include "Table/Widgets/Seat/GameMultiplePanel.h"
#include "UI/Numbers/CurrencyPanel.h"
#include "UI/Players/Head.h"
#include "UI/Players/HeadFrame.h"
#include "UI/Players/Nickname.h"
#include "UI/Widgets/LabelBar.h"

using namespace engine;

namespace {

constexpr const char* FIELD = "common/bg_nick_rect_gray.png";
constexpr float FIELD_Y = 34;
constexpr Size HEAD_SIZE{78, 78};
constexpr int NICK_WIDTH = 130;
constexpr int FONT_SIZE = 28;

// A replay also runs without a play type, so it has to be ruled out here.
bool isOffline(const TableMode& mode) { return models().getPlayType() == PLAYTYPE::None && !mode.replay; }

/// Another player's replay does not give away who played.
ZZUSERINFO shownUser(const TableMode& mode) {
  // Hidden names win over the replay's own user record: a seat number and a random avatar stand in
  // for both.
  if (mode.namesHidden) return {.nick = game::SEAT_NUMBERS[0], .avatar = config::getRandomAvatarName()};
  return mode.replay ? models().getGameVideoModel()->getMyUserInfo() : models().getUserModel()->getMyUserInfo();
}

}  // namespace

RoleBar::RoleBar(const TableMode& mode) : mode_(mode) {
  // The width is in units before fitScale: a device 1600 wide at a scale of 0.8 needs 2000. It
  // never falls below the design width.
  const float barWidth = std::max(util::WindowUtil::sizeDesign.width, device().width / fitScale());
  place(nineSlice("game/bg_bottom_bar.png", {barWidth, 66})).anchor(Anchor::BottomLeft).visible(!mode_.replay).in(this);

  // 39 is half the head's width of 78. A seat at x 100 with a scale of 0.8 gives 125 - 39 = 86,
  // which centres the left-anchored head on 125.
  const float left = game::GameConfig::get().posRoleGames[0].x / fitScale() - 39;
  expPanel_ = place(create<GameExpPanel>(true)).anchor(Anchor::Left).at(left, 43).hidden().in(this);
  addHead(left);
  nickBar_ = place(create<LabelBar>(NICK_WIDTH, Align::Center, FIELD, "", FONT_SIZE, 12))
                 .anchor(Anchor::Left)
                 .hidden()
                 .in(this);
  auto money = create<CurrencyPanel>(CurrencyPanel::Options{.background = FIELD,
                                                            .width = 177,
                                                            .onCharge = [this] { onBuy(); },
                                                            .fontSize = FONT_SIZE,
                                                            .look = CurrencyPanel::CURRENCYTYPE::Plain});
  moneyPanel_ = place(money).anchor(Anchor::Left).in(this);
  addMatchPoints();
  // The panel shows and hides itself with the hand; its holder keeps it out of games that have no multiple.
  multiplePanel_ = place(create<GameMultiplePanel>()).anchor(Anchor::Left).in(place(group()).in(this));
  // Needs all the parts above, since it fills and positions each of them.
  updateInfo();
  updateMultiple(1);
}

void RoleBar::addHead(float left) {
  auto head = create<Head>(HEAD_SIZE, HEAD_STYLE::Round);
  // Offline games have no head on show, except the guided one. The hidden head still serves as the
  // starting point of the layout.
  head_ = place(head).anchor(Anchor::Left).at(left, 43).visible(!isOffline(mode_) || mode_.guided).in(this);
  if (int star = models().getUserModel()->getLocalStarType(); star > 0 && !isOffline(mode_))
    place(create<HeadFrame>(star, HEAD_SIZE)).scale(0.94).centeredIn(head_, {0, 10});
  vipNameplate_ =
      place(create<VIPNameplateNode>()).scale(0.7).anchor(Anchor::TopLeft).at(-2, head_->height() + 2).in(head_);
}

void RoleBar::addMatchPoints() {
  matchPointBg_ = place(nineSlice("common/bg_round_rect_gray.png", {200, 43})).anchor(Anchor::Left).hidden().in(this);
  const float middle = matchPointBg_->height() / 2;
  place(sprite("icon/icon_point_small.png")).at(22, middle).in(matchPointBg_);
  matchPointLabel_ = place(label("", 26, {25, 236, 255})).anchor(Anchor::Left).at(50, middle).in(matchPointBg_);
}

void RoleBar::onEnter() {
  // Heard only between entering and leaving the scene. What changes outside that time is picked up
  // by the next updateInfo, which start also calls.
  addEventListener(NTF_MY_INFO_UPDATE, &RoleBar::updateInfo);
  addEventListener(NTF_MATCH_SYNC, &RoleBar::updateMatchScore);
}

void RoleBar::onExit() { removeAllEventListeners(); }

void RoleBar::start() {
  updateInfo();
  updateMultiple(1);
  // Ends a fade still under way from an earlier start, so that two never work on the opacity
  // together.
  stopActions();
  // Without cascading, the fade would change this node's own opacity and leave the children fully
  // visible.
  EffectUtil::setEnableRecursiveCascading(this, true);
  place(this).visible(true).opacity(0).run(act::after(1, act::fadeIn(1)));
}

void RoleBar::updateInfo() {
  updateIdentity();
  updateMatchScore();
  multiplePanel_->parent()->setVisible(models().getGameModel()->getPokerSet() != card::kOneDeck && !mode_.replay);
  // Passing the current state back in changes no mode, but it reapplies the visibility of the
  // fields and lays them out again after the new name.
  enableExp(expPanel_->isVisible());
}

void RoleBar::updateIdentity() {
  const ZZUSERINFO user = shownUser(mode_);
  const VIPModel* vip = models().getVIPModel();
  head_->updateAvatar(user.avatar, user.avatarurl);
  if (mode_.showsLevels) {
    head_->setRoleLevelVisible(true);
    head_->updateRoleLevel(models().getUserModel()->getMyDisplayedInfo().degreeLevel);
    head_->oppsiteRoleLevelBg();
  }
  vipNameplate_->updateNameplateFrame(vip->getMyVIPType(), vip->getMyVIPLevel(), vip->getYearVIPStatus(),
                                      vip->isPrivilegeIdValid(PrivilegeId::Nameplate));
  // A nameplate or a coloured name would still tell something about a player whose name is hidden,
  // so both go with it.
  vipNameplate_->setVisible(!mode_.namesHidden);
  // Cut with the same width and font size that the bar was built with; the two must stay in step.
  nickBar_->updateText(util::fitName(user.nick, NICK_WIDTH, FONT_SIZE));
  nickBar_->updateColor(mode_.namesHidden ? Color::White : vip->getVIPNickColor());
}

void RoleBar::updateMatchScore() {
  matchPointLabel_->setText(std::to_string(models().getMatchModel()->getMyMatchInfo().score));
}

void RoleBar::updateMultiple(int multiple) { multiplePanel_->updateCount(multiple); }

void RoleBar::enableExp(bool exp) {
  expPanel_->setVisible(exp);
  nickBar_->setVisible(!exp);
  moneyPanel_->setVisible(!exp && !mode_.replay);
  // Points need a mode that counts them, and like the money they stay out of replays.
  matchPointBg_->setVisible(!exp && (mode_.countsPoints && !mode_.replay));
  updateMultiplePosition();
}

void RoleBar::updateExp() {
  // The panel is refreshed first, because the multiple is placed by its right edge.
  expPanel_->updateView();
  updateMultiplePosition();
}

/// Lines up whichever fields are shown, with the multiple last.
void RoleBar::updateMultiplePosition() {
  // With the head ending at 100, the name starts at 108. If the name ends at 238, the money starts
  // at 258.
  float x = expPanel_->isVisible() ? expPanel_->box().right() + 30 : head_->box().right() + 8;
  for (Node* field : std::initializer_list<Node*>{nickBar_, moneyPanel_, matchPointBg_}) {
    field->setPosition(x, FIELD_Y);
    // A hidden field gets a position too but takes no room, so the next one lands on the same x.
    // While the experience is shown all three are hidden, and the multiple follows 30 behind that
    // panel.
    if (field->isVisible()) x = field->box().right() + 20;
  }
  multiplePanel_->setPosition(x, FIELD_Y);
}

void RoleBar::onBuy() {
  // Buying needs a connection, so an offline player is sent to the login dialog instead.
  if (models().getRemoteModel()->isOnline())
    dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH);
  else
    dispatchEvent(NTF_SHOW_FEEDBACK_DIALOG, LoginFeedbackId::NOLOGIN);
}
