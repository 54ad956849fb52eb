/*
 * Builds a player's card in one pass and keeps it current by events while it is on the scene. The
 * constructor sizes the panel, fills the profile, adds the tools that suit the viewer, and places
 * the card last, because the placement depends on the panel's height and on whether a column of
 * suits hangs out of it. A stray touch or a tapped suit only asks for closing through
 * VIEW_USERINFO_CLOSE, while a kick or NTF_EXP_CLOSE_USER_INFO takes the layer down directly.
 */
#include "Table/Widgets/PlayerCard/UserInfoLayer.h"

#include <fmt/format.h>

#include "Core/App.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/Registry.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/Faces.h"
#include "Models/Config/GameConfig.h"
#include "Models/Config/Money.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/UserModel.h"
#include "Models/UserShowInfoModel.h"
#include "Net/Socket/Services/OnlineGameService.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ModelEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Records/PropIds.h"
#include "Table/Widgets/PlayerCard/InteractionPanel.h"
#include "Table/Widgets/PlayerCard/LackSuits.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Messages/PromptText.h"
#include "UI/Players/Head.h"
#include "UI/Players/HeadFrame.h"
#include "UI/Players/Nickname.h"
#include "UI/Players/PlayerCardParts.h"

using namespace engine;

namespace {

using PlayerCardParts::BLUE, PlayerCardParts::ORANGE, PlayerCardParts::TEXT_X;
constexpr float PANEL_WIDTH = 631;
constexpr int LEFT_SEAT = 3;
/// The column of suits that a seat is out of, how far it reaches into the card, and the room it keeps from what
/// stands beside it.
constexpr Size COLUMN{57, 388};
constexpr float COLUMN_INSET = 4, COLUMN_GAP = 6;
/// The score board at the table's top left.
constexpr Size BOARD_SIZE{223, 105};

/// From a seat's head to the panel's bottom left corner, by view seat.
using Offsets = std::array<Point, SEAT_COUNT>;
// In design units: setLayerPosition() multiplies them by fitScale() before adding them to the
// seat's position. At x -722 the panel, 631 wide, ends 91 units left of the head; at 62 it begins
// to the right of it.
constexpr Offsets POSTABLE{{{-330, 62}, {-722, -350}, {-330, -495}, {62, -350}}};
constexpr Offsets POSGAME{{{-50, 53.5}, {-722, -350}, {-722, -435}, {62, -350}}};
constexpr Offsets GREENHANDPOSTABLE{{{-330, 62}, {-722, -250}, {-330, -395}, {62, -250}}};
constexpr Offsets GREENPOSPOSGAME{{{-50, 53.5}, {-722, -250}, {-722, -435}, {7, -250}}};

/// Kicking and marking suits are members' doings, and have no place in a tournament or the novice course.
bool offersMemberTools(const TableMode& mode) { return AppProtection::getInstance()->isShowVIP() && mode.memberTools; }

// Sends the request only and removes nothing itself, unlike removeLayer().
void closeCard() { dispatchEvent(VIEW_USERINFO_CLOSE); }

}  // namespace

