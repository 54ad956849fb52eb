/*
 * Drives the offline, online, novice and replay result layers through their buttons, sounds, bars,
 * levels and marks. A test sets the models and the hand, opens a sample result, lets time pass,
 * then reads what is in sight and which events were sent. ResultTest holds the shared opening and
 * recording; its subclasses prepare their kind of room. Scores and experience are set to the total
 * after the hand, so the layer's starting point is that total less the hand's gain. Opening clears
 * the recorded sounds, while events gather until they are taken.
 */
#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "Features/Novice/Table/GreenHandResultLayer.h"
#include "Features/Replay/Result/VideoResultLayer.h"
#include "Models/AppModel.h"
#include "Models/Novice/GreenHandModel.h"
#include "Models/OnlineParams.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Audio/Audio.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Records/Events/ResultEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/PropIds.h"
#include "Table/Results/OfflineResultLayer.h"
#include "Table/Results/OnlineResultLayer.h"
#include "Table/Results/ResultTeams.h"
#include "Table/Results/ResultTips.h"
#include "Table/Results/SampleResult.h"
#include "Table/Widgets/ClothTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ResultLayer::SHOWTYPE;

// The progress bar's width when full. Other widths are shares of it: 20 points of a degree of 40
// give 109.
constexpr float FULL_BAR = 218;
// The total at which the top degree begins; one point less still belongs to the degree below.
constexpr std::int64_t TOP_DEGREE = 2'700'000;
constexpr char BANKER_MARK[] = "game/icon_banker.png", MEDAL[] = "game/icon_level_up.png";

// The common ground for layers that take a show type. View is the layer under test, and open works
// out which arguments its constructor wants.
template <class View>
class ResultTest : public ClothTest {
 protected:
  ResultTest() {
    // The number returned here becomes the text after the event's name, so button 8 is recorded as
    // "VIEW_GAME_MENU 8".
    events.watchData(VIEW_GAME_MENU, [](BUTTON_TYPE button) { return static_cast<int>(button); });
    events.watch(NTF_TASK_FINISH);
    engine::audio().observeEffects([this](std::string_view sound) { sounds.emplace_back(sound); });
  }

  /// In place of the one before.
  void open(const ZZGAMERESULT& result, ResultLayer::SHOWTYPE showType = Live) {
    if (auto* old = top<ResultLayer>()) old->remove();
    // Cleared before the new layer appears, so the list holds only what this opening plays and not
    // the last one's clicks.
    sounds.clear();
    // Asks the compiler which constructor View has. The branch that doesn't fit is discarded, so
    // one helper serves both kinds of layer. The mode follows the current room type, which has to
    // be set first.
    if constexpr (std::is_constructible_v<View, TableMode, ZZGAMERESULT, ResultLayer::SHOWTYPE>) {
      show<View>(support::tableModeOf(models().getRoomType()), result, showType);
    } else {
      show<View>(result, showType);
    }
    // One frame passes, so what a test reads right after open is already one frame into the
    // animation.
    step();
  }

  // A picture that isn't in sight makes value() throw, which fails the test here instead of
  // reading a missing node.
  float widthOf(std::string_view picture) const { return find(picture).value().node->width(); }
  engine::Point placeOf(std::string_view picture) const { return find(picture).value().node->position(); }

  std::vector<std::string> sounds;
};

class OfflineResult : public ResultTest<OfflineResultLayer> {
 protected:
  float bar() const { return widthOf("sign/bg_sign_progress_bar.png"); }
};

// The lost sample is played at 5 against 9 and leaves the others at 10 with the bank. The mark is
// therefore read before and after its move, and 9 must be gone as well as 10 present.
TEST_F(OfflineResult, AfterTheBannerTheBankMovesOnAndTheNewBankersLevelCountsUp) {
  open(sample::result(false));
  EXPECT_THAT(sounds, ElementsAre("music/sfx_lose.mp3"));
  // The buttons wait for the banner, so at first there is nothing to proceed with.
  EXPECT_FALSE(shows("继续"));
  EXPECT_EQ(placeOf(BANKER_MARK), engine::Point(234, 306));
  until("继续", 3);
  wait(3.5);
  EXPECT_EQ(placeOf(BANKER_MARK), engine::Point(389, 254));
  EXPECT_EQ(countShown("5"), 1);
  EXPECT_EQ(countShown("9"), 0);
  EXPECT_EQ(countShown("10"), 1);

  // A tap only sends its event and leaves the layer standing, so the later taps still find their
  // buttons. The back key sends the same number as the arrow, hence 10 twice.
  tap("继续");
  EXPECT_EQ(sounds.back(), "music/sfx_game_click.mp3");
  tap("button/btn_go_online_game.png");
  tap("button/btn_arrow_back_yellow.png");
  back();
  EXPECT_THAT(events.take(),
              ElementsAre("VIEW_GAME_MENU 8", "VIEW_GAME_MENU 36", "VIEW_GAME_MENU 10", "VIEW_GAME_MENU 10"));
}

