// The mailbox's windows: the list and one open mail, and what their buttons ask for.
#pragma once

#include "Core/Mediator.h"
#include "Features/Social/Mail/MailListLayer.h"
#include "Features/Social/Mail/MailShowLayer.h"
#include "Records/Events/WidgetEvents.h"

class MailMediator : public Mediator {
 public:
  static constexpr char NAME[] = "MailMediator";

  MailListLayer* list() const { return list_.get(); }
  MailShowLayer* detail() const { return detail_.get(); }

 private:
  void addObserver() override;

  void OpenMailList();
  void CloseMailList();
  void OpenDetailLayer(const ZZMAIL& mail);
  void onButtonClick(const ButtonClick& click);

  WindowSlot<MailListLayer> list_{this, LAYER_WINDOW};
  WindowSlot<MailShowLayer> detail_{this, LAYER_WINDOW};
};
