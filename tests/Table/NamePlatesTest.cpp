// Players' names at the table and on its results, on each shape of screen: whole where they fit, else cut to their
// place with the mark, by one rule.
#include "Core/AppView.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Features/Novice/Table/GreenHandResultLayer.h"
#include "Models/AppModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Views.h"
#include "Support/Harness/GameTest.h"
#include "Support/TableModes.h"
#include "Table/Results/OnlineResultLayer.h"
#include "Table/Results/SampleResult.h"
#include "Table/Widgets/Seat/Role.h"
#include "UI/Players/Nickname.h"

namespace {

using namespace engine;

/// The own name, the computer's names that differ only after their first digits, and a long mixed one.
constexpr const char* NAMES[SEAT_COUNT] = {"柚子同学", "玩家31391242", "玩家21391242", "Lucky柚子2024同学们"};

class NamePlates : public support::GameTest, public testing::WithParamInterface<Size> {
 protected:
  void SetUp() override {
    launchToHome({.size = GetParam()});
    AppView::getInstance()->removeAllMediators();
    place(sprite("game/bg_game_common.jpg")).scale(device().scaleX, device().scaleY).centeredIn(director().scene());
    result_ = sample::result(true);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
      models().getUserModel()->updateNickName(result_.items[seat].userId, NAMES[seat]);
      result_.items[seat].userName = NAMES[seat];
    }
  }

  /// What is shown of each name: the name itself, or a beginning of it with the mark. Gives the texts shown.
  std::vector<std::string> shownNames() const {
    std::vector<std::string> shown;
    for (const support::Sight& sight : list()) {
      if (!sight.isText) continue;
      for (const std::string name : NAMES) {
        const std::string_view text = sight.name;
        const bool cut = text.ends_with(util::CUT_MARK) &&
                         name.starts_with(text.substr(0, text.size() - std::string_view(util::CUT_MARK).size()));
        if (text == name || (cut && text.size() > std::string_view(util::CUT_MARK).size())) shown.push_back(sight.name);
      }
    }
    return shown;
  }

  ZZGAMERESULT result_;
};

TEST_P(NamePlates, SeatsShowTheNamesWholeWhereTheyFitAndCutWithinTheirBoxElsewhere) {
  sample::enterRoom({});
  std::vector<Role*> seats;
  for (ViewSeat seat : VIEW_SEATS) {
    auto role = create<Role>(support::tableModeOf(ROOMTYPE::Online), seat);
    role->setScale(fitScale());
    seats.push_back(place(role).in(director().scene()));
    role->setUserId(result_.items[realSeatOf(seat, 0)].userId);
  }
  wait(0.5);
  gallery("names_seats");
  for (Role* seat : seats) {
    const Nickname* name = seat->getNickname();
    const std::string whole = models().getUserModel()->getDisplayedInfo(seat->userId()).name;
    // Cut or whole, the name stays within the seat's box.
    EXPECT_EQ(name->text(), util::fitName(whole, Role::NAME_WIDTH, name->fontSize())) << whole;
    EXPECT_LE(name->width(), Role::BOX_WIDTH - 4) << whole;
  }
  EXPECT_EQ(seats[0]->getNickname()->text(), "柚子同学") << "a name that fits is never cut";
  // Two of the computer's names stay apart by their digits.
  EXPECT_NE(seats[1]->getNickname()->text(), seats[2]->getNickname()->text());
}

TEST_P(NamePlates, ResultsShowEachNameWholeOrCutByTheOneRule) {
  sample::enterRoom({});
  director().scene()->add(
      create<OnlineResultLayer>(support::tableModeOf(ROOMTYPE::Online), result_, ResultLayer::SHOWTYPE::Live));
  wait(4.5);
  gallery("names_result_online");
  EXPECT_EQ(shownNames().size(), SEAT_COUNT);
  EXPECT_TRUE(shows("柚子同学")) << "a name that fits is never cut";
  EXPECT_TRUE(shows("玩家21391242")) << "a long name takes the room that no marks take before it";
  const auto own = find("柚子同学"), partner = find("玩家21391242");
  ASSERT_TRUE(own && partner);
  EXPECT_NEAR(own->box.x, partner->box.x, 1) << "the own team's names begin at one place";

  top<ResultLayer>()->remove();
  models().setRoomType(ROOMTYPE::GreenHand);
  models().setPlayType(PLAYTYPE::Classic);
  director().scene()->add(
      create<GreenHandResultLayer>(support::tableModeOf(ROOMTYPE::GreenHand), result_, ResultLayer::SHOWTYPE::Live));
  wait(4.5);
  gallery("names_result_novice");
  EXPECT_EQ(shownNames().size(), SEAT_COUNT);
  EXPECT_TRUE(shows("玩家21391242"));
}

INSTANTIATE_TEST_SUITE_P(Screens, NamePlates, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