TEST_F(OfflineResult, ACountPastTheAceWrapsWithoutNamingAJoker) {
  ZZGAMERESULT result = sample::result(true);
  result.playedBankerFace = FACE_K;
  result.bankerFace = FACE_3;
  open(result);
  // The node is looked up once and kept, since a search for "K" would fail as soon as the count
  // moves on.
  const engine::Node* face = find("K").value().node;
  std::vector<std::string> shown{"K"};
  until([&] {
    // A text is noted only when it changes, so the frames during which a level stands still add
    // nothing. The list is then the count itself, in order.
    if (face->shownText() != shown.back()) shown.push_back(face->shownText());
    return shown.back() == "3";
  });
  EXPECT_THAT(shown, ElementsAre("K", "A", "2", "3"));
}

// A spoilt start of the hand names no level that it was played at: the result shows the levels it left.
TEST_F(OfflineResult, AHandWhoseStartNamedNoLevelsShowsTheLevelsThatItLeft) {
  ZZGAMERESULT result = sample::result(false);
  result.playedBankerFace = result.playedOtherFace = FACE_NONE;
  open(result);
  until("继续", 3);
  wait(3.5);
  EXPECT_EQ(countShown("5"), 1);
  EXPECT_EQ(countShown("10"), 1);
}

TEST_F(OfflineResult, ThePointsInDetailSlideOutAndBack) {
  // Opened again, the layer skips the banner, so the figures can be read at once.
  open(sample::result(false), Reopened);
  for (auto figure : {"85分", "+10分", "20分", "x2"}) EXPECT_EQ(countShown(figure), 1) << figure;
  // The panel's resting height is kept as the measure for both ways: it must drop by more than 60
  // and come back to the same place.
  const float folded = placeOf("game/bg_gray_rect.png").y;
  tap("game/btn_yellow_arrow.png");
  wait(0.3);
  EXPECT_LT(placeOf("game/bg_gray_rect.png").y, folded - 60);
  // A tap on the unfolded text folds the panel too, not only one on the arrow.
  tap("甩牌罚分");
  wait(0.3);
  EXPECT_NEAR(placeOf("game/bg_gray_rect.png").y, folded, 0.01);
}

TEST_F(OfflineResult, AFinishedRoundBringsOneTipAndNoBanner) {
  ZZGAMERESULT result = sample::result(true);
  // No next banker stands for a finished round; the mark is then absent for the whole test.
  result.nextBankerSeat = NO_SEAT;
  result.roundRecord = {.roundComplete = 2, .roundLose = 2, .roundWin = 3, .isNewBest = true};
  sample::setExperience(30);
  open(result);
  EXPECT_THAT(sounds, ElementsAre("music/sfx_game_round.mp3"));
  EXPECT_TRUE(shows("这次共玩了5局（3胜2负）"));
  // In the live showing the mark for a new best comes a moment after the tip. The reopened one
  // below has it from the first frame, and without a sound.
  EXPECT_FALSE(shows("game/icon_fastest.png"));
  until("game/icon_fastest.png", 1);
  EXPECT_FALSE(shows(BANKER_MARK));
  tap("继续");
  // This tap takes away the tip alone: no menu event goes out, so the player isn't moved on by it.
  EXPECT_THAT(all<GameRoundLayer>(), IsEmpty());
  EXPECT_THAT(events.take(), IsEmpty());

  open(result, Reopened);
  EXPECT_THAT(sounds, IsEmpty());
  EXPECT_TRUE(shows("game/icon_fastest.png"));
}

