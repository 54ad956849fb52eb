/*
 * Asks before props are used, shows what an eraser or a purchase brought, and plays the animation
 * of a prop won. The dialogs change no model themselves: their buttons dispatch events, and
 * mediators open and close most of the windows in answer to others. For an eraser,
 * UsePropDialogMediator first checks the player's record and prepares the texts, then
 * UsePropDialog asks, and its confirm button sends the event that starts the request. The record
 * eraser passes through ScoreClearDialog before that event is sent.
 */
#include "Features/Exchange/Props/PropDialogs.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>

#include "Core/CommonWindowMediator.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/ScreenRequests.h"
#include "Core/Util/TimeUtil.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/PropTable.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/RemoteModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/MembershipEvents.h"
#include "Records/Events/PropEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr char SHOP_MEDIATOR[] = "ShopMediator";
constexpr Color BLUE{13, 121, 199}, LIGHT_BLUE{46, 171, 245}, ORANGE{254, 146, 45};
// 7199 seconds, which is the 01:59:59 that the countdown label shows at first.
constexpr int GRANTED_SECONDS = 2 * 3600 - 1;

using enum LabelButtonStyle;

void quickStart() {
  closeWindow(SHOP_MEDIATOR);
  dispatchEvent(EVT_QUICK_ENTER);
}

/// Labels one after the other on a line; each line `pitch` below the last, all from `left`.
void writeLines(Node* box, const std::vector<std::vector<std::pair<std::string, Color>>>& lines, Point topLeft,
                float fontSize, float pitch) {
  // Each piece is anchored at its top left corner, so adding its measured width gives the left
  // edge of the next one. Differently coloured pieces thus read as one running sentence, without
  // any spacing between them.
  float top = topLeft.y;
  for (const auto& line : lines) {
    float x = topLeft.x;
    for (const auto& [text, color] : line) {
      const Node* piece = place(label(text, fontSize, color)).anchor(Anchor::TopLeft).at(x, top).in(box);
      x += piece->width();
    }
    top -= pitch;
  }
}

}  // namespace

// The pause

StopPropTimeDialog::StopPropTimeDialog(int propId)
    : CommonPopDialog(POPTYPE::Small, {724, 500}, "道具提示"), propId_(propId) {
  // Positions count down from this line. With a box height of 500 it lies at 460, the three lines
  // of text start at 376, 326 and 276, and the number of pauses left stands at 198.
  const float top = boxHeight() - 40;
  float y = top - 84;
  for (const char* line :
       {"您将消耗一次机会暂停双倍积分卡和护身", "符的计时，下次游戏开始时，将自动恢复", "计时。暂停吗？"}) {
    place(label(line, 30, BLUE)).anchor(Anchor::TopLeft).at(76, y).in(container());
    y -= 50;
  }
  place(label(fmt::format("本周还可以暂停{}次，次数每周清零。", models().getVIPModel()->getMyPauseTime()), 28,
              LIGHT_BLUE))
      .anchor(Anchor::Top)
      .at(boxWidth() / 2, top - 262)
      .in(container());
  place(create<LabelButton>(YellowMNew, "取 消", 240, [this] { menuCloseCallBack(); }))
      .at(boxWidth() / 2 - 150, 90)
      .inMenuOf(container());
  place(create<LabelButton>(GreenMNew, "确认暂停", 240,
                            [this] {
                              // The id is read before the closing event goes out, so nothing here
                              // touches the dialog after it may have been removed.
                              dispatchEvent(EVT_PAUSE_PROP_TIME, propId_);
                              dispatchEvent(NTF_CLOSE_STOP_PROP_TIME);
                            }))
      .at(boxWidth() / 2 + 150, 90)
      .inMenuOf(container());
}

void StopPropTimeDialog::menuCloseCallBack() { dispatchEvent(NTF_CLOSE_STOP_PROP_TIME); }

void StopPropTimeDialog::onTouchBlank() {
  playClick();
  remove();
}

// The erasers' questions

