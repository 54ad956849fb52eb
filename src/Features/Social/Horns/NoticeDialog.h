// The horn window: the newest horns of the whole server above a row where the player types a line and blows it
// with one horn. It is a window of its own, and the horn card of the chat at the table.
#pragma once

#include <optional>

#include "Core/EventWrapper.h"
#include "Core/Mediator.h"
#include "Features/Social/Horns/HornInput.h"
#include "Records/Horn.h"
#include "UI/Dialogs/ModalLayer.h"

class RichTextScrollPanel;

class NoticeDialog : public util::ModalLayer, public EventWrapper {
 public:
  static constexpr int REPORT_CLOSE = 1191, REPORT_SEND = 1192, REPORT_QUICK_HORN = 1193, REPORT_HORN = 1194;

  /// The chat card's form: no veil of its own, and fed with horns and counts as they come.
  explicit NoticeDialog(bool isChat = false);

  void pushOneNotice(const ZZHORNINFO& horn);
  void onUpdateHornNum();
  void setIsChat(bool isChat) { isChat_ = isChat; }
  bool isChat() const { return isChat_; }
  engine::Node* quickHornButton() const { return quickHorn_; }

 private:
  void onEnter() override;
  void onExit() override;
  void send();
  void close();
  void onHornClicked();

  engine::Node* root_;
  std::optional<horns::InputRow> row_;
  RichTextScrollPanel* list_;
  engine::Node* quickHorn_;
  engine::Node* quickHornPicture_;
  bool isChat_;
};

/// Opens and closes the horn window, and the private rooms' horn dialog in its place.
class NoticeDialogMediator : public Mediator {
 public:
  static constexpr char NAME[] = "NoticeDialogMediator";
  /// The private rooms' dialog, where that area is built.
  static constexpr char PRIVY_DIALOG[] = "PrivyNoticeDialog";
  static constexpr int REPORT_OPEN = 1190;

 private:
  void addObserver() override;
  void closeBoth();

  WindowSlot<NoticeDialog> dialog_{this, LAYER_WINDOW};
  WindowSlot<> privyDialog_{this, LAYER_DIALOG};
};
