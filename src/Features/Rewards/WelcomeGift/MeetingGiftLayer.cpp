/*
 * Shows the welcome gifts as a row of cards with one main button beneath, which takes the gift
 * when one is due and otherwise starts a game. The constructor builds the frame, and updateView
 * fills it from MeetingGiftModel and can run again to show a changed series. Presses go through
 * onButton, which sends events and does not wait for the reply. The close request goes out as an
 * event too, so whoever listens for it removes the window.
 */
#include "Features/Rewards/WelcomeGift/MeetingGiftLayer.h"

#include "Core/View/EffectUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Rewards/MeetingGiftModel.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Size CARD{269, 375};
constexpr float CARD_GAP = 11, SHOWN_WIDTH = 820, SHOWN_HEIGHT = 408;
constexpr std::size_t SHOWN_CARDS = 3;
constexpr Color GREY{166, 166, 166}, NOTE_INK{197, 200, 255};
constexpr int REPORT_TAKE = 1182;

}  // namespace

MeetingGiftLayer::MeetingGiftLayer(bool showClose) : showClose_(showClose) {
  // The Back key never closes it: the gift is taken or the window closed by its button.
  listenToBack([] { return true; });
  background_ = place(sprite("usercomeback/bg_comeback.png"))
                    .at(device().center - Point{0, 20 * fitScale()})
                    .scale(fitScale())
                    .in(this);
  const Size size = background_->size();
  frame_ = place(group(size)).in(background_);
  place(sprite("usercomeback/icon_comeback_ribbon.png")).anchor({1, 0.5f}).at(383, 563).in(frame_);
  place(sprite("usercomeback/icon_comeback_ribbon.png")).anchor({1, 0.5f}).flippedX().at(804, 563).in(frame_);
  place(sprite("txt/txt_meeting_gift_title.png")).at(519, 576).in(frame_);
  // Holds only what updateView rebuilds; the buttons are in menu_, so clearing this leaves the
  // close button alone.
  container_ = place(group(size)).in(frame_);
  menu_ = place(menu()).in(frame_);
  auto close = create<ImageButton>(
      "button/btn_purple_close.png", [this] { onButton(CLOSE); }, 30, 30);
  closeButton_ = place(close).at(size.width - 29, size.height - 96).visible(showClose_).in(menu_);
  updateView();
}

void MeetingGiftLayer::updateView() {
  const MeetingGiftModel* model = models().getMeetingGiftModel();
  const std::vector<MEETINGGIFT> gifts = model->getMeetingGiftCfg();
  const Size size = background_->size();
  container_->removeChildren();
  cards_.clear();

  const float count = static_cast<float>(gifts.size());
  // Four cards take 4 * 269 + 3 * 11 = 1109 and scroll within 820; three take 829 and show whole.
  // The case for no gifts avoids a width of -11 from the missing gap.
  const float contentWidth = gifts.empty() ? 0 : count * CARD.width + (count - 1) * CARD_GAP;
  const float shownWidth = gifts.size() <= SHOWN_CARDS ? contentWidth : SHOWN_WIDTH;
  auto* cards = place(create<ScrollView>(Size{shownWidth, SHOWN_HEIGHT}, Direction::Horizontal))
                    .at((size.width - shownWidth) / 2, 127)
                    .in(container_);
  cards->setInnerSize({contentWidth, SHOWN_HEIGHT});
  cards->setBounces(false);
  for (std::size_t i = 0; i < gifts.size(); ++i) {
    const MEETINGGIFT& gift = gifts[i];
    auto* card =
        place(group(CARD)).at(static_cast<float>(i) * (CARD.width + CARD_GAP), 2).cascading().in(cards->content());
    auto* picture = place(group()).at(CARD.center()).cascading().in(card);
    ImageLoader::getInstance()->loadImage(picture, gift.pictureurl, {0.5f, 0.5f}, "common/bg_big_load.png");
    if (gift.bfinish) {
      // The picture lies in a cascading group, so the card's grey reaches it as well.
      card->setColor(GREY);
      place(sprite("usercomeback/icon_get_awarded.png")).at(CARD.center()).in(card);
    }
    cards_.push_back(card);
  }

  if (model->haveSuitFlag()) {
    place(label("注：绝门标记当日有效", 21, NOTE_INK)).anchor(Anchor::Left).at(size.width / 2 + 116, 46).in(container_);
  }
  // The button sits in menu_, which removeChildren above does not touch; without this each update
  // would lay another button over the last.
  if (mainButton_) mainButton_->remove();
  const bool due = model->judgeEnableGetAward();
  // The button keeps the action chosen here, so a change in the model shows only after the next
  // updateView.
  const int action = due ? TAKE : PLAY;
  mainButton_ = place(LabelButton::createDisabledButton(LabelButtonStyle::YellowMNew, due ? "领取礼包" : "立即游戏",
                                                        212, [this, action] { onButton(action); }))
                    .scale(0.9f)
                    .at(size.width / 2, 65)
                    .in(menu_);
}

void MeetingGiftLayer::onButton(int action) {
  if (action == TAKE) {
    dispatchEvent(EVT_REPORT_ACTION, REPORT_TAKE);
    dispatchEvent(EVT_GET_MEETINTGIFT_AWARD);
  } else if (action == PLAY) {
    dispatchEvent(EVT_QUICK_ENTER);
  }
  // Reached by every action: taking a gift or starting a game also closes the window, and CLOSE
  // does nothing else.
  dispatchEvent(VIEW_CLICK_BUTTON, {NAME, CLOSE});
}

void MeetingGiftLayer::onEnter() {
  ModalLayer::onEnter();
  setOpacity(0);
  EffectUtil::doFadeInAndMoveAction(this, 0.3f, 147, 0);
  // Set before the fade, so that the cards, labels and buttons inside fade together with the
  // background.
  EffectUtil::setEnableRecursiveCascading(background_, true);
  // Ends at fitScale(), the size that the constructor gave the background.
  EffectUtil::doFadeInAndScaleTo(background_, 0.3f, 255, 1.05f * fitScale(), fitScale());
}

void MeetingGiftLayer::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}
