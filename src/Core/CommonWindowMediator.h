// Mediators of windows that anyone opens and closes by the mediator's name.
#pragma once

#include "Core/Mediator.h"
#include "Records/Events/CoreEvents.h"

inline void openWindow(std::string_view name) { dispatchEvent(NTF_OPEN_WINDOW, std::string(name)); }
inline void closeWindow(std::string_view name) { dispatchEvent(NTF_CLOSE_WINDOW, std::string(name)); }

class CommonWindowMediator : public Mediator {
 protected:
  virtual void onOpen() {}
  virtual void onClose() { closeWindows(); }
  void onRemove() override { onClose(); }

 private:
  void addCommonObservers() final;
};

/// A window that needs nothing but to be shown, and perhaps to have its opening reported.
template <class Dialog>
class PlainWindowMediator : public CommonWindowMediator {
 public:
  PlainWindowMediator(AppView::LAYER layer, int openAction) : window_(this, layer), openAction_(openAction) {}

 private:
  void onOpen() override {
    if (openAction_) dispatchEvent(EVT_REPORT_ACTION, openAction_);
    window_.open();
  }

  WindowSlot<Dialog> window_;
  int openAction_;
};
