// The mailbox: a row a mail with its icon, title, deletion countdown and a button to read it.
#pragma once

#include <vector>

#include "Records/Web/Mail.h"
#include "UI/Dialogs/CommonPopDialog.h"

namespace engine {
class NineSlice;
class TableView;
}  // namespace engine

class MailListCell : public engine::Node {
 public:
  static constexpr engine::Size SIZE{895, 125};

  explicit MailListCell(const ZZMAIL& mail);

  void update(const ZZMAIL& mail);
  ZZMAIL getData() const { return mail_; }
  /// The sender's own icon, or whether the mail has been read.
  static const char* getIconFile(const ZZMAIL& mail);

 private:
  ZZMAIL mail_;
  Node* icon_;
  Node* button_;
  engine::Label* title_;
  engine::Label* countdown_;
  engine::NineSlice* countdownBackground_;
};

class MailListLayer : public CommonPopDialog {
 public:
  static constexpr char NAME[] = "MailListLayer";
  static constexpr engine::Size CELL{957, 125};

  MailListLayer();

  /// A mail is being opened: the place in the list is kept and the window goes on the next frame.
  void onMailDetail();
  engine::TableView* list() const { return list_; }

 private:
  void menuCloseCallBack() override;
  void onCreate() override;
  void rememberOffset() const;

  std::vector<ZZMAIL> mails_;
  engine::TableView* list_;
};
