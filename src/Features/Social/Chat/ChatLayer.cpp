/*
 * Builds the chat card: an expression panel with an optional members' tab, a panel of phrases and
 * the chat record, and a row for writing a horn message. Expressions and phrases all pass through
 * sendChatMsg, which applies the pause and membership rules, sends through the game service and
 * asks for the window to close. That request is the event VIEW_CHATLL_CLOSE, which ChatMediator
 * answers by closing the whole container. The chosen expression tab is kept in ChatModel, so the
 * next card opens on it.
 */
#include "Features/Social/Chat/ChatLayer.h"

#include "Core/App.h"
#include "Core/AppView.h"
#include "Core/View/WindowUtil.h"
#include "Features/Social/Chat/ChatRecPanel.h"
#include "Features/Social/Horns/HornInput.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/ChatCatalogue.h"
#include "Models/Social/ChatModel.h"
#include "Models/Store/VIPModel.h"
#include "Net/Socket/Services/OnlineGameService.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ChatEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/PropEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Messages/PromptText.h"

using namespace engine;

namespace {

constexpr Size ROOT{952, 627}, PANEL{455, 411}, LEFT_PANEL{462, 411};
constexpr Color PRESSED{166, 166, 166};
constexpr float TAB_Y = 410, LEFT_TAB_X = 135, RIGHT_TAB_X = 320;
constexpr int PRIVILEGE_FREE_CHAT = 8;

// Paired by position with EXPRESSION_ICONS: the same index gives the id to send and the frame to
// show, so both arrays must be reordered together. The members' pair below follows the same rule.
constexpr int EXPRESSIONS[16] = {3009, 3010, 3012, 3013, 3017, 3018, 3019, 3002,
                                 3003, 3001, 3004, 3015, 3020, 3005, 3006, 3011};
constexpr int EXPRESSION_ICONS[16] = {10001, 10002, 10005, 10001, 10001, 10002, 10001, 10001,
                                      10001, 10004, 10003, 10003, 10001, 10002, 10001, 10001};
constexpr int VIP_EXPRESSIONS[16] = {4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008,
                                     4009, 4010, 4011, 4012, 4013, 4014, 4015, 4016};
constexpr int VIP_EXPRESSION_ICONS[16] = {10001, 10001, 10001, 10001, 10003, 10003, 10001, 10001,
                                          10001, 10003, 10002, 10005, 10004, 10003, 10005, 10005};

struct Mood {
  const char* picture;
  config::CHAT_TXT_TYPE mood;
};
// The order here is the order on the panel, and addPhrasePanel walks exactly five entries, so its
// loop must change along with this list.
constexpr Mood MOODS[] = {{"button/btn_phrase_lord.png", config::CHAT_TXT_TYPE::Lord},
                          {"button/btn_phrase_urge.png", config::CHAT_TXT_TYPE::Urge},
                          {"button/btn_phrase_rival.png", config::CHAT_TXT_TYPE::Rival},
                          {"button/btn_phrase_joy.png", config::CHAT_TXT_TYPE::Joy},
                          {"button/btn_phrase_depressed.png", config::CHAT_TXT_TYPE::Depressed}};

/// Members and holders of the free-chat privilege skip the pause and may send members' expressions.
bool chatsFreely() {
  // Asked afresh at each use, so a membership that changes while the card is open takes effect at
  // the next tap.
  const VIPModel* vip = models().getVIPModel();
  return vip->getMyVIPValid() || vip->isPrivilegeIdValid(PRIVILEGE_FREE_CHAT);
}

void toastOn(Node* parent, float y, std::string_view text) {
  PromptText(parent, y * device().scaleY, text, 3, device().sizeDevice.width / 2);
}

RefPtr<TintButton> pictureButton(const char* picture, std::function<void()> onTap) {
  auto button = create<TintButton>(sprite(picture).get(), [onTap = std::move(onTap)](MenuItem*) { onTap(); });
  button->setPressedTint(PRESSED);
  return button;
}

}  // namespace

