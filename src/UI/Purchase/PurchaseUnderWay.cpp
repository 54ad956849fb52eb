#include "UI/Purchase/PurchaseUnderWay.h"

#include <optional>

#include "Core/ScreenRequests.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Shared.h"

namespace purchase {
namespace {

/// However quickly a purchase ends, a second tap so soon after the first is the same wish: a double tap.
constexpr double DOUBLE_TAP_SECONDS = 0.5;
constexpr double LONGEST_STEP_SECONDS = 60;
constexpr char UNDER_WAY[] = "订单处理中，请稍候";

struct UnderWay {
  double began = -DOUBLE_TAP_SECONDS;
  /// When the purchase under way began its last step; nothing once it has ended.
  std::optional<double> step;
};

UnderWay& state() { return engine::shared<UnderWay>(); }
double now() { return engine::clock().steadySeconds(); }
bool stepping() { return state().step && now() - *state().step < LONGEST_STEP_SECONDS; }

}  // namespace

bool underWay() { return now() - state().began < DOUBLE_TAP_SECONDS || stepping(); }

bool begin() {
  if (underWay()) {
    showToast(UNDER_WAY);
    return false;
  }
  state().began = now();
  state().step = now();
  return true;
}

void goOn() {
  if (stepping()) state().step = now();
}

void end() { state().step.reset(); }

void handOn() { state() = {}; }

void ended(const WebResult&) { state() = {}; }

}  // namespace purchase