UserInfoLayer::UserInfoLayer(const TableMode& mode, const ZZDETAILINFO& player)
    : mode_(mode), info_(player.info), seat_(player.seatId) {
  const bool isOther = getUserId() != models().getUserModel()->getMyUserId();
  // One's own card, or one opened with noInteraction, gets the low panel of 296. The high one of
  // 474 lifts the profile to 200 to make room for the props below it.
  const bool interactive = isOther && !player.noInteraction;
  panel_ = place(group({PANEL_WIDTH, interactive ? 474 : 296})).scale(fitScale()).in(this);
  place(nineSlice("bg/bg_rect_blue_9.png", panel_->size(), {91.5, 97.5, 1, 1})).centeredIn(panel_);

  Node* profile = place(group()).at(0, interactive ? 200 : 18).in(panel_);
  addHead(profile);
  addName(profile);
  addFigures(profile);
  if (isOther) {
    addKickButton(profile);
  } else if (mode_.memberEntrance) {
    // The entrance is an add-on that may be unregistered; the card then goes without it.
    if (registry().has("VipEnterance"))
      place(registry().createAddOn("VipEnterance")).anchor(Anchor::Center).at(107.5, 50).in(profile);
  }
  if (interactive)
    place(create<InteractionPanel>(mode_, getUserId())).anchor(Anchor::Bottom).at(PANEL_WIDTH / 2, 16).in(panel_);
  // Has to run before setLayerPosition(), since keepColumnInSight() does nothing while column_ is
  // null.
  if (lack::canMark(seat_) && models().getGameModel()->getShowShuiInfoBg() && offersMemberTools(mode_))
    addLackSuitColumn();

  EffectUtil::setEnableRecursiveCascading(panel_, true);
  setLayerPosition(player.waiting);
  // A card that finds no place hides its panel but not this layer, so a touch can still close it.
  listenToTouches({.ended = [this](const Touch&) {
    if (isVisible()) closeCard();
  }});
}

void UserInfoLayer::onEnter() {
  addEventListener(NTF_SEND_INTERACTION, &UserInfoLayer::onSendInteraction);
  addEventListener(NTF_EXP_CLOSE_USER_INFO, &UserInfoLayer::removeLayer);
  // The handler takes no user id, so an update for anyone makes the card read its own player's
  // figures again.
  addEventListener(NTF_INFO_UPDATE, &UserInfoLayer::onUpdataCharmInfo);
  addEventListener(NTF_ENLARGE_ROLE_AVATAR, &UserInfoLayer::onEnlargeRoleAvatar);
  // The pictures of the marks are chosen once, while the card is built, so a change of marks
  // closes the card instead of redrawing it.
  if (lack::canMark(seat_)) addEventListener(NTF_LACK_SUIT_UPDATE, closeCard);
}

void UserInfoLayer::addHead(Node* profile) {
  head_ =
      PlayerCardParts::addHead(profile, {107, 185}, mode_.guided ? config::getFaceAvatarName(info_.face) : info_.avatar,
                               mode_.guided ? "" : info_.avatarurl);
  head_->setRoleLevelVisible(mode_.showsLevels && models().getSceneType() == SCENE_TYPE::Game);
  head_->updateRoleLevel(info_.degreeLevel);
  const int frame = models().getUserModel()->getDisplayedInfo(getUserId()).frame;
  if (frame > 0) place(create<HeadFrame>(frame, Size(135, 135))).centeredIn(head_, {0, 12});

  // The badge hangs on the panel because it follows the panel's top: y is 456 on the high card and
  // 278 on the low one. The head's x fits here unchanged, as the profile begins at x 0.
  Node* badge = place(nineSlice("common/bg_txt_tip_red.png", {140, 38}, {19, 18, 1, 2}))
                    .at(head_->x(), panel_->height() - 18)
                    .in(panel_);
  place(label(fmt::format("连签{}天", info_.signdays), 23)).centeredIn(badge);
  place(LabelButton::createLabelButton(
            std::to_string(getUserId()), [this] { onCopyUserId(); }, BLUE, 24))
      .at(105, 89)
      .inMenuOf(profile);
}

void UserInfoLayer::addName(Node* profile) {
  PlayerCardParts::addGender(profile, info_.gender, {TEXT_X, 229});
  const ZZUSERSHOWINFO member = models().getUserShowInfoModel()->findUserShowInfo(getUserId());
  constexpr float NAME_X = 257;
  // The nameplate may take 631 - 257 - 24 = 350 units.
  PlayerCardParts::addNameplate(profile, info_.name,
                                {member.vipType, member.vipLevel, member.yearVipStatus, member.privileges},
                                {NAME_X, 229}, PANEL_WIDTH - NAME_X - 24);
}

