// Whole offline hands from launch to result, by taps alone.
#include <fmt/format.h>

#include <set>

#include "Game/Offline/Views/ViewCardGuideLayer.h"
#include "Journeys/OfflineJourney.h"
#include "Journeys/Photographer.h"
#include "Models/OfflineModel.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/OfflineEvents.h"
#include "Records/Names.h"
#include "Table/Layers/GameLayer.h"
#include "Table/Results/OfflineResultLayer.h"
#include "Table/Results/ResultTeams.h"
#include "Table/Widgets/Hand/DeckLayer.h"
#include "Table/Widgets/Panels/RoleBar.h"
#include "Table/Widgets/Seat/Role.h"
#include "UI/Players/Head.h"

using namespace support;

namespace {

class OfflineHands : public OfflineJourney, public testing::WithParamInterface<engine::Size> {
 protected:
  /// With the first seed frying needs eleven hands to see it all; the bound leaves room for other deals.
  static constexpr int MOST_HANDS = 20;

  /// Plays on until the player has been on both sides and has done all that the variant offers.
  void playThrough(const char* variant, const std::string& name) {
    launchToHome({.size = GetParam()});
    goToRoom();
    sitDown(variant);
    photographer_.emplace(*this, "offline-" + name + "-");
    everyFrame([this](float seconds) {
      if (photographer_) photographer_->advance(seconds);
    });
    photographer_->onShot = [this](std::string_view stage) { expectStampsClearOfCardCorners(stage); };
    photographer_->take("start");
    ears_.emplace();
    ears_->addEventListener(NTF_PLAY, [this](const ZZPLAYSEQS& play) {
      if (play.playType == PLAY_INVALID && play.seatId == GameLayer::OWN_SEAT) expectFailedThrowOutOfTheHand(play);
    });
    everyFrame([this](float) { expectOnlyChoiceClear(); });
    player->habits.throwsRashly = true;
    player->before = [this](std::string_view deed) {
      photographer_->take(deed);
      if (deed == "lead") {
        expectOwnMarkClearOfTheHand();
        // The own mark and declared cards on the picture in the corner are whole.
        EXPECT_THAT(layoutFaults(top<GameLayer>()->roleAt(ViewSeat::Self)), testing::IsEmpty());
      }
      if (deed == "bury") {
        expectHandClearOfTheSidePanels();
        expectBurialButtonClear();
      }
    };

    tap("开始游戏");
    for (finishHand(); !hasSeenAll(variant == std::string_view(FRYING)); finishHand()) {
      ASSERT_LT(player->tally.hands, MOST_HANDS);
      expectStoredHandAfter("继 续");
    }
    EXPECT_THAT(onlyChoiceCovers_, testing::IsEmpty()) << "under the only choice's badge";
    photographer_.reset();
    ears_.reset();
    player.reset();

    const ZZFACES faces = stored().getDataFaces();
    const int banker = stored().getBankerCurr();
    restart();
    goToRoom();
    sitDown(variant);
    EXPECT_EQ(stored().getDataFaces().faceTeamA, faces.faceTeamA);
    EXPECT_EQ(stored().getDataFaces().faceTeamB, faces.faceTeamB);
    EXPECT_EQ(stored().getBankerCurr(), banker);
    expectStoredHandAfter("开始游戏");
  }

 private:
  static const OfflineModel& stored() { return *models().getOfflineModel(); }

  void finishHand() {
    player->playHand();
    EXPECT_TRUE(player->cards().empty());
    until("继 续");
    wait(5);
    const bool won = top<OfflineResultLayer>()->isLocalWin();
    photographer_->take(won ? "won" : "lost");
    outcomes_.insert(won);
    bankingTeams_.insert(teamOf(hand().getGameResult().bankerSeat));
  }

