/*
 * Turns requests to show or hide something into events, so callers need no view at hand.
 */
#include "Net/Socket/Prompts.h"

#include "Core/EventWrapper.h"
#include "Platform/Engine/Host/Director.h"
#include "Records/Events/CoreEvents.h"

void prompts::showWaiting() { dispatchEvent(NTF_WAITING, true); }

void prompts::hideWaiting() { dispatchEvent(NTF_WAITING, false); }

namespace {

// In design units of a screen 720 high
constexpr int DESIGN_HEIGHT = 720;
constexpr int TOAST_HEIGHT = 300;
constexpr int TOAST_SECONDS = 3;

}  // namespace

void prompts::showToast(std::string text) {
  const engine::Size surface = engine::director().surfaceSize();
  // Multiplies before dividing, as 300 / 720 alone is 0 in whole numbers: a surface 1080 high
  // gives 450.
  dispatchEvent(NTF_TIP_COMMON,
                {std::move(text), surface.width / 2, surface.height * TOAST_HEIGHT / DESIGN_HEIGHT, TOAST_SECONDS});
}
