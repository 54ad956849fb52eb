/*
 * Lays out the top strip from right to left and turns taps into button ids sent with
 * NOTIFY_CLICK_BUTTON; what an id does is decided by its registry entry. The constructor builds
 * everything once, according to the online state and the protection switches. Later calls change
 * only the red dots and the back button, or add a betting button that was not there. The list of
 * round buttons serves the entrance delays, the free place for that late button and the way out.
 */
#include "Features/Hall/Navigate/NavigateBanner.h"

#include "Core/Preferences/MusicUtil.h"
#include "Core/Registry.h"
#include "Core/View/WindowUtil.h"
#include "Features/Hall/Home/UserInfoPanel.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/HallCells.h"
#include "Models/RemoteModel.h"
#include "Models/SideGames/BetModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HallEvents.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Numbers/Num.h"
#include "UI/Widgets/NodeMoveAnim.h"

using namespace engine;

namespace {

constexpr int SETTINGS = 0, SIGN_IN = 2, BACK = 4, LOG_IN = 19, EXCLUSIVE_GIFT = 30, QR_CODE = 42;
constexpr float ROW_Y = 74, RIGHTMOST = 47, SPACING = 90;
constexpr float PLAYER_RISE = 108, BUTTON_RISE = 100;
constexpr char RED_DOT[] = "common/icon_red_dot_new.png";

void report(int id) {
  playClick();
  dispatchEvent(NOTIFY_CLICK_BUTTON, id);
}

// False both for a button without an entry and for an entry that has no red dot check.
bool redDotOf(int button) {
  const HallEntry* entry = registry().hallButton(button);
  return entry && entry->redDot && entry->redDot();
}

// The layer scales the banner by fitScale(), so dividing by it here makes the scaled strip exactly
// as wide as the screen.
float bannerWidth() { return device().width / fitScale(); }

}  // namespace

NavigateBanner::NavigateBanner(bool entrance)
    : Node({bannerWidth(), HEIGHT}), menu_(place(menu()).in(this)), entrance_(entrance) {
  setAnchor(Anchor::TopLeft);
  const bool online = models().getRemoteModel()->isOnline();
  // The back button takes the place of the player's head, in front of his name.
  menu_->setZ(1);
  if (online) {
    player_ = place(create<UserInfoPanel>()).at(24, 18).in(this);
    shakeIn(player_, PLAYER_RISE, 0.2f);
  } else {
    login_ = place(create<ImageButton>("button/btn_clickMe.png", [] { report(LOG_IN); })).at(130, HEIGHT / 2).in(menu_);
    shakeIn(login_, PLAYER_RISE, 0.2f);
  }

  const AppProtection* protection = AppProtection::getInstance();
  // x is the centre of the next button and moves left by 90 for each place taken. With a width of
  // 1280 and the QR code shown, that gives 1233, then settings at 1143 and sign-in at 1053; with
  // it hidden, settings move up to 1233.
  float x = width() - RIGHTMOST;
  // Made even when it stays hidden, so it is always first in buttons_ and counts for the delays of
  // those after it.
  qrCode_ = addRoundButton("icon/icon_function_qr_code.png", QR_CODE, x);
  qrCode_->setVisible(protection->isShowMoreGame() && online);
  if (qrCode_->isVisible()) x -= SPACING;

  MenuItem* settings = addRoundButton("common/btn_icon_set.png", SETTINGS, x);
  setRedDot_ = place(sprite(RED_DOT)).at(config::getBannerPositionOnNode(settings, false)).in(settings);
  MenuItem* sign = addSignButton(x -= SPACING);
  signRedDot_ = place(sprite(RED_DOT)).at(config::getBannerPositionOnNode(sign, false)).in(sign);
  if (protection->IsShowBet()) addBetButton(x -= SPACING, ROW_Y);
  if (protection->isShowExcusiveGift())
    addRoundButton("excusivegift/btn_excusive_gift.png", EXCLUSIVE_GIFT, x -= SPACING);

  back_ = place(create<ImageButton>("common/btn_arrow_back.png", [] { report(BACK); })).at(60, ROW_Y).in(menu_);
  shakeIn(back_, PLAYER_RISE, 0.2f);
  // Needs back_ and player_ in place, as it changes both.
  setBackVisible(models().getSceneType() != SCENE_TYPE::Home);
  updateRedDot();
}