  /// A full hand stands in one line that reaches the own mark's corner and the bar's picture of the player.
  void expectOwnMarkClearOfTheHand() {
    const std::vector<Sight> sights = list();
    const auto isCard = [](const Sight& sight) { return sight.name.starts_with("card_blank_0"); };
    const engine::Node* bar = top<RoleBar>();
    const auto ofHead = [bar](const engine::Node* node) {
      bool head = false;
      for (; node; node = node->parent()) {
        head = head || dynamic_cast<const Head*>(node);
        if (node == bar) return head;
      }
      return false;
    };
    int heads = 0;
    for (const Sight& head : sights) {
      if (!ofHead(head.node)) continue;
      ++heads;
      for (const Sight& card : sights) {
        const engine::Rect both = head.box.overlap(card.box);
        EXPECT_FALSE(isCard(card) && both.width > 0 && both.height > 0)
            << "a card of the hand lies over the player's picture, " << both.width << "x" << both.height;
      }
    }
    EXPECT_GT(heads, 0) << "the bar shows the player's picture";
    const engine::Node* banker = top<GameLayer>()->roleAt(ViewSeat::Self)->getBanker();
    if (!banker->isVisible()) return;
    const auto mark = std::ranges::find(sights, banker, &Sight::node);
    ASSERT_NE(mark, sights.end());
    for (const Sight& sight : sights) {
      if (sight.name.starts_with("card_blank_0")) {
        EXPECT_FALSE(mark->box.intersects(sight.box)) << "the own mark touches a card";
      }
    }
  }

  /// The badge that tells the player his only choice to follow with covers no card, in his hand or on the table, and
  /// no turn button.
  void expectOnlyChoiceClear() {
    const std::optional<Sight> badge = find(ONLY_CHOICE);
    if (!badge || !photographer_) return;
    if (!onlyChoiceSeen_) photographer_->take("only-choice");
    onlyChoiceSeen_ = true;
    for (const Sight& sight : list()) {
      const bool button = sight.isText && (sight.name == "出 牌" || sight.name == "提 示");
      if (!button && !sight.name.starts_with("card_")) continue;
      const engine::Rect both = badge->box.overlap(sight.box);
      if (both.width > 0 && both.height > 0) onlyChoiceCovers_.insert(sight.name);
    }
  }

  /// While a failed throw lies on the table, its cards are not in the hand as well.
  void expectFailedThrowOutOfTheHand(const ZZPLAYSEQS& play) {
    const auto& cards = top<DeckLayer>()->getCards();
    const auto shown = std::ranges::count_if(cards, [](const auto& card) { return card->isVisible(); });
    EXPECT_EQ(shown + std::ssize(play.seqs), std::ssize(cards)) << "the thrown cards are shown twice";
  }

  /// A word or figure stamped over the table, and what flies in, leaves the corners of the cards in sight: their
  /// faces and small suits.
  void expectStampsClearOfCardCorners(std::string_view stage) {
    const auto isStamp = [](const Sight& sight) {
      const bool points = sight.isText && sight.name.starts_with("+") && sight.name.ends_with("分");
      return (points || sight.name.starts_with("action/Ani_pm_") ||
              sight.name.starts_with("num/num_multiple_yellow_") ||
              sight.name.starts_with("num/num_action_score_blue_")) &&
             sight.node->isShown();
    };
    const auto isCorner = [](const Sight& sight) {
      return sight.name.starts_with("card_face_") || sight.name.ends_with("_tiny.png");
    };
    const std::vector<Sight> sights = list();
    for (const Sight& stamp : sights) {
      if (!isStamp(stamp)) continue;
      for (const Sight& corner : sights) {
        if (isCorner(corner)) {
          EXPECT_FALSE(stamp.box.intersects(corner.box)) << stamp.name << " over " << corner.name << " at " << stage;
        }
      }
    }
  }

  /// The burial's two rows lie between the side seats' panels.
  void expectHandClearOfTheSidePanels() {
    const auto under = [](const engine::Node* node, const engine::Node* root) {
      for (; node; node = node->parent())
        if (node == root) return true;
      return false;
    };
    const std::vector<Sight> sights = list();
    int panels = 0;
    for (ViewSeat seat : {ViewSeat::Left, ViewSeat::Right}) {
      const Role* role = top<GameLayer>()->roleAt(seat);
      for (const Sight& panel : sights) {
        if (panel.name != "common/bg_head_gray_round.png" || !under(panel.node, role)) continue;
        ++panels;
        for (const Sight& sight : sights) {
          if (sight.name.starts_with("card_blank_0")) {
            EXPECT_FALSE(panel.box.intersects(sight.box)) << "a card of the hand lies over a side seat";
          }
        }
      }
    }
    EXPECT_EQ(panels, 2);
  }