UsePropDialog::UsePropDialog(const std::string& line1, const std::string& line2, int propId,
                             const std::vector<ZZTIPLABELINFO>& tipLabels)
    : CommonPopDialog(POPTYPE::Small, {724, 498}, "道具提示"), propId_(propId) {
  // Centres a column 580 wide: in a box 724 wide the text starts at x = 72. Both forms of the
  // question below hang from this point.
  const Point first{(boxWidth() - 580) / 2, boxHeight() - 131};
  place(label(line1, 30, BLUE)).anchor(Anchor::Left).at(first).in(container());
  if (!line2.empty()) {
    // Broken here rather than by the label, so that its last line is not a lone character. A line may be one
    // character wider than it is split at.
    std::vector<std::string> lines = util::getCertainWidthTexts(line2, 580 - 30, 30);
    util::keepClosingMarksBehind(lines);
    util::keepLastLineCompany(lines);
    place(label(fmt::format("{}", fmt::join(lines, "\n")), 30, BLUE))
        .wrapped(580)
        .anchor(Anchor::TopLeft)
        .at(first.x, first.y - 48)
        .in(container());
  } else {
    // The pieces are grouped into lines by their newLine flag, and the first piece opens a line
    // whatever its flag says, so back() has something to return. The record eraser's eight pieces
    // become three lines: the win rate, then score and escapes together, then the degree.
    std::vector<std::vector<std::pair<std::string, Color>>> lines;
    for (const ZZTIPLABELINFO& piece : tipLabels) {
      if (lines.empty() || piece.newLine) lines.emplace_back();
      lines.back().emplace_back(piece.text, piece.color);
    }
    writeLines(container(), lines, {first.x, first.y - 48}, 30, 55);
  }
  place(LabelButton::createDisabledButton(BlueMNew, "取 消", 212, [this] { menuCloseCallBack(); }))
      .at(boxWidth() / 2 - 150, 93)
      .inMenuOf(container());
  place(LabelButton::createDisabledButton(YellowMNew, "确 认", 212, [this] { onMenuCall(); }))
      .at(boxWidth() / 2 + 150, 93)
      .inMenuOf(container());
}

void UsePropDialog::menuCloseCallBack() { dispatchEvent(VIEW_REMOVE_USE_PROP_DIALOG); }

// The escape and score erasers are used straight away, while the record eraser only raises its
// second question. That question lives in another window slot of the mediator, so the closing
// event at the end removes this dialog and leaves the new one standing.
void UsePropDialog::onMenuCall() {
  switch (propId_) {
    case PropId::EscapeEraser:
      dispatchEvent(EVT_USE_ESCAPECLEAR_PROP);
      break;
    case PropId::ScoreEraser:
      dispatchEvent(EVT_USE_SCORECLEAR_PROP);
      break;
    case PropId::RecordEraser:
      dispatchEvent(NTF_SHOW_CLEAR_AGAIN,
                    std::string("请再次确认，使用战绩清零擦后您的游戏胜率，所有局数和积分等都会清理"));
      break;
    default:
      break;
  }
  dispatchEvent(VIEW_REMOVE_USE_PROP_DIALOG);
}

void UsePropDialogMediator::addObserver() {
  addEventListener(VIEW_USE_PROP_DIALOG, &UsePropDialogMediator::openFor);
  addEventListener(EVT_CHECK_USE_PROP, &UsePropDialogMediator::openFor);
  addEventListener(VIEW_REMOVE_USE_PROP_DIALOG, [this] { usePropDialog_.close(); });
  addEventListener(NTF_SHOW_CLEAR_AGAIN, [this](const std::string& text) { scoreClearDialog_.open(text); });
  addEventListener(NTF_REMOVE_CLEAR_AGAIN, [this] { scoreClearDialog_.close(); });
}

ScoreClearDialog::ScoreClearDialog(const std::string& text)
    : BaseDialog(DialogMessage{.content = text,
                               .buttons = {{"取消", BlueMNew}, {"确认清除", YellowMNew}},
                               .title = "提示",
                               .fontSize = 32,
                               .lineGap = 26}) {}

// A tap outside is ignored. Every other answer closes the dialog, but only the second button sends
// the event that erases the record.
void ScoreClearDialog::onButtonClick(BTN_TYPE type) {
  if (type == BTN_TYPE::Outside) return;
  if (type == BTN_TYPE::Second) dispatchEvent(EVT_USE_RECORDCLEAR_PROP);
  dispatchEvent(NTF_REMOVE_CLEAR_AGAIN);
}

// The previous question is closed before the check, so a prop that is refused leaves no older
// question open that would still act on another id.
void UsePropDialogMediator::openFor(int propId) {
  usePropDialog_.close();
  if (onCheckProp(propId)) usePropDialog_.open(line1_, line2_, propId, tipLabels_);
}

