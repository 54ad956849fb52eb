/*
 * Supplies the pieces that result screens are put together from, and the course they take once
 * built. A screen adds its page, banner and teams, then takes one of two routes: `showAnimation()`
 * plays the banner once, pops up the buttons and ends in `onWinLoseEnd()`, while
 * `showFinalState()` goes straight to the looping banner and the settled marks. Both routes use
 * `banner_` and `teams_` without a null check, so these have to be set first. Closing and playing
 * again leave here as events to the game menu.
 */
#include "Table/Results/ResultLayer.h"

#include "Core/Bridge/Analytics.h"
#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SeatEvents.h"
#include "Table/Results/ResultButton.h"
#include "Table/Results/ResultTeams.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Numbers/Num.h"

using namespace engine;

namespace {

// Above the page, mascot and back button, which are added without a z of their own.
constexpr int LEVEL_UP_Z = 20;

void closeResult() { dispatchEvent(VIEW_GAME_MENU, BUTTON_TYPE::CloseResult); }

const char* baldPicture(HandOutcome::Bald bald, bool won) {
  if (bald == HandOutcome::Bald::Big) return won ? "txt/txt_big_bald_yellow_big.png" : "txt/txt_big_bald_gray_big.png";
  return won ? "txt/txt_small_bald_yellow_big.png" : "txt/txt_small_bald_gray_big.png";
}

}  // namespace

ResultLayer::ResultLayer(const ZZGAMERESULT& result, SHOWTYPE showType, int dimAlpha)
    : ModalLayer(Color::Black.withAlpha(dimAlpha)), outcome_(result), showType_(showType) {
  listenToBack([] {
    closeResult();
    return true;
  });
}

Node* ResultLayer::addPage(Point center) {
  // The page carries the fitting scale for everything in it; pieces put directly on the layer,
  // such as the mascot, have to apply `fitScale()` themselves.
  return place(group({620, 720})).anchor(Anchor::Center).at(center).scale(fitScale()).in(this);
}

void ResultLayer::addBanner(Node* page, Point position) {
  const bool won = isLocalWin();
  banner_ =
      place(create<Animation>(won ? "action/Ani_win.ExportJson" : "action/Ani_lose.ExportJson")).at(position).in(page);
  // The rays turn behind the title for as long as the result is open: drawn as a fan, the clear gaps between them and
  // the corners of their picture are left out of every frame.
  if (won) banner_->setBoneContent("light", create<FanSprite>("action/parts/rays.png"));
  if (const auto bald = outcome_.bald(); bald != HandOutcome::Bald::None) {
    // The bone that holds the title has a different name in the winning and the losing animation.
    banner_->setBoneContent(won ? "shengli_pt" : "shibai_pt", sprite(baldPicture(bald, won)));
  }
}

void ResultLayer::addMascot() {
  const bool won = isLocalWin();
  mascot_ = place(create<Animation>(won ? "action/lobbyGirl.json" : "action/pm_gril_lose.json"))
                .at(343 * device().scaleX, height() / 2 - (won ? 245 : 225) * fitScale())
                .scale(fitScale())
                .in(this);
}

void ResultLayer::addBackButton() {
  backButton_ =
      placeButton(LabelButton::createClickedGrayButton("button/btn_arrow_back_yellow.png", [] { closeResult(); }))
          .anchor(Anchor::TopRight)
          .at(device().deviceWAdp - 14 * device().scaleXAdp, height() - 14 * device().scaleY)
          .scale(fitScale())
          .inMenuOf(this);
}

void ResultLayer::continuePlaying() {
  dispatchEvent(VIEW_GAME_MENU, BUTTON_TYPE::PlayAgain);
  umeng::MobClickCpp::event("result_continue");
}

void ResultLayer::showAnimation(std::vector<Node*> buttons) {
  util::MusicUtil::PlayEffectMusic(isLocalWin() ? "music/sfx_win.mp3" : "music/sfx_lose.mp3");
  for (Node* button : buttons) button->setVisible(false);
  // Set before the banner starts, and holding its own copy of the list, which must outlast this
  // call. With no buttons the end follows at once, without the wait for a pop.
  banner_->onComplete([this, buttons] { buttons.empty() ? onWinLoseEnd() : popUp(buttons); });
  banner_->play("Ani_start", Animation::Looping::Once);
}

void ResultLayer::popUp(const std::vector<Node*>& buttons) {
  // Every button ends at scale 1, whatever scale it was laid out with.
  const Action pop = act::after(0.1, act::eased(ease::elasticOut(), act::scaleTo(0.2, 1)));
  for (Node* button : buttons) place(button).visible(true).scale(0.01).run(pop);
  // The layer waits as long as one pop, 0.1 + 0.2 = 0.3 seconds, so the end comes once for all
  // buttons together.
  run(act::after(pop.duration(), [this] { onWinLoseEnd(); }));
}

void ResultLayer::onWinLoseEnd() {
  banner_->play("Ani_loop", Animation::Looping::Forever);
  teams_->moveBankerMark();
}

void ResultLayer::showFinalState(bool newLevels) {
  banner_->play("Ani_loop", Animation::Looping::Forever);
  teams_->placeBankerMark();
  // After a game round the labels keep the levels the hand was played at, even when new levels are
  // asked for.
  if (newLevels && !outcome_.isGameRound()) teams_->showNewLevel();
}

void ResultLayer::showLevelUpAnimation(int level, bool dim, std::function<void()> done) {
  util::MusicUtil::PlayEffectMusic("music/sfx_level_up.mp3");
  Node* veil = place(create<ColorLayer>(Color::Black.withAlpha(dim ? 147 : 0))).z(LEVEL_UP_Z).in(this);
  Node* medal = place(sprite("game/icon_level_up.png")).scale(0.01).centeredIn(veil);
  place(create<Num>(std::to_string(level), "num/num_level_up_%c.png"))
      .anchor(Anchor::Center)
      .centeredIn(medal, {0, -36});
  // The medal hangs on the veil and not on a scaled page, so it grows to `fitScale()` instead of
  // 1.
  const Action grow = act::eased(ease::elasticOut(0.5), act::scaleTo(0.4, fitScale()));
  medal->run(grow);
  // Counted from the start of the growth: 0.4 seconds to grow and 3 to stand, so the veil goes
  // after 3.4 seconds and takes the medal along. `done` comes after the removal.
  veil->run(act::after(grow.duration() + 3, act::sequence(act::removeSelf(), act::call(std::move(done)))));
}

void ResultLayer::sendGameRoundMessage() {
  dispatchEvent(NTF_TASK_FINISH, {"一方已打过A，下局重新抢主", 2, "music/sfx_game_round.mp3"});
}
