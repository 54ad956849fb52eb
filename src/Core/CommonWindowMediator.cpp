/*
 * Subscribes to the shared open and close events and lets through only those that carry this
 * mediator's own name.
 */
#include "Core/CommonWindowMediator.h"

void CommonWindowMediator::addCommonObservers() {
  addEventListener(NTF_OPEN_WINDOW, [this](const std::string& name) {
    if (name == getName()) onOpen();
  });
  addEventListener(NTF_CLOSE_WINDOW, [this](const std::string& name) {
    if (name == getName()) onClose();
  });
}