  /// The burial's button, with the cards to bury raised, stands clear of the partner's panel and of the hand.
  void expectBurialButtonClear() {
    const auto button = findWhole("扣 底");
    ASSERT_TRUE(button);
    const engine::Node* partner = top<GameLayer>()->roleAt(ViewSeat::Partner);
    for (const Sight& sight : list()) {
      bool ofPartner = false;
      for (const engine::Node* node = sight.node; node && !ofPartner; node = node->parent())
        ofPartner = node == partner;
      if (ofPartner || sight.name.starts_with("card_blank_0")) {
        EXPECT_FALSE(button->box.intersects(sight.box)) << "the burial's button lies over " << sight.name;
      }
    }
  }

  bool hasSeenAll(bool frying) const {
    const TapPlayer::Tally& done = player->tally;
    return bankingTeams_.size() == 2 && outcomes_.size() == 2 && done.declarations && done.burials && done.hints &&
           done.failedThrows && (done.fries || !frying);
  }

  void expectStoredHandAfter(const char* button) {
    const ZZFACES faces = stored().getDataFaces();
    const int banker = stored().getBankerCurr();
    // A finished climb to A is announced over the result, and takes a tap of its own.
    for (int taps = 0; taps < 2 && shows(button); ++taps) tap(button);
    ASSERT_FALSE(top<OfflineResultLayer>());
    ASSERT_EQ(hand().getProcess(), PROCESS::Main);
    if (!isSeat(banker)) return;
    EXPECT_EQ(hand().getMainFace(), teamOf(banker) == 0 ? faces.faceTeamA : faces.faceTeamB);
    EXPECT_TRUE(top<GameLayer>()->roleAt(localViewSeat(banker))->getBanker()->isVisible());
    if (banker == GameLayer::OWN_SEAT) {
      wait(1);  // The experience slides in.
      const std::vector<Sight> sights = list();
      const auto experience = std::ranges::find_if(
          sights, [](const Sight& sight) { return sight.isText && sight.name.starts_with("经验"); });
      ASSERT_NE(experience, sights.end());
      EXPECT_FALSE(find("game/icon_banker.png")->box.intersects(experience->box)) << "the own mark covers the text";
    }
  }

  static constexpr char ONLY_CHOICE[] = "game/icon_only_choice.png";
  bool onlyChoiceSeen_ = false;
  /// What the badge was seen over.
  std::set<std::string> onlyChoiceCovers_;
  std::optional<Photographer> photographer_;
  std::optional<EventWrapper> ears_;
  std::set<BANK_TEAM> bankingTeams_;
  std::set<bool> outcomes_;
};

TEST_P(OfflineHands, Classic) { playThrough(CLASSIC, "classic"); }

TEST_P(OfflineHands, Frying) { playThrough(FRYING, "frying"); }

TEST_P(OfflineHands, OneDeck) { playThrough(ONE_DECK, "onedeck"); }

INSTANTIATE_TEST_SUITE_P(Screens, OfflineHands, testing::ValuesIn(SCREEN_SIZES));

}  // namespace

class OfflineTable : public OfflineJourney {
 protected:
  static constexpr char GUIDE[] = "bg/bg_view_card_guid.png";

  /// Waits for the end of the declaring, and tells whether the guide came before it.
  bool guideWhileDeclaring() {
    bool called = false, shown = false;
    EventWrapper ears;
    ears.addEventListener(NTF_MAIN_END, [&] { called = true; });
    until(
        [&] {
          shown = shown || (!called && shows(GUIDE));
          return called;
        },
        "the end of the declaring");
    return shown;
  }
};