TEST_F(OfflineResult, ARiseInDegreeFillsTheBarShowsTheMedalAndStartsAgain) {
  const ZZGAMERESULT result = sample::result(true);
  sample::setExperience(12);  // The second degree runs from 10 to 50.
  open(result);
  // The hand brought 6, so the sweep starts at 6 of the first degree's 10 and passes its end,
  // which brings the medal.
  until(MEDAL, 1);
  EXPECT_EQ(sounds.back(), "music/sfx_level_up.mp3");
  EXPECT_EQ(countShown("2"), 1);
  untilGone(MEDAL, 4);
  // The new degree holds 2 of 40 points, which would be 10.9 wide; the bar doesn't go below 30.
  EXPECT_EQ(bar(), 30);
  // Offline the end of the sweep isn't announced, while the online layer sends NTF_TASK_FINISH.
  EXPECT_THAT(events.take(), IsEmpty());
}

TEST_F(OfflineResult, TheTopDegreeHasAFullBarAndAnEmptyRecordReadsAsZeros) {
  const ZZGAMERESULT result = sample::result(true);
  // There is no next degree to measure against, so the bar stays full both live and reopened.
  sample::setExperience(TOP_DEGREE + 100);
  for (auto showType : {Live, Reopened}) {
    open(result, showType);
    wait(1.5);
    EXPECT_EQ(bar(), FULL_BAR);
  }
  // A record of defaults gives a plain zero without a sign.
  open({}, Reopened);
  EXPECT_TRUE(shows("经验0"));
}

class OnlineResult : public ResultTest<OnlineResultLayer> {
 protected:
  // Each test starts in a room with default fields; one that needs another room enters it again
  // before opening.
  OnlineResult() { sample::enterRoom({}); }

  float bar() const { return widthOf("icon/icon_result_yellow_bar.png"); }
  void toggleDetail() { tap("icon/icon_yellow_arrow_detail.png"); }
};

TEST_F(OnlineResult, TheButtonsOfferedFollowTheRoomAndTheRun) {
  const struct {
    PKROOM room;
    ROOMTYPE type;
    // Also picks the show type below: 1 opens the result as Intermediate, 0 as Reopened.
    int temporary;
    std::vector<std::string> offered;
  } cases[] = {{{}, ROOMTYPE::Online, 0, {"继 续", "换 桌", "房费"}},
               {{.dynamic_score = true}, ROOMTYPE::Online, 0, {"继 续", "重新匹配", "房费"}},
               {{}, ROOMTYPE::Privy, 0, {"继 续", "房费", "房间号："}},
               {{.costmode = 1}, ROOMTYPE::Privy, 0, {"继 续", "房间号："}},
               {{.onebyone = true}, ROOMTYPE::Online, 1, {"房费"}}};
  for (const auto& [room, type, temporary, offered] : cases) {
    sample::enterRoom(room, type);
    ZZGAMERESULT result = sample::result(true);
    result.temporary = temporary;
    open(result, temporary ? Intermediate : Reopened);
    std::vector<std::string> found;
    // The found texts are gathered in this order, so the offered lists above must keep to it for
    // the comparison to hold.
    for (auto text : {"继 续", "换 桌", "重新匹配", "房费", "房间号："})
      if (shows(text)) found.push_back(text);
    EXPECT_EQ(found, offered);
    // A room with costmode 1 shows neither a fee nor winnings in beans.
    EXPECT_EQ(shows("+2400"), room.costmode == 0);
    EXPECT_THAT(sounds, IsEmpty());
  }
}

TEST_F(OnlineResult, ItsButtonsAskForATableAShareAMembershipAndTheSideGames) {
  onlineParams().onCheckVarsFinish(true, {{"show_small_game", "1"}});
  models().getUserModel()->setMyCardAge(9);
  models().getAttachedGameModel()->setAttachedGameConfig({{.id = 1}});
  models().getVIPModel()->setVIPConfigInfo({.isindays = true});
  events.watchData(VIEW_OPTION, [](OPTION_TYPE option) { return static_cast<int>(option); });
  // The handler runs while the event is being sent, so it sees the screen as the picture would
  // catch it. The answer "bare" proves that the buttons were hidden by then.
  events.watchData(VIEW_SCREENSHOT_SHARE,
                   [this](const ScreenshotShare&) { return shows("继续") ? "buttons" : "bare"; });
  events.watchData(NTF_SHOW_BUY_VIP, [](const PropOffer& order) { return order.propId; });
  events.watch(EVT_LEAVE_GAME);
  open(sample::result(true));
  wait(3);
  EXPECT_TRUE(shows("豆，会员免房费"));
  for (auto button : {"换桌", "game/btn_show_off.png", "vip/icon_dredge_vip_horizontal.png", "继续"}) tap(button);
  // Tapped by its place on the screen, as this button isn't looked up by a name; it answers with
  // EVT_LEAVE_GAME.
  tap({127, 151});
  EXPECT_THAT(events.take(), ElementsAre("VIEW_OPTION 11", "VIEW_SCREENSHOT_SHARE bare", "NTF_SHOW_BUY_VIP 3001",
                                         "VIEW_GAME_MENU 8", "EVT_LEAVE_GAME"));

  // A lost hand offers nothing to show off.
  open(sample::result(false), Reopened);
  EXPECT_FALSE(shows("game/btn_show_off.png"));
}

