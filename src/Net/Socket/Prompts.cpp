#include "Net/Socket/Prompts.h"

#include "Core/EventWrapper.h"
#include "Platform/Engine/Host/Director.h"
#include "Records/Events/CoreEvents.h"

void prompts::showWaiting() { dispatchEvent(NTF_WAITING, true); }

void prompts::hideWaiting() { dispatchEvent(NTF_WAITING, false); }

void prompts::showToast(std::string text) {
  const engine::Size surface = engine::director().surfaceSize();
  dispatchEvent(NTF_TIP_COMMON, {std::move(text), surface.width / 2, surface.height * 300 / 720, 3});
}