// Returns true only when the texts for this prop are ready. A refusal toasts its reason, and the
// comma expression then yields false; an unknown id yields false without a toast. The labels are
// cleared first, so that pieces from an earlier record eraser do not linger.
bool UsePropDialogMediator::onCheckProp(int propId) {
  tipLabels_.clear();
  const ZZGAMEINFO game = models().getUserModel()->getMyGameInfo();
  switch (propId) {
    case PropId::ScoreEraser:
      // Only a score below zero can be erased: 0 is refused, -1 passes.
      if (game.score >= 0) return showToast("你的积分不为负，无法使用该道具。"), false;
      line1_ = fmt::format("您的积分： {}", game.score);
      line2_ = "您将使用1个负分清零擦，清除游戏负分记录";
      return true;
    case PropId::EscapeEraser:
      if (game.escape < 1) return showToast("你的逃跑次数为0 ，无法使用该道具。"), false;
      line1_ = fmt::format("您的逃跑次数： {}", game.escape);
      line2_ = "您将使用1个逃跑清零擦，清除游戏逃跑次数";
      return true;
    case PropId::RecordEraser: {
      if (game.game <= 0) return showToast("你当前没有游戏记录，无法使用该道具。"), false;
      const ZZDISPLAYEDINFO me = models().getUserModel()->getMyDisplayedInfo();
      // Widened before the addition, so that the sum is made in 64 bits. It counts wins and losses
      // only, which may differ from the number of games checked above.
      const std::int64_t decided = std::int64_t{me.win} + me.lose;
      // Without the check for zero, a player with neither win nor loss would cause a division by
      // zero. The rate is cut, not rounded: 2 wins and 1 loss make 66.67, shown as 66%, where the
      // format alone would give 67%.
      const std::string rate =
          decided == 0 ? "0%" : fmt::format("{:.0f}%", std::floor(100.0 * me.win / static_cast<double>(decided)));
      line1_ = "使用战绩清零擦，将清除您的以下记录：";
      // An empty second line is the signal for UsePropDialog to draw the coloured pieces instead,
      // so a text left from another eraser must not stay here.
      line2_.clear();
      tipLabels_ = {{"胜率：", BLUE, true},  {fmt::format("{}　　　{}胜/{}负", rate, me.win, me.lose), ORANGE, false},
                    {"积分：", BLUE, true},  {fmt::format("{}　　　       ", me.score), ORANGE, false},
                    {"逃跑：", BLUE, false}, {fmt::format("{}次", me.escape), ORANGE, false},
                    {"等级：", BLUE, true},  {fmt::format("{}（{}级）", me.degreeName, me.degreeLevel), ORANGE, false}};
      return true;
    }
    default:
      return false;
  }
}

// The erasers' result

UseEraseDialog::UseEraseDialog(int kind) : CommonPopDialog(POPTYPE::Small, {736, 560}, "提示") {
  // The grants must be in the remote model by now, as they are read once, here. Any kind other
  // than 0 is treated as the whole record.
  const RemoteModel* remote = models().getRemoteModel();
  const RemoteModel::Props granted = kind == 0 ? remote->getScoreEraseProps() : remote->getGameRecordEraseProps();
  Node* panel = place(nineSlice("common/bg_common_blue_round.png", {605, 134}, {38, 38, 1, 1}))
                    .anchor(Anchor::Bottom)
                    .at(boxWidth() / 2, 160)
                    .in(container());
  // Two icons at most; the countdown stands right of the last.
  constexpr float ICON_X[] = {94, 225}, LABEL_X[] = {94, 185, 316};
  // Also keeps the index into LABEL_X within its three entries. With no grant the countdown stands
  // at 94; with one, the icon is at 94 and the countdown at 185; with two, the icons are at 94 and
  // 225 and the countdown at 316.
  const std::size_t shown = std::min<std::size_t>(granted.size(), 2);
  for (std::size_t index = 0; index < shown; ++index) {
    place(sprite(config::getPropIconFile(granted[index].id)))
        .anchor(Anchor::Center)
        .scale(0.8f)
        .at(ICON_X[index], panel->height() / 2)
        .in(panel);
  }
  timeLabel_ = place(styledLabel("01: 59: 59", "txt/fnt_yellow_5.fnt"))
                   .anchor(Anchor::Left)
                   .scale(1.1f)
                   .at(LABEL_X[shown], panel->height() / 2)
                   .in(panel);
  secondsLeft_ = GRANTED_SECONDS;

  const float top = boxHeight() - (kind == 0 ? 107 : 110);
  if (kind == 0) {
    writeLines(container(),
               {{{"负分清理完啦，小柚子送你", LIGHT_BLUE}, {"2小时保护时间（游戏", ORANGE}},
                {{"失败不扣分）", ORANGE}, {"，计时已经开始，快快去玩游戏吧！", LIGHT_BLUE}}},
               {65, top}, 28, 48);
  } else {
    writeLines(container(),
               {{{"战绩已清零，小柚子送你", LIGHT_BLUE}, {"2小时保护时间（胜利双", ORANGE}},
                {{"倍加分，失败不扣分）", ORANGE}, {"，计时已经开始，快快去", LIGHT_BLUE}},
                {{"玩游戏吧！", LIGHT_BLUE}}},
               {65, top}, 28, 48);
  }
  place(create<LabelButton>(BlueMNew, "玩游戏", 218, [this] { onPlayGame(); }))
      .anchor(Anchor::Bottom)
      .at(boxWidth() / 2, 53)
      .inMenuOf(container());
}

