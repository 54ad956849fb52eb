/*
 * Opens the dialogs and overlays of the toolkit on a scene and checks what they answer, what
 * closes them and which touches they let through to the scene below. The fixture counts those
 * touches in reachedBelow and the clicks in clicks. WaitingLayer and PromptTextLayer are shared
 * instances that outlive a single show, so their tests show them again before the first time is up
 * and check that nothing of the earlier show remains.
 */
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/NodeFactories.h"
#include "UI/Dialogs/BaseDialog.h"
#include "UI/Dialogs/BaseEditDialog.h"
#include "UI/Dialogs/CommonBaseDialog.h"
#include "UI/Dialogs/CommonPopDialog.h"
#include "UI/Messages/WaitingLayer.h"
#include "UI/ToolkitTest.h"

using namespace engine;

namespace {

using Dialogs = ToolkitTest;

class SignUpDialog : public BaseEditDialog {
 public:
  SignUpDialog() : BaseEditDialog({720, 550}, "注册账号") {
    // The last number is the limit on the length of the text, and the one before it the tag by
    // which getEditBox and getEditText find the field.
    place(createEditArea({{576, 75}, "6~16位账户名，以字母+数字形式", 1, 6})).at(72, 320).in(container());
    place(createEditArea({.size = {576, 75},
                          .placeholder = "密码",
                          .tag = 2,
                          .icon = "icon/icon_coin_new.png",
                          .input = EditArea::Input::Password,
                          .text = "secret",
                          .whiteBottom = true}))
        .at(72, 210)
        .in(container());
  }
};

TEST_F(Dialogs, AMessageBoxReportsEveryAnswerWithOneClickAndStaysOpen) {
  std::vector<BTN_TYPE> answers;
  // There are four choices but room for three, so the last must not appear.
  const DialogMessage message{
      "选一个吧", {{"甲", LabelButtonStyle::BlueMNew}, {"乙", LabelButtonStyle::GreenMNew}, {"丙"}, {"丁"}}};
  scene->add(create<BaseDialog>(message, [&](BTN_TYPE answer) {
    // The dialog leaves the click to its callback; one of its own would make the count below
    // exceed the six answers.
    playClick();
    answers.push_back(answer);
  }));
  gallery("toolkit_message_three_buttons");
  EXPECT_FALSE(shows("丁"));
  for (const char* target : {"甲", "乙", "丙", "button/btn_close_yellow.png"}) tap(target);
  // A drag across the edge, in either direction, is not a tap outside and must give no answer.
  drag(MIDDLE, OUTSIDE);
  drag(OUTSIDE, MIDDLE);
  tap(OUTSIDE);
  back();
  using enum BTN_TYPE;
  EXPECT_EQ(answers, (std::vector{First, Second, Third, Close, Outside, Back}));
  EXPECT_EQ(clicks, 6);
  EXPECT_EQ(reachedBelow, 0);
}

TEST_F(Dialogs, ALongMessageStaysBetweenTheTitleAndTheButtons) {
  std::string text = "服务器公告：\n";
  for (int i = 0; i < 9; ++i) text += "今晚十点停机维护，请提前结束牌局。";
  auto* dialog =
      place(create<MessageDialog>(DialogMessage{text, {{"知道了"}}, "公 告", "commontip/icon_warning.png"})).in(scene);
  gallery("toolkit_message_long");
  // The space for the text in the container's coordinates: x from 206 to 753 and y from 173 to
  // 422.
  const Rect room{206, 173, 547, 249};
  const Label* lowest = nullptr;
  for (Node* child : dialog->container()->children())
    if (auto* line = dynamic_cast<Label*>(child); line && line->text() != "知道了") {
      // With both the lower left and the upper right corner inside, the whole line is inside.
      EXPECT_TRUE(room.contains(child->box().origin()) && room.contains({child->box().right(), child->box().top()}));
      // y grows upwards, so the smallest y belongs to the last line, the one that must carry the
      // mark of the cut.
      if (!lowest || line->y() < lowest->y()) lowest = line;
    }
  ASSERT_TRUE(lowest);
  EXPECT_TRUE(lowest->text().ends_with(util::CUT_MARK)) << "the cut text says so: " << lowest->text();
  tap("知道了");
  EXPECT_FALSE(top<BaseDialog>());
}

TEST_F(Dialogs, AMessageLineNeverStartsWithClosingPunctuation) {
  // Each text would split right before a mark at its width.
  struct Case {
    const char* text;
    const char* icon;
    // The count guards against needless splits: the last text, 22 characters with its full stop,
    // stays on one line, while the one of 23 takes two.
    int lines;
  };
  for (const auto& [text, icon, count] :
       {Case{"挤破小脑瓜还是加入游戏失败啦，稍后再试一下把。", "commontip/icon_cry.png", 2},
        Case{"会员江南烟雨不想和您同桌游戏，将您请出了桌子。", "", 2},
        Case{"一二三四五六七八九十一二三四五六七八九十一。", "", 1}}) {
    SCOPED_TRACE(text);
    auto* dialog = place(create<MessageDialog>(DialogMessage{text, {{"确定"}}, "提 示", icon})).in(scene);
    std::string shown;
    int lines = 0;
    for (Node* child : dialog->container()->children())
      if (auto* line = dynamic_cast<Label*>(child); line && line->parent() == dialog->container() &&
                                                    std::string_view(text).find(line->text()) != std::string::npos) {
        ++lines;
        shown += line->text();
        for (const char* mark : {"，", "。", "、"}) EXPECT_FALSE(line->text().starts_with(mark)) << line->text();
      }
    EXPECT_EQ(shown, text);
    EXPECT_EQ(lines, count);
    dialog->remove();
  }
}

TEST_F(Dialogs, AWindowClosesByItsButtonByBackAndByATapOutside) {
  const std::function<void()> ways[] = {[&] { tap("button/btn_close_yellow.png"); }, [&] { back(); },
                                        [&] { tap(OUTSIDE); }};
  for (const auto& close : ways) {
    // The address tells which way is being tried, so close must stay a reference; a copy would
    // never match. The pass that closes by back gets the small skin.
    const bool small = &close == &ways[1];
    scene->add(create<CommonPopDialog>(small ? BoxDialog::Skin::Small : BoxDialog::Skin::Big,
                                       small ? Size(724, 494) : Size(1000, 620), small ? "规 则" : "每日任务"));
    wait(0.4);
    gallery(small ? "toolkit_window_small" : "toolkit_window");
    // A tap inside must leave the window open, or the closing tested next would prove nothing.
    tap(MIDDLE);
    ASSERT_TRUE(top<CommonPopDialog>());
    close();
    EXPECT_FALSE(top<CommonPopDialog>());
  }
  EXPECT_EQ(reachedBelow, 0);
}

class GuestTipDialog : public CommonBaseDialog {
 public:
  // Bare leaves the parts to the steps below. None of them adds a close button, and back is
  // answered only after initKey.
  explicit GuestTipDialog(bool backCloses) : CommonBaseDialog(Bare{}, {600, 400}) {
    addBackground(Skin::Small);
    addSheet(Skin::Small);
    addTitle(Skin::Small, "游客登录");
    if (backCloses) initKey();
  }
};

TEST_F(Dialogs, ADialogBuiltStepByStepAnswersBackOnlyWithItsKeyStep) {
  for (bool backCloses : {false, true}) {
    // The reference keeps the dialog alive after it has left the scene, so that isRunning can
    // still be asked.
    RefPtr<GuestTipDialog> dialog = create<GuestTipDialog>(backCloses);
    scene->add(dialog);
    wait(0.4);
    gallery("toolkit_dialog_steps");
    back();
    EXPECT_EQ(dialog->isRunning(), !backCloses);
    EXPECT_FALSE(shows("button/btn_close_yellow.png"));
    // A tap outside must close it even without the key step.
    if (dialog->isRunning()) tap(OUTSIDE);
    EXPECT_FALSE(dialog->isRunning());
  }
  EXPECT_EQ(reachedBelow, 0);
}

TEST_F(Dialogs, AnInputDialogKeepsWhatWasTypedThroughSlips) {
  auto* dialog = place(create<SignUpDialog>()).in(scene);
  wait(0.4);
  gallery("toolkit_input");
  tap(dialog->getEditBox(1));
  type("pomelo99");
  // Unlike the windows above, an input dialog must outlast a tap outside and back, or a slip would
  // lose the text.
  tap(OUTSIDE);
  back();
  EXPECT_TRUE(dialog->isRunning());
  // The field holds six characters, so the 99 is cut off.
  EXPECT_EQ(dialog->getEditText(1), "pomelo");
  EXPECT_FALSE(shows("secret"));
}

TEST_F(Dialogs, ValidatorsNameTheFirstFault) {
  using D = BaseEditDialog;
  const auto strict = [](std::string_view text) { return D::validateStrictUserName(text); };
  const struct {
    bool (*validate)(std::string_view);
    // Length is counted in bytes: six Chinese characters take 18 in UTF-8 and so exceed 16.
    const char* text;
    // Null marks a text that must pass; otherwise the validator must return false and show this
    // message.
    const char* message;
  } cases[] = {
      {D::validateTelNum, "13800138000", nullptr},
      {D::validateTelNum, "23800138000", "手机号格式不正确"},
      {D::validateTelNum, "1380013800", "手机号为11位纯数字"},
      {D::validateVerifyCode, "12 4", "验证码不能包含空格或特殊字符"},
      {D::validatePassword, "abc123", nullptr},
      {D::validatePassword, "abc 123", "密码不能包含空格或特殊字符"},
      {D::validatePassword, "一二三四五六", "密码长度不能大于16位"},
      {D::validatePassword, "一二", "密码须为6-16位字符，区分大小写"},
      {strict, "pomelo1", nullptr},
      {strict, "", "账号不能为空"},
      {strict, "1pomelo", "账号必须以字母开头"},
      {D::validateEmailAccount, "ab@c.cn", nullptr},
      {D::validateEmailAccount, "a@c.cn", "邮箱格式不正确"},
  };
  for (const auto& [validate, text, message] : cases) {
    EXPECT_EQ(validate(text), !message) << text;
    EXPECT_TRUE(!message || shows(message)) << text;
  }
}

TEST_F(Dialogs, AShieldBlocksOnlyItsOwnBoxAndOnlyWhileVisible) {
  // OUTSIDE lies within these 100 by 100 and MIDDLE does not, so the first tap is held back and
  // the second gets through.
  auto* shield = place(create<ShieldLayer>(100, 100)).in(scene);
  tap(OUTSIDE);
  EXPECT_EQ(reachedBelow, 0);
  tap(MIDDLE);
  shield->setVisible(false);
  tap(OUTSIDE);
  EXPECT_EQ(reachedBelow, 2);
}

TEST_F(Dialogs, TheWaitingOverlayForgetsItsTimeOutWithItsSceneAndComesBack) {
  WaitingLayer* overlay = WaitingLayer::sharedInstance();
  int timeouts = 0;
  const WaitingLayer::Options check{
      .text = "正在进行账号安全检查", .timeoutSeconds = 2, .onTimeout = [&] { ++timeouts; }};
  overlay->show(check);
  wait(1);
  gallery("toolkit_waiting");
  // The scene goes after one of the two seconds. The three seconds waited below pass the old
  // time-out, which must not fire although the overlay is showing again.
  AppView::getInstance()->clear();
  EXPECT_FALSE(overlay->isShowing());
  showWaiting();
  wait(3);
  EXPECT_EQ(timeouts, 0);
  overlay->show(check);
  // Well past the two seconds, to show that the time-out fires once and does not repeat.
  wait(5);
  EXPECT_EQ(timeouts, 1);
  tap(MIDDLE);
  EXPECT_EQ(reachedBelow, 0);
}

TEST_F(Dialogs, ANewToastOrBannerReplacesTheOldForItsFullTime) {
  toast("第一条");
  wait(2);
  showToast("扣底总分不能超过25分，请重新扣底");
  gallery("toolkit_toast");
  EXPECT_FALSE(shows("第一条"));
  // This is 4.9 seconds after the first toast but 2.9 after the second, which would be gone by now
  // had it kept the first one's clock.
  wait(2.9);
  EXPECT_TRUE(shows("扣底总分"));
  wait(0.7);
  EXPECT_FALSE(shows("扣底总分"));

  PromptTextLayer* banner = PromptTextLayer::getInstance();
  banner->show(AppView::getInstance()->getLayer(LAYER_TIP), "获得 500 豆", 2);
  wait(1);
  gallery("toolkit_banner");
  // Shown again halfway, under another parent: it must last two seconds from here, and leave its
  // parent when they are over.
  banner->show(scene, "会员奖励 2000 豆", 2, TIP_TYPE::Vip);
  wait(2);
  gallery("toolkit_banner_vip");
  EXPECT_FALSE(shows("500"));
  EXPECT_TRUE(shows("会员奖励"));
  wait(0.6);
  EXPECT_FALSE(banner->parent());
}

TEST_F(Dialogs, AToastStaysClearOfTheBannerAllThroughItsDrop) {
  // The banner drops from above the middle while it grows to its size; a toast shown as it starts must never lie
  // over it, in any frame of the drop.
  PromptTextLayer* banner = PromptTextLayer::getInstance();
  banner->show(scene, "您的充值已经到账，感谢购买。", 2);
  showToast("订单处理中，请稍候");
  for (int frame = 0; frame < 20; ++frame) {
    const std::optional<support::Sight> toast = find("订单处理中，请稍候");
    // Both must be there in each frame, or the comparison below would say nothing.
    ASSERT_TRUE(toast && banner->parent());
    // World boxes, since the banner and the toast have different parents.
    const engine::Rect band = banner->children().front()->worldBox();
    // Its background, under the text.
    const engine::Rect box = toast->node->parent()->children().front()->worldBox();
    // The toast must lie wholly above or wholly below the banner; edges that touch are allowed.
    EXPECT_TRUE(box.y >= band.top() || box.top() <= band.y)
        << "frame " << frame << ": the toast from " << box.y << " to " << box.top() << ", the banner from " << band.y
        << " to " << band.top();
    step();
  }
}

}  // namespace
