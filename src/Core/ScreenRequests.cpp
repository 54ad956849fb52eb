#include "Core/ScreenRequests.h"

#include "Core/EventWrapper.h"
#include "Core/View/WindowUtil.h"
#include "Records/Events/CoreEvents.h"

void changeScene(SCENE_TYPE scene, ROOMTYPE room, int roomId) {
  dispatchEvent(NTF_CHANGE_SCENE, {scene, room, roomId});
}

void showToast(const std::string& text, int seconds) {
  dispatchEvent(NTF_TIP_COMMON,
                {text, device().width / 2, TOAST_DESIGN_Y * device().scaleY, static_cast<float>(seconds)});
}

void showWaiting() { dispatchEvent(NTF_WAITING, true); }

void hideWaiting() { dispatchEvent(NTF_WAITING, false); }
