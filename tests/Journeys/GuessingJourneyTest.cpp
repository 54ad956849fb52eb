// The card guessing at an online table, by taps against the stand-in servers: a guess bought with bean tickets,
// judged on the next deal, and a big win shown off.
#include <gmock/gmock.h>

#include <filesystem>

#include "Core/View/WindowUtil.h"
#include "Features/SideGames/Guessing/GuessCardAward.h"
#include "Features/SideGames/Guessing/GuessCardsLayer.h"
#include "Features/Store/Purchase/PropShowDialog.h"
#include "Journeys/OnlineJourney.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/SideGames/GuessCardsModel.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Widgets/Menu.h"
#include "Records/Events/SideGameEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"

namespace {

constexpr char MORE[] = "button/btn_more_btn.png", GUESS[] = "button/btn_guess.png";

class Guessing : public OnlineJourney {
 protected:
  void giveTickets(int count) {
    account.change([count](support::Person& player) { player.hold(PropId::BeanTicket).num = count; });
    PropsModel& props = *models().getPropsModel();
    props.increasePropNum(PropId::BeanTicket, count - props.getPropNum(PropId::BeanTicket));
  }
  int tickets() const { return models().getPropsModel()->getPropNum(PropId::BeanTicket); }
  void openStrip() {
    tap(MORE);
    wait(0.5);
    tap(GUESS);
    wait(0.5);
  }
  /// Picks a choice of the drop-down list that the button opens.
  void choose(const char* button, const std::string& choice) {
    tap(button);
    wait(0.4);
    tap(choice);
    wait(0.4);
  }
  GuessCardsLayer* strip() const { return GuessCardsLayer::getInstance(); }
  /// Turns to the kind of the name, which multiplies by `mul`.
  void offerKind(int mul) {
    for (int tries = 0; tries < 4 && strip()->offer().mul != mul; ++tries) {
      tap("guesscards/btn_guess_change.png");
      wait(0.2);
    }
    ASSERT_EQ(strip()->offer().mul, mul);
  }
};

TEST_F(Guessing, AGuessIsBoughtWithTicketsJudgedOnTheNextDealAndABigWinIsShownOff) {
  sitDown(CLASSIC);
  giveTickets(1200);
  tap("准 备");
  player->playUntil([&] { return gameServer.hand().turn != TOKEN_TYPE::None; }, "the deal");
  until([] { return models().getGuessCardsModel()->getGuessInfo(1).type == 1; }, "the kinds on offer");
  openStrip();
  ASSERT_TRUE(strip()->isOpen());
  gallery("guess_strip");
  EXPECT_TRUE(shows("下局"));
  EXPECT_TRUE(shows("1,200") || shows("1200")) << "the tickets";
  tap("match/bg_match_help.png");
  wait(0.5);
  gallery("guess_help");
  EXPECT_TRUE(shows("3.本局买入，下局发牌后开奖，中奖后将获得游戏豆。"));
  tap(device().center);
  wait(0.3);
  ASSERT_TRUE(strip()->isOpen()) << "the tap that closes the help leaves the strip";

  // Three hands at 500 are more than the tickets.
  offerKind(500);
  tap("猜1局");
  wait(0.4);
  gallery("guess_games_open");
  tap("猜3局");
  wait(0.4);
  EXPECT_EQ(strip()->gamesCount(), 3);
  tap("guesscards/btn_guess_input.png");
  wait(0.4);
  gallery("guess_stakes_open");
  tap("500");
  wait(0.4);
  EXPECT_TRUE(shows("还差300豆票"));
  EXPECT_TRUE(shows("立即补充"));
  gallery("guess_tip_line");
  EXPECT_EQ(strip()->gamesCount(), 3);
  EXPECT_TRUE(gameServer.requests(MsgId::REQGuessCards).empty()) << "nothing is sent without the tickets";
  // Topping up offers the bean tickets for sale.
  tap("立即补充");
  until([this] { return top<PropShowDialog>() != nullptr; }, "the bean tickets' purchase");
  wait(0.5);
  gallery("guess_top_up");
  EXPECT_TRUE(shows("100豆票"));
  EXPECT_FALSE(shows("还差300豆票")) << "the tip line goes";
  back();
  until([this] { return top<PropShowDialog>() == nullptr; }, "the purchase to close");

  // One hand at 1000 is bought, and judged a hit on the next deal: 1000 x 500 is a big win.
  choose("猜3局", "猜1局");
  gameServer.options.guessHits = {true};
  tap("guesscards/btn_guess_input.png");
  wait(0.4);
  tap("1000");
  until("猜手牌投入成功，下局发牌生效");
  EXPECT_EQ(tickets(), 200);
  EXPECT_FALSE(strip()->isOpen());
  openStrip();
  EXPECT_TRUE(shows("已投入")) << "the guess in play, not another offer";
  gallery("guess_pending");

  player->playHand();
  until("继 续");
  wait(2);
  tap("继 续");
  player->playUntil([&] { return models().getGuessCardsModel()->getGuessResult().won; }, "the judged deal");
  player->playHand();
  until("继 续");
  wait(2);
  ASSERT_TRUE(models().getGuessCardsModel()->showShare());
  // The win waits at the result, whose glows fly to the entry of the guessing; the entry opens the big win.
  gallery("guess_win_glow");
  dispatchEvent(NTF_GUESS_CARDS_BEGIN);
  until([this] { return top<GuessCardAward>() != nullptr; }, "the big win");
  wait(1);
  gallery("guess_big_win");
  EXPECT_TRUE(shows("猜中手牌"));
  EXPECT_TRUE(shows("50万") || shows("500000")) << "1000 x 500";
  tap("截图保存");
  until(
      [] {
        std::error_code none;
        return std::filesystem::exists(engine::files().dataFolder() / "pictures", none) &&
               !std::filesystem::is_empty(engine::files().dataFolder() / "pictures", none);
      },
      "the picture kept");
  const auto kept = std::filesystem::directory_iterator(engine::files().dataFolder() / "pictures")->path();
  const auto picture =
      engine::Image::decode(engine::files().read(kept.string()).value_or(""), engine::Image::LONGEST_SIDE);
  ASSERT_TRUE(picture) << kept;
  EXPECT_EQ(picture->width, static_cast<int>(engine::director().surfaceSize().width));
}

TEST_F(Guessing, EachRefusalOfTheServerIsToldAndTakesNoTickets) {
  sitDown(CLASSIC);
  giveTickets(5000);
  tap("准 备");
  player->playUntil([&] { return gameServer.hand().turn != TOKEN_TYPE::None; }, "the deal");
  until([] { return models().getGuessCardsModel()->getGuessInfo(1).type == 1; }, "the kinds on offer");
  const std::pair<int, const char*> refusals[] = {{1, "刚才投入失败，重新投入吧。"},
                                                  {3, "投入失败，服务不可用！"},
                                                  {4, "每局手牌只能猜一次，刚才猜过就不能再猜咯。"}};
  for (auto [answer, told] : refusals) {
    gameServer.options.guessAnswer = answer;
    // Opened afresh, it offers a kind again.
    if (strip()->isOpen()) openStrip();
    openStrip();
    tap("guesscards/btn_guess_input.png");
    wait(0.4);
    tap("100");
    until(told);
    EXPECT_EQ(tickets(), 5000) << answer;
    wait(3.5);
  }
}

}  // namespace
