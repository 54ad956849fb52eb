/*
 * Builds the player's strip once, then keeps it in step with the user and VIP models through two
 * events while it is on screen. A change of the player's info refreshes picture, nameplate and
 * name, while a change of money goes straight to the beans panel. The layout flows from left to
 * right: the name's width sets its ground, and the ground's right edge places the beans.
 */
#include "Features/Hall/Home/UserInfoPanel.h"

#include "Core/Bridge/Analytics.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/PropIds.h"
#include "UI/Numbers/CurrencyPanel.h"
#include "UI/OnlineOnly.h"
#include "UI/Players/Head.h"
#include "UI/Players/HeadFrame.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

constexpr int REPORT_USER_CENTER = 2001;
constexpr int NAME_SIZE = 26;
constexpr float SHORT_NAME_WIDTH = 120;
constexpr int LONGEST_NAME_WIDTH = 130;

// The analytics event counts every tap, the usage report just those that get past the login check.
void openUserCenter() {
  playClick();
  umeng::MobClickCpp::event("hall_user_center");
  if (!requireLogin()) return;
  reportAction(REPORT_USER_CENTER);
  dispatchEvent(NTF_SHOW_USERCENTER);
}

void buyBeans() {
  if (requireLogin()) openShop(SHOP_TYPE::Beans);
}

}  // namespace

// All parts must exist before the first update, because updateName() also moves the beans. The
// ground starts at 84 - 59 = 25, behind the picture's span, and the name at 25 + 70 = 95, clear of
// the picture's right edge at 84.
UserInfoPanel::UserInfoPanel() : Node({device().width, HEAD_SIZE.height}) {
  nameGround_ = place(create<NineSlice>("home/bg_hall_username.png"))
                    .anchor(Anchor::Left)
                    .at(HEAD_SIZE.width - 59, HEAD_SIZE.height / 2 + 7)
                    .in(this);
  name_ = place(create<Nickname>("", Nickname::Type::Colored, NAME_SIZE))
              .anchor(Anchor::Left)
              .at(70, nameGround_->height() / 2)
              .in(nameGround_);
  addFace();
  addBeans();
  if (models().getRemoteModel()->isOnline()) {
    onUpdateUserInfo();
  } else {
    // Offline the picture stays as it was created; nameplate and name are still filled from the
    // models.
    updateNameplate();
    updateName();
  }
}

void UserInfoPanel::addFace() {
  face_ = place(group(HEAD_SIZE)).in(this);
  head_ = place(create<Head>(HEAD_SIZE, HEAD_STYLE::HallRound)).centeredIn(face_);
  place(create<HeadFrame>(models().getUserModel()->getLocalStarType(), HEAD_SIZE))
      .scale(0.94)
      .centeredIn(face_, {0, 10});
  nameplate_ = place(create<VIPNameplateNode>())
                   .anchor(Anchor::TopRight)
                   .scale(0.75)
                   .at(HEAD_SIZE.width, HEAD_SIZE.height)
                   .in(face_);
  place(create<MenuItem>(HEAD_SIZE, openUserCenter)).at(HEAD_SIZE.center()).inMenuOf(face_);
}

void UserInfoPanel::addBeans() {
  const CurrencyPanel::Options options{.width = 216,
                                       .onCharge = buyBeans,
                                       .labelX = 10,
                                       .iconX = 5,
                                       .look = CurrencyPanel::CURRENCYTYPE::Plain,
                                       .offsetY = 2};
  beans_ = place(create<CurrencyPanel>(options)).anchor(Anchor::Left).in(this);
}

void UserInfoPanel::onEnter() {
  addEventListener(NTF_MY_INFO_UPDATE, &UserInfoPanel::onUpdateUserInfo);
  // The event brings the amount itself. It is raised to at least zero before the cast, as
  // converting a negative double to an unsigned type is undefined: -5 shows as 0.
  addEventListener(NTF_MY_MONEY_CHANGE_CLIENT,
                   [this](double beans) { beans_->updateView(static_cast<std::uint64_t>(std::max(0.0, beans))); });
}

void UserInfoPanel::onUpdateUserInfo() {
  const ZZDISPLAYEDINFO me = models().getUserModel()->getMyDisplayedInfo();
  head_->updateAvatar(me.avatar, me.avatarurl);
  updateNameplate();
  updateName();
}

void UserInfoPanel::updateNameplate() {
  const VIPModel* vip = models().getVIPModel();
  nameplate_->updateNameplateFrame(vip->getMyVIPType(), vip->getMyVIPLevel(), vip->getYearVIPStatus(),
                                   vip->isPrivilegeIdValid(PrivilegeId::Nameplate));
  nameplate_->setNameplateView("", NAME_SIZE);
}

void UserInfoPanel::updateName() {
  name_->updateAll(models().getUserModel()->getMyDisplayedInfo().name, Nickname::Type::Colored,
                   models().getVIPModel()->getVIPNickColor());
  // The length must be set before the box is measured below. A name 100 wide counts as 120, so the
  // ground is 120 + 85 = 205 wide, ends at 25 + 205 = 230, and the beans start at 241.
  name_->setNameLength(LONGEST_NAME_WIDTH);
  nameGround_->setSize(std::max(SHORT_NAME_WIDTH, name_->box().width) + 85, nameGround_->height());
  beans_->setPosition(nameGround_->box().right() + 11, nameGround_->y() - 2.6f);
}
