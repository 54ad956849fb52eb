/*
 * Shows a list of horns over an input row and turns the typed text into a horn request. The same
 * dialog serves two hosts: as a window it is opened, fed and closed by the mediator below, while
 * as a chat card it subscribes to new horns and counts itself. The constructor builds the row and
 * the list, then fills them from the models; later events add horns, refresh the count and put
 * words into the box.
 */
#include "Features/Social/Horns/NoticeDialog.h"

#include "Core/Bridge/Analytics.h"
#include "Core/CommonWindowMediator.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/Registry.h"
#include "Core/View/WindowUtil.h"
#include "Features/Social/Horns/QuickHornLayer.h"
#include "Models/AppModel.h"
#include "Models/Social/HornModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Records/Events/ChatEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/PropEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Horn/RichTextScrollPanel.h"
#include "UI/Messages/PromptText.h"

using namespace engine;

namespace {

constexpr Size CONTENT{932, 607};
constexpr int MOST_LINES = 30;

void offerHorns() { dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, PropOffer{.propId = PropId::Horn, .num = 1}); }

}  // namespace

NoticeDialog::NoticeDialog(bool isChat) : ModalLayer(isChat ? Color::Clear : DIM), isChat_(isChat) {
  // What goes into root_ is placed in its 932 by 607 space and scaled with it by fitScale(), so
  // the positions below are not screen coordinates.
  root_ = place(group(CONTENT)).anchor(Anchor::Center).at(device().center).scale(fitScale()).in(this);
  place(nineSlice("bg/bg_dedede.png", {952, 629}, {209.5f, 209.5f, 1, 1}))
      .at(CONTENT.width / 2 + 3, CONTENT.height / 2 + 2)
      .in(root_);
  place(nineSlice("bg/bg_f7f3e9_circle.png", {922, 480}, {28.5f, 28.5f, 1, 1})).at(465, 368.5f).in(root_);
  // The horns are written in light colours, so the list has a dark ground of its own.
  place(nineSlice("bg/bg_horn_barrage.png", {904, 462})).opacity(190).at(465, 368.5f).in(root_);
  place(nineSlice("bg/bg_f7f3e9_circle.png", {918, 109}, {28.5f, 28.5f, 1, 1})).at(465, 65).in(root_);
  place(LabelButton::createClickedGrayButton("button/btn_close_yellow.png", [this] { close(); }))
      .at(917, 603)
      .inMenuOf(root_);
  place(create<ImageButton>("button/btn_send_messege.png", [this](MenuItem*) { send(); })).at(816, 59).inMenuOf(root_);
  // Emplaced here because the row needs root_ as its card. Until this line row_ is empty, so
  // nothing that reads or updates the row may run earlier.
  row_.emplace(
      root_,
      horns::InputRowLook{.background = {682, 78},
                          .backgroundAt = {26, 65},
                          .box = {436, 50},
                          .boxInset = 160,
                          .hornAt = {73, 68},
                          .badgeAt = {103, 24}},
      [this] { onHornClicked(); }, false);
  auto quick = create<TintButton>(sprite("notice/bg_add_quickhorn.png").get(), [](MenuItem*) {
    reportAction(REPORT_QUICK_HORN);
    openWindow(QuickHornMediator::NAME);
  });
  quick->setPressedTint({166, 166, 166});
  quickHorn_ = place(quick).at(666, 63).inMenuOf(root_);
  // Lies on the same spot as the button and stands in for it while the quick horns are open, so
  // the look stays but a tap does nothing.
  quickHornPicture_ = place(sprite("notice/bg_add_quickhorn.png")).at(666, 63).hidden().in(root_);
  list_ = place(create<RichTextScrollPanel>(Size{880, 436}, MOST_LINES)).at(466, 143).in(root_);
  place(create<NewMessage>()).at(919, 216).in(root_);
  // Must follow the building of row_, as the loop after it must follow that of list_.
  onUpdateHornNum();
  for (const ZZHORNINFO& horn : models().getHornModel()->getCachedHorn()) pushOneNotice(horn);
  listenToBack([this] {
    playClick();
    close();
    return true;
  });
}