ChatLayer::ChatLayer() : ModalLayer(Color::Clear) {
  root_ =
      place(nineSlice("bg/bg_dedede.png", ROOT, {209.5f, 209.5f, 1, 1})).at(device().center).scale(fitScale()).in(this);
  place(LabelButton::createClickedGrayButton("button/btn_close_yellow.png", [] { dispatchEvent(VIEW_CHATLL_CLOSE); }))
      .at(ROOT.width - 15, ROOT.height - 15)
      .inMenuOf(root_);
  addInputRow();
  addExpressionPanel();
  addPhrasePanel();
  if (AppProtection::getInstance()->isShowVIP()) {
    vipButton_ = place(pictureButton("vip/icon_dredge_vip_vertical.png",
                                     [] {
                                       dispatchEvent(NTF_SHOW_BUY_VIP, PropOffer{.propId = PropId::MonthVip, .num = 1});
                                       dispatchEvent(VIEW_CHATLL_CLOSE);
                                     }))
                     .at(964, 470)
                     .inMenuOf(root_);
    setVipMenuVisible(true);
  }
  // A remembered members' tab is ignored by selectExp when that tab was not built, which leaves
  // the ordinary expressions showing.
  if (const int tab = models().getChatModel()->getCurExpType(); tab != ChatTab::None) selectExp(tab);
}

void ChatLayer::addInputRow() {
  place(nineSlice("bg/bg_f7f3e9_circle.png", {921, 105})).at(ROOT.width / 2 - 3, 77).in(root_);
  place(create<ImageButton>("button/btn_send_messege.png", [this](MenuItem*) { sendHorn(); }))
      .anchor(Anchor::Left)
      .at(727, 73)
      .inMenuOf(root_);
  // The horn icon in this row only sends an event; ChatAllLayer hears it and flips the cards or
  // offers a horn.
  row_.emplace(
      root_,
      horns::InputRowLook{.background = {685, 74},
                          .backgroundAt = {31, 77},
                          .box = {470, 50},
                          .boxInset = 170,
                          .hornAt = {81, 78},
                          .badgeAt = {88, 30}},
      [] { dispatchEvent(NTF_HORN_CLICKED); }, true);
}

// Called by ChatAllLayer when the horn count changes, since this card does not listen for that
// event itself.
void ChatLayer::onUpdateHornNum() { row_->updateCount(); }

// The returned Tab keeps the face, button and caption, so that selectTab can restyle them later.
// The caption hangs on the panel rather than on the button, at a depth above both tabs, which lets
// selectRecord shift it by itself.
ChatLayer::Tab ChatLayer::addTab(Node* panel, int tag, float x, const char* normal, const char* selected,
                                 std::function<void()> onTap) {
  Tab tab{.normal = normal, .selected = selected};
  auto face = sprite("button/btn_chat_bg.png");
  tab.face = face.get();
  auto button = create<TintButton>(face.get(), [onTap = std::move(onTap)](MenuItem*) { onTap(); });
  button->setPressedTint(PRESSED);
  // The selected tab is the disabled one, so the disabled state must look normal or the current
  // tab would appear greyed out.
  button->setDisabledLook(Look::Normal);
  tab.button = place(button).anchor(Anchor::Bottom).at(x, TAB_Y).tag(tag).z(1).inMenuOf(panel);
  tab.caption = place(sprite(normal)).at(x, TAB_Y + face->height() / 2 - 6).z(5).in(panel);
  return tab;
}

// The selected tab is raised over its neighbour and disabled, so tapping it again does nothing.
// Both tabs must have been built, because their parts are used without a check.
void ChatLayer::selectTab(Tab& on, Tab& off) {
  on.face->setPicture("button/btn_chat_fg.png");
  off.face->setPicture("button/btn_chat_bg.png");
  on.caption->setPicture(on.selected);
  off.caption->setPicture(off.normal);
  on.button->setZ(2);
  off.button->setZ(1);
  on.button->setEnabled(false);
  off.button->setEnabled(true);
}

