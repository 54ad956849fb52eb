/*
 * Builds each message box by handing BaseDialog its text, its buttons and a handler for the
 * answer. Where a box depends on an id, small lookups supply the button texts and what a press
 * leads to. The handlers mostly send events or close a window by name, and leave the consequences
 * to the mediators; GameErrorDialog removes itself when it is closable.
 */
#include "Table/Widgets/Dialogs/TableDialogs.h"

#include <fmt/format.h>

#include "Core/CommonWindowMediator.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/PropIds.h"

namespace {

constexpr char WARNING_ICON[] = "commontip/icon_warning.png";

/// Of two buttons the first is blue; an empty second is left out.
std::vector<ButtonElement> buttons(const char* first, const char* second = "") {
  // Tests the first character, so a KickOffer without a buy text gives a single button in the
  // default style.
  if (!*second) return {{first}};
  return {{first, LabelButtonStyle::BlueMNew}, {second}};
}

const std::string& exitQuestion() { return models().getTableMode().exitText; }

// A yes only reports the window's name, and the mediator closes it; any other answer closes the
// window here. The handler keeps the bare pointer, so the name must outlive the dialog, as the
// window constants do.
BaseDialog::Handler escapeAnswer(const char* window) {
  return [window](BTN_TYPE answer) {
    answer == BTN_TYPE::First ? dispatchEvent(VIEW_ESCAPE_YES, window) : closeWindow(window);
  };
}

// The defaults describe an offer with nothing to buy; a buttonWidth of 0 leaves the dialog's own
// width.
struct KickOffer {
  const char* decline;
  const char* buy = "";
  int membership = 0;
  int buttonWidth = 0;
};

const KickOffer& kickOffer(int dialogId) {
  // Indexed by the dialog id, so the order matters. Static, because a reference to an entry is
  // returned.
  static constexpr KickOffer offers[] = {
      {"确 定"}, {"不踢了", "买年会员开踢", PropId::YearVip, 310}, {"不踢了", "购买会员开踢", PropId::MonthVip, 310},
      {"确 定"}, {"确 定", "购买会员", PropId::MonthVip},          {"确 定", "买年会员", PropId::YearVip}};
  // An id outside the table falls back to the plain confirmation: with six entries, 4 offers the
  // monthly membership, while 6 or -1 give entry 0.
  return offers[dialogId >= 0 && dialogId < std::ssize(offers) ? dialogId : 0];
}

struct TABLEERRORINFO {
  const char* button;
  // Null when the error can only be acknowledged.
  void (*remedy)() = nullptr;
  const char* icon = "";
};

void goToHigherRoom() { dispatchEvent(EVT_QUICK_ENTER, static_cast<int>(models().getPlayType())); }

void offerBeans() {
  models().getRemoteModel()->setTipInEnterRoom(false);
  dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH, {0, "购 买", ""});
}

TABLEERRORINFO tableErrorInfo(int errorId) {
  constexpr int TOO_RICH = 3;
  constexpr std::array TOO_POOR{2, 1303, 1315};
  if (errorId == TOO_RICH) return {"高场次>>", goToHigherRoom, "commontip/icon_makefriends.png"};
  // All three codes lead to the same offer to buy beans. A code that matches neither case, such as
  // 5, gets one button and no remedy.
  if (std::ranges::count(TOO_POOR, errorId)) return {"去购买", offerBeans};
  return {"确 定"};
}

}  // namespace

ExitGameDialog::ExitGameDialog()
    : BaseDialog({exitQuestion(), buttons("确 定", "取 消")}, [](BTN_TYPE answer) {
        answer == BTN_TYPE::First ? dispatchEvent(VIEW_EXIT_GAME) : closeWindow(EXIT_GAME_WINDOW);
      }) {}

EscapeFirstDialog::EscapeFirstDialog(bool practice)
    : BaseDialog({.content = practice ? "逃跑后等刚才的牌局结束后才能开始新的游戏"
                                      : "退出后将扣除您30倍底分的豆和积分，确认逃跑么？",
                  .buttons = buttons("逃 跑", "点错了"),
                  .icon = WARNING_ICON},
                 escapeAnswer(ESCAPE_FIRST_WINDOW)) {}

EscapeSecondDialog::EscapeSecondDialog(bool practice)
    : BaseDialog({.content = practice ? "逃跑后将由傻傻的机器人接管，真的要逃跑么？"
                                      : "逃跑后将由傻傻的机器人接管，并扣除您大量游戏豆，真的要逃跑么？",
                  .buttons = buttons("确认逃跑", "取 消")},
                 escapeAnswer(ESCAPE_SECOND_WINDOW)) {}

// The membership is looked up now and captured by value. Whatever the answer, the window closes,
// and the second button asks for the purchase first.
KickDialog::KickDialog(std::string desc, int dialogId)
    : BaseDialog({.content = std::move(desc),
                  .buttons = buttons(kickOffer(dialogId).decline, kickOffer(dialogId).buy),
                  .fontSize = 35,
                  .answersOutside = false},
                 [membership = kickOffer(dialogId).membership](BTN_TYPE answer) {
                   if (answer == BTN_TYPE::Second) dispatchEvent(NTF_SHOW_BUY_VIP, {membership, 1});
                   closeWindow(KICK_WINDOW);
                 }) {
  if (const int width = kickOffer(dialogId).buttonWidth) setWidth(width);
}

TableErrorDialog::TableErrorDialog(int errorId, std::string reason)
    : BaseDialog({.content = std::move(reason),
                  .buttons = buttons(tableErrorInfo(errorId).button),
                  .icon = tableErrorInfo(errorId).icon,
                  .answersOutside = false,
                  .sound = ERROR_SOUND},
                 [remedy = tableErrorInfo(errorId).remedy](BTN_TYPE answer) {
                   // First, because the remedy may fail with an error of its own.
                   dispatchEvent(NTF_REMOVE_TABLEERROR);
                   // An answer other than the button just closes the box, as does the button when
                   // there is no remedy.
                   if (answer == BTN_TYPE::First && remedy) remedy();
                 }) {}

// The result is shown raised by 500, so 3 reads as 503, and the sum is done in 64 bits to keep a
// large code from overflowing. When not closable, confirming leaves the box standing and only
// sends the event.
GameErrorDialog::GameErrorDialog(const ZZGAMEBUG& report, bool closable)
    : BaseDialog(
          {.content = fmt::format("哎呀游戏出问题了，快向客服报告吧。[{}:{}]", report.action, report.result + 500LL),
           .buttons = buttons("确 定"),
           .icon = WARNING_ICON,
           .closeButton = closable,
           .answersOutside = false,
           .sound = ERROR_SOUND},
          [this, closable](BTN_TYPE) { closable ? remove() : dispatchEvent(EVT_GAME_BUG_CONFIRMED); }) {}
