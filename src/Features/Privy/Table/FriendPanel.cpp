#include "Features/Privy/Table/FriendPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Models/UserShowInfoModel.h"
#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/Menu.h"
#include "Records/Events/ModelEvents.h"
#include "Records/Events/PrivyEvents.h"
#include "Records/Events/SeatEvents.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Players/Head.h"
#include "UI/Players/HeadFrame.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

constexpr float WIDTH = 587, ONE_ROW = 153, TWO_ROWS = 300;
constexpr std::size_t PER_ROW = 4;
constexpr float HEAD_WIDTH = 82;
constexpr float SHOW_SECONDS = 0.1f;
constexpr int BACKGROUND = 100;

}  // namespace

FriendPanel::FriendPanel() : inner_(place(group()).hidden().in(this)) {
  listenToTouches(
      {.began = [this](const Touch&) { return getViewVisibel(); }, .ended = [this](const Touch&) { setBgVisible(); }});
}

bool FriendPanel::getViewVisibel() const { return inner_->isVisible(); }

void FriendPanel::updataFriendInfo(const std::vector<FriendInfo>& friends) {
  inner_->removeChildren();
  if (friends.empty()) return;
  const float height = friends.size() > PER_ROW ? TWO_ROWS : ONE_ROW;
  Node* background = place(nineSlice("bg/bg_mutiple_info.png", {WIDTH, height}, {13.5f, 13, 1, 1}))
                         .anchor({(WIDTH - 66) / WIDTH, 1})
                         .at(WIDTH - 66, height)
                         .tag(BACKGROUND)
                         .in(inner_);
  inner_->setSize({WIDTH, height});
  setSize({WIDTH, height});
  place(sprite("icon/icon_multiple_info_triangel.png")).flippedY().anchor(Anchor::Bottom).at(512, height).in(inner_);
  Menu* heads = place(menu()).in(background);
  const UserShowInfoModel* shows = models().getUserShowInfoModel();
  for (std::size_t i = 0; i < friends.size(); ++i) {
    const FriendInfo& player = friends[i];
    const bool firstRow = i < PER_ROW;
    const Point at{81.5f + 142 * static_cast<float>(i % PER_ROW),
                   friends.size() > PER_ROW ? (firstRow ? 239.f : 97.f) : 95.f};
    RefPtr<Head> head = create<Head>(HEAD_STYLE::Framed);
    head->updateAvatar(player.avatar, player.avatarUrl);
    if (firstRow) place(create<HeadFrame>(player.headFrame, head->size())).scale(0.96f).in(head);
    place(create<TintButton>(head, [this, id = player.userId] { onHeadClick(id); }))
        .scale(HEAD_WIDTH / head->width())
        .at(at)
        .in(heads);
    auto* name =
        place(create<Nickname>(player.name, Nickname::Type::Colored, 25, shows->getUserNickColor(player.userId)))
            .at(at.x, at.y - 72)
            .in(background);
    name->setNameLength(120);
  }
}

void FriendPanel::setBgVisible() {
  Node* background = inner_->childWithTag(BACKGROUND);
  if (!background) return;
  if (getViewVisibel()) {
    background->run(act::sequence(act::scaleTo(SHOW_SECONDS, 0), act::call([this] { inner_->setVisible(false); })));
  } else {
    inner_->setVisible(true);
    background->setScale(0);
    background->run(act::scaleTo(SHOW_SECONDS, 1));
  }
}

void FriendPanel::onHeadClick(std::uint64_t userId) {
  setBgVisible();
  dispatchEvent(VIEW_USERINFO, ZZDETAILINFO{.info = models().getUserModel()->getDisplayedInfo(userId),
                                            .seatId = ZZDETAILINFO::Unseated,
                                            .waiting = true,
                                            .noInteraction = true});
}

GameMenuFriend::GameMenuFriend() {
  auto* button = place(LabelButton::createClickedGrayButton("game/btn_friend.png", [this] {
                   panel_->updataFriendInfo(getFriendInfo());
                   panel_->setBgVisible();
                 })).inMenuOf(this);
  count_ = place(label("0", 20)).at(button->width() / 2 - 6, button->height() / 2 - 6).in(button);
  panel_ = place(create<FriendPanel>()).anchor(Anchor::TopRight).at(24, -button->height() / 2).in(this);
  refresh();
}

void GameMenuFriend::onEnter() {
  addEventListener(NTF_SEAT_CHANGE, &GameMenuFriend::refresh);
  addEventListener(NTF_BTN_FRIEND_VISIBLE, [this](bool visible) { setVisible(visible); });
}

void GameMenuFriend::refresh() {
  const std::vector<FriendInfo> friends = getFriendInfo();
  count_->setText(std::to_string(friends.size()));
  panel_->updataFriendInfo(friends);
}

std::vector<FriendInfo> GameMenuFriend::getFriendInfo() {
  std::vector<std::uint64_t> users = models().getTableModel()->getUsers();
  std::ranges::sort(users);
  std::vector<FriendInfo> friends;
  for (const std::uint64_t id : users) {
    const ZZDISPLAYEDINFO shown = models().getUserModel()->getDisplayedInfo(id);
    friends.push_back({.name = shown.name.empty() ? fmt::format("{}", id) : shown.name,
                       .userId = id,
                       .face = shown.face,
                       .headFrame = shown.frame,
                       .avatar = shown.avatar,
                       .avatarUrl = shown.avatarurl});
  }
  return friends;
}