TEST_F(OfflineTable, TheViewCardsGuideWaitsUntilTheTrumpIsCalledAndComesOnce) {
  startHand(CLASSIC);
  EXPECT_FALSE(guideWhileDeclaring()) << "it would hide the hand and take the tap that declares";
  // It stands a short read in all, and not while the player declares or buries.
  until(GUIDE, 0.5);
  float standing = 0;
  bool first = true;
  everyFrame([&](float seconds) {
    if (!first || !shows(GUIDE)) return;
    standing += seconds;
    EXPECT_FALSE(shows("扣 底")) << "the guide covers the burial";
  });
  // Nobody declared: the hand is dealt again, and the guide steps aside for the declaring and the burial.
  until("不 叫");
  EXPECT_FALSE(shows(GUIDE)) << "the guide covers the declaring";
  player->playUntil([this] { return hand().getProcess() == PROCESS::Lead; }, "the first lead");
  until([this] { return !top<ViewCardGuideLayer>(); }, "the guide's leave");
  EXPECT_NEAR(standing, 5, 0.5) << "it goes by itself after a short read, rather than stand over the hand";
  first = false;

  dispatchEvent(EVT_GAME_RESTART_OFFLINE);
  EXPECT_FALSE(guideWhileDeclaring());
  wait(1);
  EXPECT_FALSE(shows(GUIDE));
}

TEST_F(OfflineTable, TheViewCardsGuideStandsAsideWhileTheBottomIsFried) {
  startHand(FRYING);
  bool seen = false;
  everyFrame([&](float) {
    if (!shows(GUIDE)) return;
    seen = true;
    const PROCESS step = hand().getProcess();
    EXPECT_TRUE(step != PROCESS::BottomUp && step != PROCESS::BottomUpCover) << "the guide covers the frying hand";
  });
  player->playUntil([this] { return hand().getProcess() == PROCESS::Lead; }, "the first lead");
  until([this] { return !top<ViewCardGuideLayer>(); }, "the guide's leave");
  EXPECT_TRUE(seen) << "it stands its read once the frying is over";
}

// In the frying room the panels to fry and to bury follow the trump call: the guide waits while they stand.
TEST_F(OfflineTable, TheViewCardsGuideStandsAsideWhileThePlayerFriesOrBuries) {
  startHand(FRYING);
  int shown = 0;
  everyFrame([&](float) {
    if (!shows(GUIDE)) return;
    ++shown;
    for (const char* panel : {"不 叫", "不炒底", "扣 底"}) EXPECT_FALSE(shows(panel)) << "the guide covers " << panel;
  });
  int leads = 0;
  EventWrapper ears;
  ears.addEventListener(NTF_PLAY, [&] { ++leads; });
  player->playUntil([&] { return leads >= 2; }, "two tricks led");
  EXPECT_GT(shown, 0) << "the guide came once the panels had gone";
}

TEST_F(OfflineTable, ATableLeftInMidHandIsFreedAndTheNextOneAloneAnswers) {
  startHand(CLASSIC);
  int follows = 0;
  EventWrapper ears;
  ears.addEventListener(NTF_FOLLOW, [&] { ++follows; });
  player->playUntil([&] { return follows >= 4; }, "a whole trick and a follow");
  const WeakRef<GameLayer> left = top<GameLayer>();

  dispatchEvent(EVT_EXIT_GAME_OFFLINE);
  until(CLASSIC);
  wait(1);
  EXPECT_TRUE(left.isFreed()) << "the table that ticked itself for the trick outlives the scene";

  sitDown(CLASSIC);
  tap("开始游戏");
  player->playUntil([&] { return follows >= 8; }, "a trick at the next table");
  EXPECT_EQ(all<GameLayer>().size(), 1u);
  EXPECT_EQ(all<DeckLayer>().size(), 1u);
}

TEST_F(OfflineTable, PicturesThatOnlyTheTableShowedAreGivenUpSoonAfterItIsLeft) {
  startHand(CLASSIC);
  const std::vector<Sight> sights = list();
  const auto cloth =
      std::ranges::find_if(sights, [](const Sight& sight) { return sight.name.starts_with("game/bg_game_"); });
  ASSERT_NE(cloth, sights.end());
  const WeakRef<engine::Texture> picture = dynamic_cast<engine::Sprite*>(cloth->node)->picture().texture;

  dispatchEvent(EVT_EXIT_GAME_OFFLINE);
  until(CLASSIC);
  wait(2);
  EXPECT_TRUE(picture.isFreed()) << cloth->name << " stays loaded";
}