void UseEraseDialog::onPlayGame() {
  quickStart();
  dispatchEvent(NTF_REMOVE_USEERASE_DIALOG);
}

void UseEraseDialog::menuCloseCallBack() { dispatchEvent(NTF_REMOVE_USEERASE_DIALOG); }

void UseEraseDialog::onEnter() {
  CommonPopDialog::onEnter();
  // The remaining seconds are set in the constructor, not here, so entering again goes on from
  // where the countdown stopped.
  schedule(&UseEraseDialog::updateTimeLabel, 1.0f);
}

void UseEraseDialog::onExit() {
  CommonPopDialog::onExit();
  unscheduleAll();
}

// Shows the value first and lowers it afterwards, so the first tick repeats 7199, the time already
// on the label. The tick that shows 0 brings the counter to -1, which ends the schedule and fixes
// the label at zero.
void UseEraseDialog::updateTimeLabel() {
  timeLabel_->setText(util::TimeUtil::GetHHMMSSStrFromSecond(secondsLeft_, true));
  if (--secondsLeft_ >= 0) return;
  unschedule(&UseEraseDialog::updateTimeLabel);
  timeLabel_->setText("00: 00: 00");
}

// Where a prop comes from, and a prop won

namespace {

class GetPropDialog : public CommonPopDialog {
 public:
  explicit GetPropDialog(const std::string& text) : CommonPopDialog(POPTYPE::Small, {635, 434}, "提 示") {
    place(label(text, 32, BLUE)).wrapped(boxWidth() - 90, Align::Center).at(boxWidth() / 2, 234).in(container());
    place(LabelButton::createDisabledButton(BlueMNew, "知道了", 230, [this] { menuCloseCallBack(); }))
        .at(boxWidth() / 2, 92)
        .inMenuOf(container());
  }

 private:
  void menuCloseCallBack() override { closeWindow(GetPropMediator::NAME); }
};

}  // namespace

void GetPropMediator::addObserver() {
  // The text comes as a pointer because the event may be sent without one; in that case no dialog
  // opens.
  addEventListener(NTF_OPEN_GETPROPDIALOG, [this](const std::string* text) {
    if (text) tipDialog_.open<GetPropDialog>(*text);
  });
  // Closing by name reaches only the tip. The award animation has its own closing event, so a
  // window closed under this name does not cut it short.
  addEventListener(NTF_CLOSE_WINDOW, [this](const std::string& name) {
    if (name == NAME) tipDialog_.close();
  });
  addEventListener(NTF_OPEN_GET_PROP_ANIMATION, [this](int propId) { awardAnimation_.open<GetPropAnimation>(propId); });
  addEventListener(NTF_CLOSE_GET_PROP_ANIMATION, [this] { awardAnimation_.close(); });
}

