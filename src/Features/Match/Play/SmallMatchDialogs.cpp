/*
 * Holds the smaller dialogs around a match: staying in, giving up, promotion, removal and too few
 * beans. Each builds its content in its constructor and turns button presses, or the end of an
 * animation, into events. Opening and closing belong to others; here MatchGiveupMediator does it
 * for the give-up dialog.
 */
#include "Features/Match/Play/SmallMatchDialogs.h"

#include <fmt/format.h>

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Features/Match/Common/MatchViews.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Table/Widgets/Dialogs/TableDialogs.h"
#include "Table/Widgets/Tips/Row.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr Color BROWN{145, 60, 38};
constexpr char CRY[] = "commontip/icon_cry.png";

// Kinds 1 and 4 have texts of their own. Any other kind sets just the font size and
// answersOutside, leaving the rest of the message at its defaults.
DialogMessage kickMessage(int kind) {
  switch (kind) {
    case 1:
      return {.content = "比赛中长时间托管和主动逃跑，在当局结束后会被直接淘汰，请出比赛，请您认真对待比赛！",
              .buttons = {{"确 定"}},
              .fontSize = 35,
              .answersOutside = false};
    case 4:
      return {.content = "非常抱歉比赛报名已经截止，请您在下次比赛开始时重新参加",
              .buttons = {{"我知道了"}},
              .title = "报名截止啦！",
              .fontSize = 35,
              .answersOutside = false};
    default:
      return {.fontSize = 35, .answersOutside = false};
  }
}

}  // namespace

// Staying in the match

EscapeSecondMatchDialog::EscapeSecondMatchDialog() : BoxDialog({638, 393}) {
  Node* panel = container();
  const float w = boxWidth();
  match::addYellowFrame(panel, {.band = {614, 73}, .bandBelowTop = 48, .title = "提　示"});
  place(create<LabelButton>(LabelButtonStyle::GreenM, "继续比赛", 218, [this] { oButtonClick(); }))
      .anchor(Anchor::Bottom)
      .at(w / 2, 35)
      .inMenuOf(panel);
  addCloseButton("common/btn_close.png");
  place(label("您仍在比赛中，为保证比赛的公平性与", 28, BROWN)).anchor(Anchor::BottomLeft).at(81, 222).in(panel);
  place(label("竞技性无法退出，请继续比赛。", 28, BROWN)).anchor(Anchor::BottomLeft).at(81, 173).in(panel);
}

// The dialog does not remove itself but asks for it by this event.
void EscapeSecondMatchDialog::oButtonClick() { dispatchEvent(NTF_REMOVE_EXITGAME_TIP); }

// Giving up

MatchGiveupLayer::MatchGiveupLayer()
    : BaseDialog({.content = "结算赛事风云分的比赛中，弃权将不会累计赛事风云分！",
                  .buttons = {{"再想想", LabelButtonStyle::BlueMNew}, {"确认弃权", LabelButtonStyle::YellowMNew}},
                  .icon = CRY}) {}

void MatchGiveupLayer::onButtonClick(BTN_TYPE type) {
  // The first button in the constructor's list means Stay and any other answer GiveUp, so changing
  // the order of the buttons changes their meaning. The name tells listeners which dialog was
  // answered.
  dispatchEvent(VIEW_CLICK_BUTTON, {.name = NAME, .type = type == BTN_TYPE::First ? Stay : GiveUp});
}

void MatchGiveupMediator::addObserver() {
  addEventListener(NTF_OPEN_GIVEUP_MATCH_LAYER, [this] { layer_.open(); });
  addEventListener(VIEW_CLICK_BUTTON, [this](const ButtonClick& click) {
    // Other dialogs may send the same click event, with type numbers of their own, so the name is
    // checked before the type.
    if (click.name != MatchGiveupLayer::NAME) return;
    if (click.type == MatchGiveupLayer::GiveUp) dispatchEvent(EVT_QUIT_MATCH);
    // Both answers close the dialog, giving up after its quit event has gone out; any other type
    // leaves it open.
    if (click.type == MatchGiveupLayer::GiveUp || click.type == MatchGiveupLayer::Stay) layer_.close();
  });
}