TEST_F(OfflineTable, AfterAWonHandTheBottomBarShowsTheExperienceKeptNeverBelowNothing) {
  launchToHome();
  // A player new to the table loses a hand worth more than all the experience there is.
  bool roundDone = false;
  ZZROUNDRECORD round;
  models().getOfflineModel()->updateResult({.items = {{0, {.scoreChange = -12}}}, .bankerLost = 1}, roundDone, round,
                                           {}, {}, false, 2);
  goToRoom();
  EXPECT_TRUE(shows("经验：0"));
  sitDown(CLASSIC);
  tap("开始游戏");

  constexpr int MOST_HANDS = 12;
  for (int hands = 1;; ++hands) {
    ASSERT_LE(hands, MOST_HANDS) << "no hand was won";
    player->playHand();
    until("继 续");
    wait(5);
    const int kept = models().getOfflineModel()->getRecord().exp;
    EXPECT_GE(kept, 0);
    EXPECT_TRUE(shows(fmt::format("经验：{}", kept))) << describe();
    if (top<OfflineResultLayer>()->isLocalWin()) {
      const std::int64_t gained = hand().getGameResult().items.at(0).scoreChange;
      EXPECT_TRUE(shows(fmt::format("经验+{}", gained)));
      EXPECT_GE(kept, gained);
      gallery("offline_won_experience");
      break;
    }
    for (int taps = 0; taps < 2 && shows("继 续"); ++taps) tap("继 续");
    ASSERT_FALSE(top<OfflineResultLayer>());
  }
}

// Shown again by the table's button, a result says what it said when its levels had counted up: the levels that the
// hand left.
TEST_F(OfflineTable, AResultShownAgainHasTheLevelsThatTheHandLeft) {
  startHand(CLASSIC);
  player->playHand();
  until("继 续");
  wait(6);  // the banner, the count-up and the banker's move
  const ZZGAMERESULT record = hand().getGameResult();
  const bool ownBank = teamOf(record.bankerSeat) == TEAM_A;
  const auto name = [](CARD_FACE face) { return std::string(game::nameAt(game::FACE_NAMES, face)); };
  const std::pair left{name(ownBank ? record.bankerFace : record.otherFace),
                       name(ownBank ? record.otherFace : record.bankerFace)};
  const auto shown = [this] {
    const ResultTeams* teams = top<ResultTeams>();
    return teams ? std::pair(teams->faceShown(TEAM_A), teams->faceShown(TEAM_B))
                 : std::pair<std::string, std::string>();
  };
  ASSERT_EQ(shown(), left) << "at the end of its count-up";

  tap("button/btn_arrow_back_yellow.png");
  wait(1);
  ASSERT_FALSE(top<OfflineResultLayer>());
  tap("game/btn_view_score.png");
  wait(1);
  gallery("offline_result_again");
  EXPECT_EQ(shown(), left) << "shown again";
}

// What the result says the hand did to the experience is what the bottom bar then keeps, a loss from nothing too.
TEST_F(OfflineTable, TheResultsExperienceIsWhatTheBarKeeps) {
  startHand(CLASSIC);
  constexpr int MOST_HANDS = 12;
  for (int hands = 1;; ++hands) {
    ASSERT_LE(hands, MOST_HANDS) << "no hand took all the experience";
    const int before = models().getOfflineModel()->getRecord().exp;
    player->playHand();
    until("继 续");
    wait(5);
    const int kept = models().getOfflineModel()->getRecord().exp;
    const int moved = kept - before;
    EXPECT_TRUE(shows(fmt::format("经验{}{}", moved > 0 ? "+" : "", moved))) << describe();
    EXPECT_TRUE(shows(fmt::format("经验：{}", kept)));
    if (!top<OfflineResultLayer>()->isLocalWin() && kept == 0) {
      gallery("offline_lost_experience");
      break;
    }
    for (int taps = 0; taps < 2 && shows("继 续"); ++taps) tap("继 续");
  }
}