// Lays out sixteen icons in four rows of four, filled from the top left. With a cell width of
// 113.75 and left 0, cell 6 falls in row 1, column 2, and its centre is at x 284.375 and y 258.25.
Node* ChatLayer::addGrid(Node* panel, const int (&ids)[16], const int (&frames)[16], float cellWidth, float left,
                         float scale, Kind kind) {
  auto* grid = place(create<Layer>()).z(4).in(panel);
  grid->setSize(panel->size());
  const float cellHeight = PANEL.height / 4;
  for (int cell = 0; cell < 16; ++cell) {
    const int row = cell / 4, column = cell % 4, id = ids[cell];
    // The icon tables count frames from 10001 while the file lookup takes them from zero, so 10003
    // asks for frame 2.
    auto icon = sprite(config::getChatExpFrameFile(id, frames[cell] - 10001));
    auto button = create<TintButton>(icon.get(), [this, id, kind](MenuItem*) { sendChatMsg(id, kind); });
    button->setPressedTint(PRESSED);
    place(button)
        .at(column * cellWidth + left + cellWidth / 2, PANEL.height - 50 - row * cellHeight)
        .scale(scale)
        .tag(id)
        .inMenuOf(grid);
  }
  return grid;
}

void ChatLayer::addExpressionPanel() {
  auto* panel = place(nineSlice("bg/bg_f7f3e9_circle.png", LEFT_PANEL)).at(242, 342).in(root_);
  expressionTab_ = addTab(panel, ChatTab::Expressions, LEFT_TAB_X, "button/btn_chat_exp_normal.png",
                          "button/btn_chat_exp_selected.png", [this] { selectExp(ChatTab::Expressions); });
  expressionGrid_ = addGrid(panel, EXPRESSIONS, EXPRESSION_ICONS, PANEL.width / 4, 0, 0.5f, Kind::Expression);
  // Built even when the members' tab is not, so selectExp can set the visibility of both grids
  // without a check. Its cells are slightly narrower, 112.75, with a margin of 2 at each side.
  vipGrid_ =
      addGrid(panel, VIP_EXPRESSIONS, VIP_EXPRESSION_ICONS, (PANEL.width - 4) / 4, 2, 0.47f, Kind::VipExpression);
  vipGrid_->setVisible(false);
  if (AppProtection::getInstance()->isShowVIP()) {
    vipTab_ = addTab(panel, ChatTab::VipExpressions, RIGHT_TAB_X, "button/btn_chat_vip_exp_normal.png",
                     "button/btn_chat_vip_exp_selected.png", [this] { selectExp(ChatTab::VipExpressions); });
    newBadge_ = place(sprite("icon/icon_shop_new.png")).at(188, 63).z(6).in(vipTab_.button);
  }
  // The first tab is lit by hand because selectTab needs a pair, and the members' tab may not
  // exist.
  expressionTab_.face->setPicture("button/btn_chat_fg.png");
  expressionTab_.caption->setPicture(expressionTab_.selected);
  expressionTab_.button->setZ(2);
  expressionTab_.button->setEnabled(false);
}

void ChatLayer::addPhrasePanel() {
  auto* panel = place(nineSlice("bg/bg_f7f3e9_circle.png", PANEL)).at(242 + 464, 342).in(root_);
  phraseTab_ = addTab(panel, 0, LEFT_TAB_X, "button/btn_chat_phrase_normal.png", "button/btn_chat_phrase_selected.png",
                      [this] { selectRecord(false); });
  recordTab_ = addTab(panel, 1, RIGHT_TAB_X, "button/btn_chat_record_normal.png", "button/btn_chat_record_selected.png",
                      [this] { selectRecord(true); });
  selectTab(phraseTab_, recordTab_);
  phraseNode_ = place(group(PANEL)).anchor(Anchor::BottomLeft).in(panel);
  for (int k = 0; k < 5; ++k) {
    const auto mood = MOODS[k].mood;
    // The message id is asked for at the tap, not when the button is built; only the mood is
    // captured. The integer divisions give two columns: k = 3 lands at x 330, y 202, and k = 4
    // alone on the last row at x 120, y 72.
    place(pictureButton(MOODS[k].picture, [this, mood] { sendChatMsg(config::getChatMsgId(mood), Kind::Phrase); }))
        .at(k % 2 * 210 + 120, 332 - k / 2 * 130)
        .z(4)
        .inMenuOf(phraseNode_);
  }
  auto record = create<ChatRecPanel>();
  record->setTextFontSize(28);
  record->setTextLineWidth(330);
  record_ = place(record).at(PANEL.width / 2, 0).z(4).hidden().in(panel);
  // Fills in the lines the model already holds; those that arrive while the card is open are added
  // by the listener in onEnter.
  for (const CHATITEM& line : models().getChatModel()->getChatInfo()) record_->displayChatInfo(line.text, line.userId);
}