TEST_F(OnlineResult, TheDetailPageShowsWholeAmountsAndLocksTheButtons) {
  ZZGAMERESULT result = sample::result(true);
  // These amounts lie beyond 32 bits, whose unsigned limit is 4,294,967,295, so a narrowing on the
  // way to the screen would change the digits.
  result.items[0].moneyPlayChange = 5'000'000'000;
  result.items[0].scoreChange = 6'000'000'000;
  result.items[0].moneyStatus = 2;
  result.items[1].moneyPlayChange = -7'000'000'000;
  open(result, Reopened);
  EXPECT_TRUE(shows("+5000000000") && shows("积分+6000000000"));
  // The other players' amounts appear on the detail page only.
  EXPECT_FALSE(shows("-7000000000"));

  // The button's place is kept while it can still be found, so that the same spot can be tapped
  // under the page and again after it has folded.
  const engine::Point proceed = find("继续")->box.center();
  toggleDetail();
  toggleDetail();  // Ignored while it unfolds.
  wait(0.7);
  EXPECT_TRUE(shows("-7000000000") && shows("输赢基数3"));
  // The spot is dead while the page is open; the same tap sends its event once the page has folded
  // back.
  tap(proceed);
  EXPECT_THAT(events.take(), IsEmpty());

  // The first tap on the sigh brings the note into sight, the second leaves it out of sight.
  for (bool first : {true, false}) {
    tap("icon/icon_sigh.png");
    wait(0.4);
    EXPECT_EQ(shows("因为您携豆数量少赢豆了"), first);
    tap({20, 700});
  }

  toggleDetail();
  wait(0.7);
  tap(proceed);
  EXPECT_THAT(events.take(), ElementsAre("VIEW_GAME_MENU 8"));
}

TEST_F(OnlineResult, WithoutANextBankerThereIsNoMarkAndTheRoundIsAnnouncedOnce) {
  ZZGAMERESULT result = sample::result(true);
  result.playedBankerFace = FACE_A;
  result.nextBankerSeat = NO_SEAT;
  // The result names 2 as the new level, yet the screen must stay on "A": without a next banker no
  // level is counted up.
  result.bankerFace = FACE_2;
  // A win of 6 that ends on 30 stays within its degree, so no medal delays the announcement.
  sample::setScore(30);
  for (auto showType : {Live, Reopened, Intermediate}) {
    open(result, showType);
    wait(5);
    EXPECT_FALSE(shows(BANKER_MARK));
    EXPECT_EQ(countShown("A"), 1);
  }
  // The three openings together send one event, so showing a result again doesn't finish the task
  // twice.
  EXPECT_THAT(events.take(), ElementsAre("NTF_TASK_FINISH"));

  // Ending on 12 passes the border at 10. The event must then wait: none has been sent while the
  // medal is up, and one has when it is gone.
  sample::setScore(12);
  open(result);
  until(MEDAL, 1);
  EXPECT_THAT(events.take(), IsEmpty());
  untilGone(MEDAL, 4);
  EXPECT_THAT(events.take(), ElementsAre("NTF_TASK_FINISH"));
}

using Levels = std::pair<std::string, std::string>;

// Gives the player's side first, then the others: the lost sample reads 5 and 9 at the start.
Levels levelsShown(const ResultTeams* teams) { return {teams->faceShown(TEAM_A), teams->faceShown(TEAM_B)}; }

