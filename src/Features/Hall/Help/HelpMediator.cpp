/*
 * Reports the help page's opening and closing, and shows the rules tab as soon as it opens.
 */
#include "Features/Hall/Help/HelpMediator.h"

#include "Core/Bridge/Analytics.h"

namespace {

constexpr int REPORT_OPEN = 1090, REPORT_CLOSE = 1091;

}  // namespace

void HelpMediator::onOpen() {
  reportAction(REPORT_OPEN);
  page_.open()->displayTagContent(HelpLayer::Rules);
}

void HelpMediator::onClose() {
  // Without a page nothing is reported, but closeWindows still runs.
  if (page_) reportAction(REPORT_CLOSE);
  closeWindows();
}