void ChatLayer::selectRecord(bool record) {
  record ? selectTab(recordTab_, phraseTab_) : selectTab(phraseTab_, recordTab_);
  phraseNode_->setVisible(!record);
  record_->setVisible(record);
  // The same base height that addTab gives the captions. From it the selected caption rises by 3
  // and the other sinks by 3; as the positions are set outright, repeated switching does not add
  // up.
  const float y = TAB_Y + phraseTab_.face->height() / 2 - 6;
  phraseTab_.caption->setPosition(LEFT_TAB_X, y + (record ? -3 : 3));
  recordTab_.caption->setPosition(RIGHT_TAB_X, y + (record ? 3 : -3));
}

// Values other than the two tabs, ChatTab::None among them, change nothing. A choice is stored
// only after it has been shown, so a refused members' tab is not written back to the model.
void ChatLayer::selectExp(int tab) {
  if (tab != ChatTab::Expressions && tab != ChatTab::VipExpressions) return;
  const bool vip = tab == ChatTab::VipExpressions;
  if (vip && !vipTab_.button) return;
  // Without a members' tab the expression tab simply stays lit, as addExpressionPanel left it.
  if (vipTab_.button) vip ? selectTab(vipTab_, expressionTab_) : selectTab(expressionTab_, vipTab_);
  expressionGrid_->setVisible(!vip);
  vipGrid_->setVisible(vip);
  if (newBadge_) newBadge_->setPosition(188, vip ? 70 : 63);
  models().getChatModel()->setCurExpType(tab);
}

// Asking for visible is not enough: a valid member never sees the purchase button. ChatAllLayer
// can therefore hide it for a flip and ask for it back without checking membership.
void ChatLayer::setVipMenuVisible(bool visible) {
  if (vipButton_) vipButton_->setVisible(visible && !models().getVIPModel()->getMyVIPValid());
}

// The pause is checked first and for every kind; a message refused there leaves the card open.
// Ordinary messages stamp the chat time before sending, while members' expressions are sent
// without a stamp, as their senders are exempt from the pause.
void ChatLayer::sendChatMsg(int id, Kind kind) {
  ChatModel* chat = models().getChatModel();
  if (!chatsFreely() && !chat->isChatEnabled()) return toastOn(this, 345, "聊天过于频繁，请稍后再试");
  if (kind != Kind::VipExpression) {
    chat->updateChatTime();
    app->gameService->SendChatMsg(id);
  } else if (!chatsFreely()) {
    // This toast goes on the tip layer because the card closes on the next line and would take a
    // toast of its own with it.
    toastOn(AppView::getInstance()->getLayer(AppView::LAYER_TIP), 300, "成为会员，可免费使用");
    return dispatchEvent(VIEW_CHATLL_CLOSE);
  } else {
    app->gameService->SendChatVipMsg(id);
  }
  dispatchEvent(VIEW_CHATLL_CLOSE);
  // The table's chat button rests through the pause between two messages, for those who keep it.
  if (!chatsFreely()) dispatchEvent(NTF_CHAT_UNCLICK_COUNTDOWN);
}

// Owning a horn is checked before the text, so a player without one gets the offer even with an
// empty row. Use is only requested by event; the card stays open and the text is left in the row.
void ChatLayer::sendHorn() {
  if (horns::held() < 1) return dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, PropOffer{.propId = PropId::Horn, .num = 1});
  if (row_->text().empty()) return toastOn(this, 300, "请输入文字");
  dispatchEvent(EVT_USE_HORN, HornRequest{.type = 1, .content = row_->text(), .fromChat = 1});
}

void ChatLayer::onEnter() {
  ModalLayer::onEnter();
  addEventListener(NTF_PRESET_CHAT, [this](const PresetChat& chat) {
    // The phrase id is checked before its text is looked up, so an unknown id adds no line to the
    // record.
    if (config::isValidChatText(chat.phrase)) record_->displayChatInfo(config::getChatText(chat.phrase), chat.userId);
  });
  addEventListener(NTF_SET_CHAT_WORDS, [this](const std::string& words) { row_->setWords(words); });
}

void ChatLayer::onExit() {
  // The listeners capture this card, so they are removed before it leaves the scene.
  removeAllEventListeners();
  ModalLayer::onExit();
}
