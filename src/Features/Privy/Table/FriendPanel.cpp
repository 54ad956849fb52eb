/*
 * Shows who is at a private table and lets players without a seat speak. GameMenuFriend collects
 * the users from the models as a list of FriendInfo, hands it to FriendPanel, which rebuilds its
 * heads from it, and writes the number on the badge. Seat and player-info events repeat that while
 * the node is on stage. The button and any touch on the open panel toggle it through setBgVisible,
 * and a tapped head also asks for that player's details. Preset phrases from unseated players go
 * to the bubble.
 */
#include "Features/Privy/Table/FriendPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/ChatCatalogue.h"
#include "Models/Store/VIPModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Models/UserShowInfoModel.h"
#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/Menu.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/ModelEvents.h"
#include "Records/Events/PrivyEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/PropIds.h"
#include "Table/Widgets/Panels/RolePop.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Players/Head.h"
#include "UI/Players/HeadFrame.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

constexpr float WIDTH = 587, ONE_ROW = 153, TWO_ROWS = 300;
// Up to four heads make a panel 153 high; a fifth makes it 300.
constexpr std::size_t PER_ROW = 4;
constexpr float HEAD_WIDTH = 82;
constexpr float SHOW_SECONDS = 0.1f;
// The background is made anew with each update, so setBgVisible looks it up by this tag instead of
// keeping a pointer that would go stale.
constexpr int BACKGROUND = 100;
constexpr float WIDE_BADGE = 40;
/// The friend button's picture is 84 x 96 design points.
constexpr float BUTTON_HALF_WIDTH = 42, BUTTON_HALF_HEIGHT = 48;
/// The bubble's tail lies this far left of its origin, and its tip this far above it.
constexpr float TAIL_FROM_ORIGIN = 10, TAIL_TIP = 32;
/// The tip reaches a little into the button; the name's foot stands a little above the bubble's body.
constexpr float TIP_INTO_BUTTON = 4, NAME_FOOT = 10, NAME_GAP = 6;
/// The speaker's name, cut short beyond it, keeps clear of the seat at the top of the table.
constexpr float SPEAKER_WIDTH = 150, SPEAKER_SIZE = 28;
/// A name wider than this is cut where it passes the width less its mark, so that with the mark it keeps within
/// its column of 142.
constexpr float NAME_WIDTH = 120;
constexpr int NAME_SIZE = 25;

}  // namespace

// Only inner_ is hidden, so this node stays able to hear touches. It takes a touch only while the
// panel is open; the toggle at the end of the touch then closes it.
FriendPanel::FriendPanel() : inner_(place(group()).hidden().in(this)) {
  listenToTouches(
      {.began = [this](const Touch&) { return getViewVisibel(); }, .ended = [this](const Touch&) { setBgVisible(); }});
}

// Still true while the panel shrinks, because inner_ is hidden only at the end of that animation.
bool FriendPanel::getViewVisibel() const { return inner_->isVisible(); }

// Drops the old children and builds all of them again, without opening or closing the panel. An
// empty list leaves no background, and setBgVisible then does nothing.
void FriendPanel::updataFriendInfo(const std::vector<FriendInfo>& friends) {
  inner_->removeChildren();
  if (friends.empty()) return;
  const float height = friends.size() > PER_ROW ? TWO_ROWS : ONE_ROW;
  // Anchor and position match: the anchor lies 587 - 66 = 521 from the left edge and is put at x =
  // 521, so the background covers 0 to 587. Scaling works around the anchor, so the panel grows
  // out of its top edge, close to the pointer at 512.
  Node* background = place(nineSlice("bg/bg_mutiple_info.png", {WIDTH, height}, {13.5f, 13, 1, 1}))
                         .anchor({(WIDTH - 66) / WIDTH, 1})
                         .at(WIDTH - 66, height)
                         .tag(BACKGROUND)
                         .in(inner_);
  inner_->setSize({WIDTH, height});
  // The panel takes the size of its content, since its owner places it by the top right corner.
  setSize({WIDTH, height});
  // A child of inner_ and not of the background, so the pointer does not scale with it.
  place(sprite("icon/icon_multiple_info_triangel.png")).flippedY().anchor(Anchor::Bottom).at(512, height).in(inner_);
  Menu* heads = place(menu()).in(background);
  const UserShowInfoModel* shows = models().getUserShowInfoModel();
  for (std::size_t i = 0; i < friends.size(); ++i) {
    const FriendInfo& player = friends[i];
    const bool firstRow = i < PER_ROW;
    // Columns are 142 apart. For i = 5 the column is 5 % 4 = 1, which gives x = 81.5 + 142 =
    // 223.5, and the second row gives y = 97.
    const Point at{81.5f + 142 * static_cast<float>(i % PER_ROW),
                   friends.size() > PER_ROW ? (firstRow ? 239.f : 97.f) : 95.f};
    RefPtr<Head> head = create<Head>(HEAD_STYLE::Framed);
    head->updateAvatar(player.avatar, player.avatarUrl);
    if (firstRow) place(create<HeadFrame>(player.headFrame, head->size())).scale(0.96f).in(head);
    const ZZUSERSHOWINFO member = shows->findUserShowInfo(player.userId);
    auto plate = create<VIPNameplateNode>();
    plate->updateNameplateFrame(member.vipType, member.vipLevel, member.yearVipStatus,
                                VIPModel::privilegeValid(PrivilegeId::Nameplate, member.privileges));
    // Placed in the head's own coordinates, so the plate is scaled together with the head below.
    place(plate).anchor(Anchor::BottomLeft).at(head->width() - 48, head->height() - 22).in(head);
    // The id is captured by value, because the list belongs to the caller and may be gone by the
    // time of the tap. The scale brings the head to a width of 82 whatever its own size.
    place(create<TintButton>(head, [this, id = player.userId] { onHeadClick(id); }))
        .scale(HEAD_WIDTH / head->width())
        .at(at)
        .in(heads);
    auto* name =
        place(create<Nickname>(player.name, Nickname::Type::Colored, NAME_SIZE, shows->getUserNickColor(player.userId)))
            .at(at.x, at.y - 72)
            .in(background);
    if (Label::measure(name->text(), NAME_SIZE) > NAME_WIDTH)
      name->setText(util::fitName(name->text(), NAME_WIDTH - Label::measure(util::CUT_MARK, NAME_SIZE), NAME_SIZE));
  }
}

