/*
 * Sends a toast event for text low on the screen, and does nothing for empty text.
 */
#include "Features/Match/MatchToasts.h"

#include "Core/EventWrapper.h"
#include "Core/View/WindowUtil.h"
#include "Records/Events/CoreEvents.h"

namespace {

constexpr float LOW_TOAST_DESIGN_Y = 290;
constexpr float LOW_TOAST_SECONDS = 6;

}  // namespace

void toastLow(const std::string& text) {
  if (text.empty()) return;
  // Only the height is scaled: at scaleY 1.5, 290 becomes 435.
  dispatchEvent(NTF_TIP_COMMON, {text, device().width / 2, LOW_TOAST_DESIGN_Y * device().scaleY, LOW_TOAST_SECONDS});
}