// However it is opened, and whatever hand the table has begun since, a result ends on the levels that its hand left,
// counted from those that it was played at, with the mark beside the next banker.
TEST_F(OnlineResult, EveryWayOfShowingAResultEndsOnTheLevelsThatItsHandLeft) {
  const ZZGAMERESULT result = sample::result(false);  // played at 5 against 9; the others climb to 10 and bank
  for (auto showType : {Live, Reopened, Intermediate}) {
    SCOPED_TRACE(static_cast<int>(showType));
    // Serves as a decoy: a layer that read the table's current hand and not the result would show
    // J or Q.
    hand().setFaces({FACE_J, FACE_Q});  // the next hand's, with the old banker's side to bank
    open(result, showType);
    const ResultTeams* teams = top<ResultTeams>();
    // Only the live showing begins on the levels played at and counts from there.
    if (showType == Live) {
      EXPECT_EQ(levelsShown(teams), Levels("5", "9")) << "at first";
    }
    // Long enough for the live count to end, so that the three ways are compared in their final
    // state.
    wait(6);
    EXPECT_EQ(levelsShown(teams), Levels("5", "10"));
    const engine::Rect mark = find(BANKER_MARK).value().box, named = find(sample::NAMES[1]).value().box;
    EXPECT_NEAR(mark.y + mark.height / 2, named.y + named.height / 2, 2) << "beside the next banker";
  }
}

TEST_F(OfflineResult, ShownAgainAResultEndsOnTheLevelsThatItsHandLeft) {
  const ZZGAMERESULT result = sample::result(true);  // played at 5 against 9; the player's side climbs to 6
  hand().setFaces({FACE_J, FACE_Q});
  for (auto showType : {Live, Reopened}) {
    open(result, showType);
    wait(8);
    EXPECT_EQ(levelsShown(top<ResultTeams>()), Levels("6", "9")) << static_cast<int>(showType);
  }
}

// Levels that are no faces, as a faulty server may send them, count up no further than once round.
TEST_F(OnlineResult, LevelsThatAreNoFacesCountUpAtMostOnceRound) {
  ZZGAMERESULT result = sample::result(true);
  result.playedBankerFace = INT_MIN;
  // From one extreme to the other there are 4,294,967,295 single steps. An unlimited count would
  // keep the test from ending in its time.
  result.bankerFace = INT_MAX;
  open(result);
  wait(3);
  EXPECT_TRUE(top<ResultLayer>());
}

TEST_F(OnlineResult, TheBankerMarkStandsBesideTheNameOfTheNextBanker) {
  // Seats 0 and 2 are the player's team and seats 1 and 3 the others, so both seats on both sides
  // are tried.
  for (const auto& [nextBanker, name] : {std::pair{0, "小柚子"}, {1, "隔壁的老王头"}, {2, "春风"}, {3, "Lucky"}}) {
    SCOPED_TRACE(name);
    ZZGAMERESULT result = sample::result(false);
    result.nextBankerSeat = nextBanker;
    open(result, Reopened);
    const engine::Rect mark = find(BANKER_MARK).value().box, named = find(name).value().box;
    // The mark stands to the right of an even seat's name and to the left of an odd one's. A name
    // from 100 to 160 with the mark at 165 has a gap of 5; a negative gap would mean that they
    // overlap.
    const float gap = nextBanker % 2 == 0 ? mark.x - (named.x + named.width) : named.x - (mark.x + mark.width);
    EXPECT_GE(gap, 0);
    EXPECT_LE(gap, 8);
    EXPECT_NEAR(mark.y + mark.height / 2, named.y + named.height / 2, 2);
  }
}

TEST_F(OnlineResult, ADropFromTheTopDegreeStartsFromAFullBar) {
  const ZZGAMERESULT result = sample::result(false);
  // A loss of 6 that ends here began 5 points above the border, in the top degree.
  sample::setScore(TOP_DEGREE - 1);
  open(result);
  EXPECT_NEAR(bar(), FULL_BAR, 10);
  wait(0.7);
  // The bar empties first and then shows the lower degree, which is one point short of full. The
  // middle reading tells this sweep from a bar that never moved.
  EXPECT_LT(bar(), 60);
  wait(1);
  EXPECT_NEAR(bar(), FULL_BAR, 1);
}

