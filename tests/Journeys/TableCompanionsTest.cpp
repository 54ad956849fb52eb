// What every table has, by taps at the private table: the settings from the corner menu, the rules from the rule
// banner, the quick purchase of beans and the members-only prompt.
#include "Features/Hall/Help/PlayIntroductionLayer.h"
#include "Features/Hall/Settings/SettingLayer.h"
#include "Features/Privy/Table/PrivyGameLayer.h"
#include "Features/Store/Membership/VipEnterance.h"
#include "Features/Store/Purchase/MoneyNotEnough.h"
#include "Journeys/OnlineJourney.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/PrivyEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Support/EventLog.h"

namespace {

/// The members-only prompt's title.
constexpr char MEMBERS_ONLY[] = "购买提示";

class TableCompanions : public OnlineJourney {
 protected:
  void createRoom() {
    launchLoggedIn();
    dispatchEvent(EVT_PRIVY_CREATE,
                  ZZPRIVYGAME{.createnick = "柚子同学", .playtype = 2, .btmoney = 500, .main5river = 1});
    until([this] { return top<PrivyGameLayer>() != nullptr; }, "the private table");
    untilGone("bg/bg_prompt.png");  // the room's number, shown on coming in for a moment
  }
};

TEST_F(TableCompanions, AtThePrivateTableTheSettingsTheRulesTheTopUpAndTheMembersPromptOpen) {
  createRoom();
  tapWhenThere("game/btn_game_help.png");
  until([this] { return top<PlayIntroductionLayer>() != nullptr; }, "the rules");
  back();
  until([this] { return top<PlayIntroductionLayer>() == nullptr; }, "the rules closed");

  tap("common/btn_cross.png");
  tapWhenThere("common/btn_icon_set_new.png");
  until([this] { return top<SettingLayer>() != nullptr; }, "the settings");
  EXPECT_EQ(top<SettingLayer>()->type(), SettingLayer::SHOWTYPE::Table);
  back();
  until([this] { return top<SettingLayer>() == nullptr; }, "the settings closed");

  // The shop, asked for at a table, offers the quick purchase of beans there.
  dispatchEvent(NTF_OPEN_SHOP_WINDOW, ShopWindow{.tab = SHOP_TYPE::Beans});
  until([this] { return top<MoneyNotEnoughDialog>() != nullptr; }, "the quick purchase");
  back();
  until([this] { return top<MoneyNotEnoughDialog>() == nullptr; }, "the quick purchase closed");

  support::EventLog purchase;
  purchase.watchData(NTF_SHOW_BUY_VIP, [](const auto& offer) { return offer.propId; });
  openWindow(OpenVipMediator::NAME);
  until(MEMBERS_ONLY);
  EXPECT_TRUE(shows("此功能为会员专享功能，用来帮助你记忆对手的"));
  tap("开通会员");
  untilGone(MEMBERS_ONLY);
  EXPECT_EQ(purchase.take(), std::vector<std::string>{"NTF_SHOW_BUY_VIP 3001"}) << "the month's membership";
}

}  // namespace