GetPropAnimation::GetPropAnimation(int propId) : ModalLayer(Color{0, 0, 0, 150}) {
  const float scale = fitScale();
  const Point middle = device().center;
  const Point corner{64 * scale, device().height - 51 * scale};
  auto ground = place(create<Animation>("huodedaoju")).anchor(Anchor::Center).scale(scale).at(middle).in(this);
  ground->setSpeed(0.5f);
  // Set before playback begins, otherwise the start moment that triggers the sound could be
  // missed.
  ground->setListener([](Animation::Moment moment, const std::string&) {
    if (moment == Animation::Moment::Start) util::MusicUtil::PlayEffectMusic("music/sfx_ten_open.mp3");
  });
  ground->run(act::call([ground] { ground->playIndex(0); }));
  Node* prop =
      place(sprite(propId == 0 ? std::string("vip/icon_privilege_giftbag.png") : config::getPropIconFile(propId)))
          .anchor(Anchor::Center)
          .scale(0.8f * scale)
          .at(middle)
          .in(this);
  // The bounce runs from 0.1 s to 0.6 s, well before the flight starts at 2.1 s, so the two
  // sequences never scale the prop at the same time.
  prop->run(act::after(0.1f, act::sequence(act::scaleTo(0.3f, 1.6f * scale), act::scaleTo(0.1f, 1.3f * scale),
                                           act::scaleTo(0.1f, 1.6f * scale))));
  // 2 s after the bounce has begun, the prop flies to the corner.
  constexpr float FLIGHT = 2.1f;
  // Shrinks until 2.2 s, reaches the corner at 2.8 s and has faded by 2.9 s.
  prop->run(act::after(
      FLIGHT, act::sequence(act::scaleTo(0.1f, 0.25f * scale), act::moveTo(0.6f, corner), act::fadeOut(0.1f))));
  ground->run(act::after(FLIGHT, act::fadeOut(1.5f)));
  // Starts at 2.2 s, just as the prop begins to move, and takes the same 0.6 s to the corner. A
  // change to the prop's shrinking or moving time has to be made here too, or the tail no longer
  // keeps up with it.
  run(act::after(FLIGHT + 0.1f, act::call([this, scale, middle, corner] {
                   auto tail = place(create<Animation>("xingxingweiba"))
                                   .anchor(Anchor::Center)
                                   .scale(scale)
                                   .at(middle - Point{0, 10 * scale})
                                   .in(this);
                   tail->setSpeed(0.5f);
                   tail->playIndex(0);
                   tail->run(act::sequence(act::moveTo(0.6f, corner), act::fadeOut(0.1f)));
                 })));
  // At 3.0 s, after both the prop and its tail have faded at the corner.
  run(act::after(
      FLIGHT + 0.9f, act::call([this, scale, corner] {
        auto shine =
            place(create<Animation>("huodedaoju_guang")).anchor(Anchor::Center).scale(scale).at(corner).in(this);
        shine->setSpeed(0.5f);
        // This ends the whole animation, so the shine must play just once: its completion is what
        // closes the window. The award event goes first, while the window is still open.
        shine->onComplete([] {
          dispatchEvent(NTF_GET_VIP_AWARD_FINISH);
          dispatchEvent(NTF_CLOSE_GET_PROP_ANIMATION);
        });
        shine->playIndex(0, Animation::Looping::Once);
      })));
}

// A timed prop bought

namespace {

DialogMessage boughtMessage(const ZZPROPINFO& info) {
  // A local copy, so the texts can be replaced for this one message. For a frozen prop the title
  // and text change but the configured button stays, and any id other than the amulet gets the
  // text of the double score card.
  TimePropInfoConfig texts = config::getTimePropInfoConfig(info.id);
  if (models().getPropsModel()->isPropForzen(info.id)) {
    texts.title = "购买成功";
    texts.text = info.id == PropId::Amulet ? "您已成功购买 1 张护身符，进入游戏自动生效，快去游戏里赚分吧！"
                                           : "您已成功购买 1 张双倍积分卡，进入游戏自动生效，快去游戏里赚分吧！";
  }
  // Smaller than the other message boxes' text, which would not fit the frame.
  return {.content = texts.text, .buttons = {{texts.button, YellowMNew}}, .title = texts.title, .fontSize = 30};
}

}  // namespace

BuyPropSuccessDialog::BuyPropSuccessDialog(const ZZPROPINFO& info) : BaseDialog(boughtMessage(info)) {}

void BuyPropSuccessDialog::onButtonClick(BTN_TYPE type) {
  if (type == BTN_TYPE::First) {
    const AppModel& app = models();
    // In a room the player stays with the current play type; elsewhere the quick start is sent
    // without one.
    if (app.getSceneType() == SCENE_TYPE::Room) {
      dispatchEvent(EVT_QUICK_ENTER, static_cast<int>(app.getPlayType()));
    } else {
      dispatchEvent(EVT_QUICK_ENTER);
    }
    closeWindow(SHOP_MEDIATOR);
  }
  // Both the button and the close mark end here; other answers change nothing and leave the dialog
  // open.
  if (type == BTN_TYPE::First || type == BTN_TYPE::Close) dispatchEvent(NTF_CLOSE_BUY_SUCCESS_WINDOW);
}

void BuyPropSuccessMeditor::addObserver() {
  addEventListener(NTF_OPEN_BUY_SUCCESS_WINDOW, [this](const ZZPROPINFO& bought) { dialog_.open(bought); });
  addEventListener(NTF_CLOSE_BUY_SUCCESS_WINDOW, [this] { dialog_.close(); });
}