void NoticeDialog::onEnter() {
  ModalLayer::onEnter();
  addEventListener(NTF_UPDATE_QUICKHORN_STATUS, [this](int status) {
    // 0 brings the button back and 1 puts the plain picture there; other values leave both as they
    // are.
    if (status != 0 && status != 1) return;
    quickHorn_->setVisible(status == 0);
    quickHornPicture_->setVisible(status == 1);
  });
  addEventListener(NTF_SET_CHAT_WORDS, [this](const std::string& words) { row_->setWords(words); });
  // The window's mediator feeds the window; the chat card hears for itself.
  if (isChat_) {
    // isChat_ is read on entering, so a later setIsChat() changes what the horn and the close
    // button do at once, but these subscriptions not before the next onEnter.
    addEventListener(NTF_PUSHN_ONE_NOTICE, &NoticeDialog::pushOneNotice);
    addEventListener(NTF_UPDATE_HORN_COUNT, &NoticeDialog::onUpdateHornNum);
  }
}

void NoticeDialog::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}

void NoticeDialog::pushOneNotice(const ZZHORNINFO& horn) { list_->append(HornModel::getHornRichText(horn)); }

void NoticeDialog::onUpdateHornNum() { row_->updateCount(); }

void NoticeDialog::onHornClicked() {
  reportAction(REPORT_HORN);
  isChat_ ? dispatchEvent(NTF_HORN_CLICKED) : offerHorns();
}

void NoticeDialog::send() {
  reportAction(REPORT_SEND);
  // The count is checked before the text: without a horn the offer comes even for an empty box,
  // and typed words stay in the box.
  if (horns::held() <= 0) return offerHorns();
  const std::string text = row_->text();
  if (text.empty()) {
    PromptText(this, 300 * device().scaleY, "请输入文字", 3, device().sizeDevice.width / 2);
    return;
  }
  dispatchEvent(EVT_USE_HORN, HornRequest{.type = 1, .content = text});
  // The box is emptied right after the dispatch, without waiting for an answer; the request
  // carries its own copy of the text.
  row_->edit()->setText("");
}

void NoticeDialog::close() {
  reportAction(REPORT_CLOSE);
  // The quick horns are a separate window and would otherwise stay behind when this one goes.
  closeWindow(QuickHornMediator::NAME);
  isChat_ ? dispatchEvent(VIEW_CHATLL_CLOSE) : dispatchEvent(NTF_REMOVE_NOTICE_DIALOG);
}

void NoticeDialogMediator::addObserver() {
  addEventListener(NTF_SHOW_NOTICE_DIALOG, [this] {
    // Closing both slots first keeps the two dialogs from standing over one another, and replaces
    // a window that is already open with a fresh one.
    closeBoth();
    reportAction(REPORT_OPEN);
    dialog_.open();
  });
  addEventListener(NTF_REMOVE_NOTICE_DIALOG, [this] { closeBoth(); });
  addEventListener(NTF_PUSHN_ONE_NOTICE, [this](const ZZHORNINFO& horn) {
    // The slot is empty while the window is closed. A horn that comes then is passed over here;
    // the next window starts from the model's cached horns.
    if (dialog_) dialog_->pushOneNotice(horn);
  });
  addEventListener(NTF_UPDATE_HORN_COUNT, [this] {
    if (dialog_) dialog_->onUpdateHornNum();
  });
  addEventListener(NTF_SHOW_PRIVY_NOTICE_DIALOG, [this] {
    closeBoth();
    // The dialog is found by name because its area may not be registered. In that case the open
    // dialogs are still closed and nothing takes their place.
    if (registry().has(PRIVY_DIALOG)) privyDialog_.show(registry().createAddOn(PRIVY_DIALOG).get());
  });
  addEventListener(NTF_REMOVE_PRIVY_NOTICE_DIALOG, [this] { closeBoth(); });
}

void NoticeDialogMediator::closeBoth() {
  dialog_.close();
  privyDialog_.close();
}
