// The easing curves. Each family is its "in" curve, mirrored for "out" and joined for "in-out".
#include <numbers>

#include "Platform/Engine/Actions/Action.h"

namespace engine::ease {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Runs the curve backwards and upside down: quadOut(0.25) is 1 - 0.75 * 0.75 = 0.4375.
float mirrored(const auto& in, float t) { return 1 - in(1 - t); }
// Two half-size copies that meet at 0.5, provided `in` ends at 1: for quadIn, 0.25 gives 0.125 and
// 0.75 gives 0.875.
float joined(const auto& in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

Ease in(float rate) {
  return [rate](float t) { return std::pow(t, rate); };
}
// The inverse power, not the mirrored curve: a rate of 2 turns 0.25 into 0.5.
Ease out(float rate) { return in(1 / rate); }
Ease inOut(float rate) {
  return [curve = in(rate)](float t) { return joined(curve, t); };
}

float sineIn(float t) { return 1 - std::cos(t * PI / 2); }
float sineOut(float t) { return mirrored(sineIn, t); }
float sineInOut(float t) { return joined(sineIn, t); }

float quadIn(float t) { return t * t; }
float quadOut(float t) { return mirrored(quadIn, t); }
float quadInOut(float t) { return joined(quadIn, t); }

// The power alone would start at about 0.001, so 0 is handled apart.
float expoIn(float t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); }
float expoOut(float t) { return mirrored(expoIn, t); }
float expoInOut(float t) { return joined(expoIn, t); }

float backIn(float t) {
  constexpr float TEN_PERCENT_OVERSHOOT = 1.70158f;
  // Dips below 0 before rising: 0.5 gives about -0.088.
  return t * t * ((TEN_PERCENT_OVERSHOOT + 1) * t - TEN_PERCENT_OVERSHOOT);
}
float backOut(float t) { return mirrored(backIn, t); }
float backInOut(float t) { return joined(backIn, t); }

Ease elasticIn(float period) {
  // The cosine is 1 at t = 1, so the swings end exactly on 1.
  return [period](float t) { return expoIn(t) * std::cos((t - 1) * 2 * PI / period); };
}
Ease elasticOut(float period) {
  return [curve = elasticIn(period)](float t) { return mirrored(curve, t); };
}
Ease elasticInOut(float period) {
  return [curve = elasticIn(period)](float t) { return joined(curve, t); };
}

}  // namespace engine::ease