MenuItem* NavigateBanner::addRoundButton(std::string_view image, int id, float x) {
  MenuItem* button = place(create<ImageButton>(image, [id] { report(id); })).at(x, ROW_Y).in(menu_);
  buttons_.push_back(button);
  // The button is already in the list, so size - 1 is its own index: the first waits 0.2 s, the
  // second 0.3 s, and from the fourth on the delay stays at 0.5 s.
  shakeIn(button, BUTTON_RISE, 0.2f + 0.1f * std::min<std::size_t>(buttons_.size() - 1, 3));
  return button;
}

MenuItem* NavigateBanner::addSignButton(float x) {
  auto face = sprite("home/btn_sign.png");
  // The day of the month is read once, when the button is built.
  const int day = engine::clock().localTime().tm_mday;
  place(create<Num>(std::to_string(day), "num/num_btn_sign_%c.png"))
      .anchor(Anchor::Center)
      .at(face->width() / 2, face->height() / 2 - 6)
      .in(face);
  auto button = create<TintButton>(face, [] { report(SIGN_IN); });
  button->setPressedTint({170, 170, 170});
  buttons_.push_back(place(button).at(x, ROW_Y).in(menu_));
  shakeIn(button, BUTTON_RISE, 0.2f + 0.1f * std::min<std::size_t>(buttons_.size() - 1, 3));
  return button;
}

// Does nothing when no betting button is registered. Otherwise it resets the model's hide and
// auto-bet flags, and tags the button so that updateBtnVisible() can tell it is there.
void NavigateBanner::addBetButton(float x, float y) {
  if (!registry().has("BetButton")) return;
  auto bet = registry().createAddOn("BetButton", true);
  BetModel* model = models().getBetModel();
  model->setHide(false);
  model->setAutoBet(false);
  buttons_.push_back(place(bet).tag(BET_TAG).at(x, y).in(this));
  shakeIn(bet, BUTTON_RISE, 0.5f);
}

void NavigateBanner::shakeIn(Node* node, float distance, float delay) {
  if (entrance_) NodeMoveAnim::doAnimShakeY(node, distance, delay);
}

void NavigateBanner::updateRedDot() {
  setRedDot_->setVisible(redDotOf(SETTINGS));
  signRedDot_->setVisible(redDotOf(SIGN_IN));
}

void NavigateBanner::setBackVisible(bool visible) {
  back_->setVisible(visible);
  back_->setEnabled(visible);
  // Offline there is no player panel, only the login button.
  if (player_) player_->setFaceVisible(!visible);
}

void NavigateBanner::updateBtnVisible() {
  if (!AppProtection::getInstance()->IsShowBet()) return;
  int shown = 0;
  for (Node* button : buttons_) {
    if (button->tag() == BET_TAG) return;
    // Hidden buttons take up no place. With settings and sign-in alone in sight the count is 2,
    // and the betting button lands at width - 55 - 194.
    shown += button->isVisible();
  }
  addBetButton(width() - 55 - 97 * shown, 67);
}

void NavigateBanner::backAnimation() {
  // Either the player or the login button is null, depending on the online state at construction.
  for (Node* node : {static_cast<Node*>(player_), static_cast<Node*>(login_), static_cast<Node*>(back_)})
    if (node) NodeMoveAnim::doAnimToY(node, PLAYER_RISE, 0.1f);
  for (Node* button : buttons_) NodeMoveAnim::doAnimToY(button, BUTTON_RISE, 0.1f);
}