void UserInfoLayer::addFigures(Node* profile) {
  const auto addText = [profile](std::string text, float fontSize, Color color, float x, float y) {
    return place(label(std::move(text), fontSize, color)).anchor(Anchor::Left).at(x, y).in(profile);
  };
  place(sprite("icon/icon_money_small.png")).anchor(Anchor::Left).scale(0.92).at(TEXT_X, 187).in(profile);
  // A negative balance is shown as 0.
  addText(config::getCalculateMoney(std::max<std::int64_t>(info_.money, 0)), 28, ORANGE, 257, 187);
  place(sprite("usercenter/icon_charm.png")).scale(0.89).at(458, 187).in(profile);
  charm_ = addText(std::to_string(info_.charm), 26, ORANGE, 484, 187);

  std::vector<std::string> rows{fmt::format("等级：{}({}级)", info_.degreeName, info_.degreeLevel),
                                PlayerCardParts::winRateLine(info_.win, info_.lose)};
  if (!mode_.countsPoints) rows.push_back(fmt::format("积分：{}", info_.score));
  rows.push_back(fmt::format("逃跑：{}", info_.escape));
  float y = 187;
  // y drops before each row is drawn, so four rows stand at 148, 109, 70 and 31. Without the score
  // row the escapes move up to 70.
  for (const std::string& row : rows) addText(row, 26, BLUE, TEXT_X, y -= 39);
}

void UserInfoLayer::addKickButton(Node* profile) {
  if (!offersMemberTools(mode_) || !mode_.kick) return;
  // The request goes out first, as it takes the user id from the layer that removeLayer() then
  // takes down.
  const auto kick = [this] {
    app->gameService->SendKickUser(getUserId());
    removeLayer();
  };
  // The online state is read once, when the card is built; the button does not follow later
  // changes.
  place(LabelButton::createDisabledButton("common/btn_blue_l_new.png", "踢  走", 151, kick,
                                          {.font = LabelButtonBMFontColor::Blue26}))
      .scale(0.7)
      .at(105, 38)
      .inMenuOf(profile)
      ->setEnabled(models().getRemoteModel()->getOnlineState() != ONLINE_STATE::Playing);
}

void UserInfoLayer::addLackSuitColumn() {
  // It hangs on the side that is turned to the middle of the table.
  const float x = seat_ == LEFT_SEAT ? PANEL_WIDTH + COLUMN.width / 2 - COLUMN_INSET : COLUMN_INSET - COLUMN.width / 2;
  // x is the column's middle: 655.5 for the left seat, -24.5 for the others, so that 4 units
  // overlap the card. The negative z keeps that overlap behind the card's background.
  column_ = place(nineSlice("game/bg_suitinfo.png", COLUMN, {0, 59, 57, 1})).at(x, 254).z(-1).in(panel_);
  place(sprite("game/icon_lack_suit.png")).at(x, 420).in(panel_);
  Node* marks = place(menu()).in(panel_);
  for (int mark = 0; mark <= lack::TRUMP; ++mark) {
    // Seat and mark are captured by value, so the button does not depend on the layer.
    const auto toggle = [seat = seat_, mark] {
      lack::toggle(seat, mark);
      closeCard();
    };
    const std::string picture = lack::isMarked(seat_, mark)
                                    ? fmt::format("game/btn_light_suitinfo_main_{}.png", mark + 1)
                                    : fmt::format("game/btn_suitinfo_main_{}.png", mark + 1);
    // Marks climb from 117 in steps of 61, so mark 2 stands at 239. The loop includes lack::TRUMP
    // itself.
    const float y = 117 + 61 * mark;
    place(create<ImageButton>(picture, toggle, 30, 19)).at(x, y).in(marks);
    place(sprite("icon/icon_user_info_line.png")).at(x, y + 31).in(panel_);
  }
}

