// The hidden dialog that changes or resets the web server's address.
#pragma once

#include "UI/Dialogs/BaseEditDialog.h"

class ChangeSerVerDialog : public BaseEditDialog {
 public:
  /// Where the edition has login windows, `switchAccount` chooses which of them follows a change.
  explicit ChangeSerVerDialog(bool switchAccount);

 private:
  void confirm();
  void changeHost(const std::string& host, const char* message);

  bool switchAccount_;
};