TEST_F(OnlineResult, OnlyPropsThatTookEffectAreShownAndTheBustMarkFollowsThem) {
  ZZGAMERESULT result = sample::result(true);
  // Both players hold both props, yet a single amulet may be in sight: holding a prop isn't enough
  // to have it shown.
  result.items[0].props = result.items[1].props = {PropId::DoubleScore, PropId::Amulet};
  result.items[1].isBust = true;
  open(result, Reopened);
  const engine::Rect doubled = find("icon/icon_result_prop_double_record.png").value().box;
  const engine::Rect amulet = find("icon/icon_result_prop_amulet.png").value().box;
  EXPECT_EQ(countShown("icon/icon_result_prop_amulet.png"), 1);
  EXPECT_LT(doubled.x, amulet.x);
  // The bust mark is laid out after the prop, 2 units from its right edge.
  EXPECT_NEAR(find("game/icon_bust.png").value().box.x, amulet.right() + 2, 0.01);
}

TEST_F(OnlineResult, FewPointsAreABaldWinButNotWithOneDeck) {
  const struct {
    int points, decks;
    std::string boast;
  } cases[] = {{0, 2, "次大光"}, {-10, 1, "次大光"}, {39, 2, "次小光"}, {39, 1, ""}, {40, 2, ""}};
  // No points, or fewer, earn the greater boast even with one deck. The lesser one ends below 40
  // and needs two: 39 with one deck earns nothing.
  for (const auto& [points, decks, boast] : cases) {
    ZZGAMERESULT result = sample::result(true);
    result.scoreTotal = points;
    // The number of decks is read from the hand and not from the result, so it is set before
    // opening.
    hand().setPokerSet(decks);
    open(result, Reopened);
    EXPECT_EQ(shows("次大光"), boast == "次大光") << points;
    EXPECT_EQ(shows("次小光"), boast == "次小光") << points;
  }
}

TEST_F(OnlineResult, TheEndOfARunIsExplainedToThoseWhoDidNotEndIt) {
  sample::enterRoom({.onebyone = true});
  ZZGAMERESULT result = sample::result(true);
  open(result);
  EXPECT_TRUE(shows("连打已结束"));
  // The causes are added one on another without clearing the last. As the bust is still set when
  // the escape joins it, the later check shows that an escape comes first.
  result.items[3].isBust = true;
  open(result);
  EXPECT_TRUE(shows("有玩家破产"));
  result.items[1].escapeChange = 1;
  open(result);
  EXPECT_TRUE(shows("有玩家逃跑"));
  // A tap on the open screen puts the explanation away.
  tap({640, 100});
  EXPECT_FALSE(shows("有玩家逃跑"));

  open(result, Reopened);
  EXPECT_THAT(all<OneByOneStatus>(), IsEmpty());
  // The player's own bust silences the explanation even live, although the escape and the other
  // bust are still in the result.
  result.items[0].isBust = true;
  open(result);
  EXPECT_THAT(all<OneByOneStatus>(), IsEmpty());
}

}  // namespace

namespace {

class NoviceResult : public ResultTest<GreenHandResultLayer> {
 protected:
  // The room type is set here because open derives the table mode from it, and the room's entry
  // gives the layer its fee.
  NoviceResult() {
    models().setRoomType(ROOMTYPE::GreenHand);
    models().setPlayType(PLAYTYPE::Classic);
    models().getGreenHandModel()->setGreenHandConfig({.rooms = {{.playtype = 1, .cost = 20, .base_point = 10}}});
    events.watchData(VIEW_OPTION, [](OPTION_TYPE option) { return static_cast<int>(option); });
  }