// A toggle: the present state of inner_ decides whether the panel opens or closes.
void FriendPanel::setBgVisible() {
  Node* background = inner_->childWithTag(BACKGROUND);
  if (!background) return;
  if (getViewVisibel()) {
    // Hiding waits for the end of the shrinking; done at once, it would cut the animation off.
    background->run(act::sequence(act::scaleTo(SHOW_SECONDS, 0), act::call([this] { inner_->setVisible(false); })));
  } else {
    inner_->setVisible(true);
    // The scale is set to 0 before growing, since a freshly built background has its full size.
    background->setScale(0);
    background->run(act::scaleTo(SHOW_SECONDS, 1));
  }
}

// A head can be tapped only while the panel shows, so the toggle closes it here. The details are
// asked for as Unseated and without interaction for everyone in the panel, including players who
// hold a seat.
void FriendPanel::onHeadClick(std::uint64_t userId) {
  setBgVisible();
  dispatchEvent(VIEW_USERINFO, ZZDETAILINFO{.info = models().getUserModel()->getDisplayedInfo(userId),
                                            .seatId = ZZDETAILINFO::Unseated,
                                            .waiting = true,
                                            .noInteraction = true});
}

// The button, badge and panel live in inner_ and vanish with it, while the bubble and the name
// hang on this node and must be hidden separately.
GameMenuFriend::GameMenuFriend() : inner_(place(group()).z(1).in(this)) {
  const util::WindowUtil& screen = device();
  const float f = fitScale();
  // The button sits left of the corner menu's toggle; the panel's pointer comes down below it.
  const Point button{screen.deviceWAdp - 126 * screen.scaleXAdp, screen.height - 43 * screen.scaleY};
  panel_ = place(create<FriendPanel>())
               .anchor(Anchor::TopRight)
               .at(button + Point(75 * screen.scaleXAdp, -49 * screen.scaleY))
               .scale(f)
               .in(inner_);
  place(create<ImageButton>("game/btn_friend.png", [this] { onSwitch(); })).at(button).scale(f).inMenuOf(inner_);
  badge_ = place(create<NineSlice>("common/icon_red_dot.png")).at(button + Point(20, -20) * f).scale(f).in(inner_);
  count_ = place(label("0", 26)).centeredIn(badge_);
  // The bubble hangs below the button, its tail under the button's middle; the speaker's name stands above the
  // bubble, next to the button.
  const float buttonBottom = button.y - BUTTON_HALF_HEIGHT * f;
  bubble_ = place(create<RolePop>(RolePop::Type::Down, ViewSeat::Self)).scale(f).in(this);
  // The offsets cancel out: the tail, 10 left of the origin, lands at button.x, and the tip, 32
  // above it, at 4 - 32 + 32 = 4 above the button's bottom, each times the scale.
  bubble_->setLocation({button.x + TAIL_FROM_ORIGIN * f, buttonBottom + (TIP_INTO_BUTTON - TAIL_TIP) * f});
  // The name's right edge stands 42 + 6 = 48 scaled points left of the button's middle, so longer
  // names grow to the left.
  nameSpot_ = {button.x - (BUTTON_HALF_WIDTH + NAME_GAP) * f, buttonBottom + NAME_FOOT * f};
  name_ = place(label("", SPEAKER_SIZE, {255, 216, 0}))
              .anchor(Anchor::BottomRight)
              .scale(f)
              .at(nameSpot_)
              .hidden()
              .in(this);
  // Comes last because it writes to the panel, the badge and the count, which must exist by then.
  onUpdataFriendInfo();
}