void UserInfoLayer::setLayerPosition(bool waiting) {
  // A waiting player without a seat gets a fixed spot. Otherwise isSeat() guards the indexing of
  // the position tables, and whatever fails it leaves the panel hidden and skips the fade.
  if (waiting && seat_ == ZZDETAILINFO::Unseated) {
    panel_->setPosition(device().center.x - 100 * device().scaleX, 410 * device().scaleY);
  } else if (isSeat(seat_)) {
    const bool novice = mode_.seating == Seating::Novice;
    const Offsets& offsets = waiting ? (novice ? GREENHANDPOSTABLE : POSTABLE) : (novice ? GREENPOSPOSGAME : POSGAME);
    const game::GameConfig& table = game::GameConfig::get();
    // Only the offset is scaled: at a fitScale() of 0.5, -722 becomes -361.
    panel_->setPosition((waiting ? table.posRoleSeats : table.posRoleGames)[seat_] + offsets[seat_] * fitScale());
    keepColumnInSight();
  } else {
    return panel_->setVisible(false);
  }
  EffectUtil::doFadeInAndMoveAction(panel_, 0.3, 255, 20);
}

/// The column of suits that hangs out on the card's left stays on the screen and clear of the score board: the card
/// goes down below the board where it has the room, and else to the right.
void UserInfoLayer::keepColumnInSight() {
  // The left seat's column hangs out on the right, away from the board.
  if (!column_ || seat_ == LEFT_SEAT) return;
  const util::WindowUtil& screen = device();
  const float f = fitScale();
  // At scale 1 the column reaches 57 - 4 = 53 units out of the card, and the gap is 6.
  const float overhang = (COLUMN.width - COLUMN_INSET) * f, gap = COLUMN_GAP * f;
  const float boardRight = screen.zeroXAdp + 6 * screen.scaleXAdp + BOARD_SIZE.width * f;
  const float boardBottom = screen.height - 4 * screen.scaleY - BOARD_SIZE.height * f;
  const float height = panel_->height() * f;
  // The card moves only if it meets the board both ways. With scales of 1, no left inset and a
  // screen height of 720, the board ends at x 229 and y 611, so the card must lie left of x 288
  // and reach above y 605.
  if (panel_->x() - overhang < boardRight + gap && panel_->y() + height > boardBottom - gap) {
    // In that example a card of 474 goes down to y 131. If less than the gap were left beneath it,
    // it would go right to x 288 instead, with the column starting at 235.
    if (boardBottom - gap - height >= gap)
      panel_->setY(boardBottom - gap - height);
    else
      panel_->setX(boardRight + gap + overhang);
  }
  // Applies to cards that were not moved as well, and can only push to the right.
  panel_->setX(std::max(panel_->x(), screen.zeroXAdp + gap + overhang));
}

void UserInfoLayer::removeLayer() {
  // The model's flag is cleared along with the layer, so that it does not go on reporting an open
  // card.
  models().getGameModel()->setShowUserInfo(false);
  remove();
}

void UserInfoLayer::onCopyUserId() {
  PlatformFunction::copyToDipboard(std::to_string(getUserId()));
  toast("星柚号已复制");
}

void UserInfoLayer::onSendInteraction(const Interaction& prop) {
  app->gameService->SendInteractionMsg(prop.propId, prop.propNum, getUserId(), prop.superSend);
}

// Refreshes charm and level only; info_ and the other rows keep what they held when the card
// opened.
void UserInfoLayer::onUpdataCharmInfo() {
  const ZZDISPLAYEDINFO fresh = models().getUserModel()->getDisplayedInfo(getUserId());
  charm_->setText(std::to_string(fresh.charm));
  head_->updateRoleLevel(fresh.degreeLevel);
}

void UserInfoLayer::onEnlargeRoleAvatar() {
  // A child of this layer, so the large picture goes when the card does.
  place(create<LargeAvatar>(info_.avatar, info_.avatarurl))
      .at(device().center)
      .in(this)
      ->setAvatarScale(1.5f * fitScale());
}