  /// The width of a fill in sight, or 0.
  float fill(std::string_view picture) const {
    // A fill out of sight reads as 0, so the tables below can write a missing colour as plain 0.
    const auto sight = find(picture);
    return sight ? sight->node->width() : 0;
  }
  // The order is standing, won, lost, and the expected rows further down rely on it.
  std::array<float, 3> fills() const {
    return {fill("sign/bg_sign_progress_bar.png"), fill("game/icon_progress_green.png"),
            fill("game/icon_progress_red.png")};
  }
};

TEST_F(NoviceResult, ItGoesOnOrDealsAgainAndOffersNeitherInTheMiddleOfARun) {
  ZZGAMERESULT result = sample::result(true);
  open(result, Reopened);
  EXPECT_TRUE(shows("房间费"));
  // Novice rooms word the fee in their own way; the online label must not slip in.
  EXPECT_FALSE(shows("房费"));
  tap("继续");
  tap("换桌");
  tap("button/btn_arrow_back_yellow.png");
  EXPECT_THAT(events.take(), ElementsAre("VIEW_GAME_MENU 8", "VIEW_OPTION 11", "VIEW_GAME_MENU 10"));

  // Both the result's flag and the show type say that the run goes on, which takes away the two
  // buttons.
  result.temporary = 1;
  open(result, Intermediate);
  EXPECT_FALSE(shows("继续") || shows("换桌"));
  const auto mascots = all<engine::Animation>();
  EXPECT_TRUE(std::ranges::any_of(mascots, [](const engine::Animation* mascot) { return mascot->isVisible(); }))
      << "the mascot stays";
}

TEST_F(NoviceResult, OnAMembersDayANonMemberIsOfferedTheMembership) {
  events.watchData(NTF_SHOW_BUY_VIP, [](const PropOffer& order) { return order.propId; });
  // A null offer stands for an ordinary day, on which neither picture may appear.
  const struct {
    ZZVIPCONFIGINFO day;
    const char* offer;
  } cases[] = {{{.isindays = true}, "vip/icon_dredge_vip_horizontal.png"},
               {{.isdiscday = true}, "vip/icon_disconts_vip.png"},
               {{}, nullptr}};
  for (const auto& [day, offer] : cases) {
    models().getVIPModel()->setVIPConfigInfo(day);
    open(sample::result(false), Reopened);
    // The null check comes first because a string_view can't be built from a null pointer.
    for (const char* picture : {"vip/icon_dredge_vip_horizontal.png", "vip/icon_disconts_vip.png"})
      EXPECT_EQ(shows(picture), offer && picture == std::string_view(offer)) << picture;
    if (!offer) continue;
    tap(offer);
    EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_BUY_VIP 3001"));
  }
  models().getVIPModel()->setVIPConfigInfo({.isindays = true});
  models().getVIPModel()->setVIPInfo({.viplevel = 2, .viptype = 2, .vipendtime = "2024-07-03 12:00:00"});
  // Checks the premise before the screen: with a membership that had run out, the offer would
  // rightly return and the checks below would mislead.
  ASSERT_TRUE(models().getVIPModel()->getMyVIPValid());
  open(sample::result(false), Reopened);
  EXPECT_FALSE(shows("vip/icon_dredge_vip_horizontal.png")) << "a member";
  EXPECT_TRUE(shows("会员免房费"));
}

TEST_F(NoviceResult, AWinOfManyPointsIsNamedOnTheBanner) {
  // The word begins at 40 points: 39 goes without it. A lost hand has none.
  for (const auto& [points, named] : {std::pair{40, true}, {39, false}, {60, true}}) {
    ZZGAMERESULT result = sample::result(true);
    result.scoreTotal = points;
    open(result, Reopened);
    EXPECT_EQ(shows("txt/txt_win.png"), named) << points;
  }
  open(sample::result(false), Reopened);
  EXPECT_FALSE(shows("txt/txt_win.png"));
}

TEST_F(NoviceResult, AWinsWinningsAndWordStandOnItsVictoryHead) {
  constexpr char HEAD[] = "bg/bg_head_victory.png";
  open(sample::result(true), Reopened);
  // The sights are listed in the order of drawing, so a later place means drawn on top. One list
  // is kept, because iterators can be compared only within the same container.
  const std::vector<support::Sight> sights = list();
  const auto drawn = [&](std::string_view target) {
    const auto sight = find(target);
    // The target is found by name and then matched by its node, which leads to its place in the
    // kept list. A missing one gives the end, which the assertions catch before any comparison.
    return sight ? std::ranges::find(sights, sight->node, &support::Sight::node) : sights.end();
  };
  const auto head = drawn(HEAD);
  ASSERT_NE(head, sights.end());
  for (const char* piece : {"闲家50分", "+2400", "txt/txt_win.png"}) {
    const auto over = drawn(piece);
    ASSERT_NE(over, sights.end()) << piece;
    EXPECT_GT(over, head) << piece << " is under the head";
  }
  // Its ribbon stands behind the banner's word, over the sheet.
  EXPECT_GT(head->box.center().y, find("bg/bg_result_common_red.png")->box.top());

  open(sample::result(false), Reopened);
  EXPECT_FALSE(shows(HEAD));
}

TEST_F(NoviceResult, TheBarShowsWhatWasWonInGreenAndWhatWasLostInRed) {
  constexpr float W = FULL_BAR;
  // The first degree runs from 0 to 10, the second from 10 to 50; the hand brought 6 or took 6.
  const struct {
    const char* name;
    bool won;
    // The total after the hand. A win ending on 30 began on 24, so the bar stands at 14/40 and the
    // green reaches 20/40; a loss ending on 30 began on 36, so the red reaches 26/40.
    std::int64_t score;
    ResultLayer::SHOWTYPE showType;
    // A standing fill is at least 30 wide. Ending on 12 gives 2/40, or 10.9, and starting from 14
    // gives 4/40, or 21.8; both are drawn as 30.
    std::array<float, 3> first, last;  // standing, won, lost
  } cases[] = {
      {"same_level_won", true, 30, Live, {W * 14 / 40, W * 20 / 40, 0}, {W * 20 / 40, W * 20 / 40, 0}},
      {"same_level_lost", false, 30, Live, {W * 20 / 40, 0, W * 26 / 40}, {W * 20 / 40, 0, W * 20 / 40}},
      {"level_up", true, 12, Live, {W * 6 / 10, W * 6 / 10, 0}, {30, W * 6 / 10, 0}},
      {"level_down", false, 8, Live, {30, 0, 30}, {W * 8 / 10, 0, W * 8 / 10}},
      {"top_level", true, TOP_DEGREE + 100, Live, {W, 0, 0}, {W, 0, 0}},
      {"reopened", true, 30, Reopened, {W * 20 / 40, 0, 0}, {W * 20 / 40, 0, 0}},
  };
  for (const auto& [name, won, score, showType, first, last] : cases) {
    SCOPED_TRACE(name);
    const ZZGAMERESULT result = sample::result(won);
    sample::setScore(score);
    open(result, showType);
    // One frame of the sweep has gone.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(fills()[i], first[i], 3) << i;
    wait(6);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(fills()[i], last[i], 1) << i;
    // The case's name is part of the picture's name, so two cases must not share one.
    gallery(fmt::format("result_novice_{}", name));
  }
}

// Builds on ClothTest directly, since the replay's layer is shown without a show type and
// ResultTest's open always passes one.
class ReplayResult : public ClothTest {};

// A replay tells what the hand's fee was, not what a member would pay today.
TEST_F(ReplayResult, TheFeeIsTheHandsWhateverTheDay) {
  ZZPLAYBACKCONFIG entry;
  entry.roominfo.costmode = 1;
  // Differs from the fee of 150 expected below, so a layer that took the room's cost would be
  // caught.
  entry.roominfo.cost = 400;
  models().getGameVideoModel()->setCurPlayBackInfo(entry);
  // A member is the strictest case: a live result would waive the fee for this player on a
  // members' day.
  models().getVIPModel()->setVIPInfo({.viplevel = 2, .viptype = 2, .vipendtime = "2024-07-03 12:00:00"});
  for (const ZZVIPCONFIGINFO& day : {ZZVIPCONFIGINFO{}, {.isindays = true}, {.isdiscday = true}}) {
    SCOPED_TRACE(fmt::format("members' day {}, discount day {}", day.isindays, day.isdiscday));
    models().getVIPModel()->setVIPConfigInfo(day);
    // Removes the last day's layer, whose texts could otherwise satisfy or spoil the checks for
    // the next.
    if (auto* old = top<VideoResultLayer>()) old->remove();
    show<VideoResultLayer>(sample::result(false));
    step();
    EXPECT_TRUE(shows("房费150豆"));
    EXPECT_FALSE(shows("会员免房费"));
    EXPECT_FALSE(shows("原价"));
  }
}

// A replay opens on the levels that its hand was played at, as its row in the list reads, and counts nothing up,
// whatever hand the table has been set to since; the mark stands beside the next banker.
TEST_F(ReplayResult, ItShowsTheLevelsThatTheHandWasPlayedAt) {
  models().getGameVideoModel()->setCurPlayBackInfo({});
  // Decoys again: neither J nor Q may reach the screen.
  hand().setFaces({FACE_J, FACE_Q});
  show<VideoResultLayer>(sample::result(false));  // played at 5 against 9; the others climb to 10 and bank
  step();
  // Leaves time for a count that must not happen; checked at once, the levels would be right even
  // if one followed.
  wait(6);
  EXPECT_EQ(levelsShown(top<ResultTeams>()), Levels("5", "9"));
  // The mark already points to the next banker, though the levels stay at those of the start.
  const engine::Rect mark = find(BANKER_MARK).value().box, named = find(sample::NAMES[1]).value().box;
  EXPECT_NEAR(mark.y + mark.height / 2, named.y + named.height / 2, 2) << "beside the next banker";
}

}  // namespace