// The promotion

MatchCongralateRise::MatchCongralateRise() : ColorLayer({0, 0, 0, 150}, device().sizeDevice) {
  Node* box = place(group({608, 440})).anchor(Anchor::Center).at(device().center).scale(fitScale()).in(this);
  Animation* rise = place(create<Animation>("action/gongxijinji_1.xml")).at(304, 180).scale(1.2f).hidden().in(box);
  rise->setSpeed(0.5f);
  // Set before the animation plays, so that its start is not missed. The start plays the sound,
  // and completion asks MatchDialogMeDiator to close this layer, so the promotion needs no button.
  rise->setListener([](Animation::Moment moment, const std::string&) {
    if (moment == Animation::Moment::Start) util::MusicUtil::PlayEffectMusic("music/sfx_match_rise.mp3");
    if (moment == Animation::Moment::Complete) dispatchEvent(NTF_CLOSE_MATCH_CONGRALATE_RISE);
  });
  // The animation stays hidden for half a second and is shown in the same step that starts it, so
  // it is not seen standing still beforehand.
  run(sequence(delay(0.5f), call([rise] {
                 rise->setVisible(true);
                 rise->playIndex(0);
               })));
}

// Removed from the table

MatchKickDialog::MatchKickDialog(int kind) : BaseDialog(kickMessage(kind)), kind_(kind) {}

// Whichever button is pressed, the answer is the same: the window is closed by its name.
void MatchKickDialog::onButtonClick(BTN_TYPE) { dispatchEvent(NTF_CLOSE_WINDOW, std::string(KICK_WINDOW)); }

// Too few beans

MatchMoneyNotEnoughDialog::MatchMoneyNotEnoughDialog() : CommonPopDialog(POPTYPE::Small, {724, 492}, "豆不够啦！") {
  Node* box = container();
  place(sprite(CRY)).anchor(Anchor::BottomLeft).at(34, 158).in(box);
  // The rank is read once, as the dialog is built; a later change does not alter the text. inRow
  // sets the three labels side by side, so the number may have more digits.
  place(inRow({label("哎呀！您现在的排名是  ", 28, BROWN),
               styledLabel(fmt::format("{}", models().getMatchModel()->getCurrRank()), "txt/txt_btn_yellow.fnt"),
               label("，豆不够", 28, BROWN)}))
      .anchor(Anchor::BottomLeft)
      .at(214, 277)
      .in(box);
  place(label("继续比赛了，会被直接淘汰，与最后", 28, BROWN)).anchor(Anchor::BottomLeft).at(214, 226).in(box);
  place(label("的大奖擦肩而过哟！", 28, BROWN)).anchor(Anchor::BottomLeft).at(214, 178).in(box);
  place(create<LabelButton>(LabelButtonStyle::YellowM, "放弃比赛", 212, [this] { onGiveUpButtonClick(); }))
      .anchor(Anchor::Bottom)
      .at(207, 39)
      .inMenuOf(box);
  place(create<LabelButton>(LabelButtonStyle::GreenM, "报名下场", 212, [this] { onGoonGameButtonClick(); }))
      .anchor(Anchor::Bottom)
      .at(500, 39)
      .inMenuOf(box);
}

// Leaves the table altogether, and so needs no separate close of this dialog.
void MatchMoneyNotEnoughDialog::onGiveUpButtonClick() { dispatchEvent(EVT_EXIT_GAME_ONLINE); }

void MatchMoneyNotEnoughDialog::onGoonGameButtonClick() {
  match::signUpAgain();
  // closeAllDialogs in MatchDialogMeDiator leaves this dialog open, so it needs its own closing
  // event after the new sign-up.
  dispatchEvent(NTF_CLOSE_MONEY_NOT_ENOUGH_LAYER);
}