// Listeners are added on entering and removed in onExit, so coming back to the stage does not
// double them.
void GameMenuFriend::onEnter() {
  addEventListener(NTF_SEAT_CHANGE, &GameMenuFriend::onUpdataFriendInfo);
  // The id of the changed player is ignored; the whole list is read again.
  addEventListener(NTF_INFO_UPDATE, [this](std::uint64_t) { onUpdataFriendInfo(); });
  addEventListener(NTF_PRESET_CHAT, [this](const PresetChat& chat) { onShowPresetChat(chat.userId, chat.phrase); });
}

void GameMenuFriend::onSwitch() {
  if (!getFriendInfo().empty()) panel_->setBgVisible();
}

void GameMenuFriend::onUpdataFriendInfo() {
  const std::vector<FriendInfo> friends = getFriendInfo();
  panel_->updataFriendInfo(friends);
  count_->setText(std::to_string(friends.size()));
  // Two digits need a wider badge.
  if (friends.size() > 9 && badge_->width() < WIDE_BADGE) badge_->setSize(WIDE_BADGE, badge_->height());
  // The badge may just have been widened, so the number is centred anew.
  count_->setPosition(badge_->size().center());
}

void GameMenuFriend::onShowPresetChat(std::uint64_t userId, int phrase) {
  // A seated player's phrase shows at the seat.
  if (models().getTableModel()->getUserRealSeat(userId) != NO_SEAT || !config::isValidChatText(phrase)) return;
  name_->stopActions();
  const UserModel* users = models().getUserModel();
  // The player's own phrase gets an empty name, which leaves the bubble without a speaker.
  onShowChat(userId == users->getMyUserId() ? "" : users->getDisplayedInfo(userId).name, config::getChatText(phrase));
}

void GameMenuFriend::setButtonVisible(bool visible) {
  inner_->setVisible(visible);
  // What the bubble says comes from the button: it goes with it, out of the open corner menu's way.
  if (visible) return;
  for (Node* said : {static_cast<Node*>(bubble_), static_cast<Node*>(name_)}) {
    // Stopped before hiding, so that no step of a running animation works on a hidden node.
    said->stopActions();
    said->setVisible(false);
  }
}

void GameMenuFriend::onShowChat(const std::string& name, std::string text) {
  if (!isButtonVisible()) return;
  bubble_->popChatInfo(std::move(text));
  name_->stopActions();
  // The colon is added after the cut, so it stands even behind a shortened name.
  name_->setText(name.empty() ? "" : util::fitName(name, SPEAKER_WIDTH, SPEAKER_SIZE) + ":");
  const float speed = bubble_->getSpeed();
  // Position and opacity are set afresh each time, because a phrase that interrupts another finds
  // the name halfway through its animation.
  place(name_).at(nameSpot_ - Point(0, 12 * device().scaleY)).opacity(0).visible(true);
  // The speed multiplies durations, so a larger value is slower. At 1 the name rises and fades in
  // for 0.2 seconds, stays for 2 and fades out in 0.1.
  name_->run(act::sequence(act::spawn(act::fadeIn(0.2f * speed), act::moveTo(0.2f * speed, nameSpot_)),
                           act::delay(2 * speed), act::fadeOut(0.1f * speed), act::hide()));
}

std::vector<FriendInfo> GameMenuFriend::getFriendInfo() {
  std::vector<std::uint64_t> users = models().getTableModel()->getUsers();
  // Sorts a local copy, so the model keeps its order and the heads keep theirs from one rebuild to
  // the next.
  std::ranges::sort(users);
  std::vector<FriendInfo> friends;
  for (const std::uint64_t id : users) {
    const ZZDISPLAYEDINFO shown = models().getUserModel()->getDisplayedInfo(id);
    // A player whose name is empty appears under the digits of the id.
    friends.push_back({.name = shown.name.empty() ? fmt::format("{}", id) : shown.name,
                       .userId = id,
                       .face = shown.face,
                       .headFrame = shown.frame,
                       .avatar = shown.avatar,
                       .avatarUrl = shown.avatarurl});
  }
  return friends;
}
