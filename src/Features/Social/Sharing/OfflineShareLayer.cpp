/*
 * Builds a box with a close button and two share buttons, which all lead to callBackSwitch() with
 * a type of their own. A share goes to the platform together with NTF_SHARE_COMPLETED, the event
 * for its outcome, and leaves the box open; closing goes through the mediator's name.
 */
#include "Features/Social/Sharing/OfflineShareLayer.h"

#include "Core/Bridge/PlatformFunction.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SocialEvents.h"
#include "UI/Buttons/ImageButton.h"

using namespace engine;

namespace {

constexpr Size BOX{840, 475};
constexpr char SHARE_TEXT[] = "休闲娱乐朋友场，资深玩家聚集地，快来和我一起《升级》吧";

}  // namespace

OfflineShareLayer::OfflineShareLayer() : BoxDialog(BOX) {
  const float w = BOX.width, h = BOX.height;
  place(nineSlice("common/bg_scale9.png", BOX)).centeredIn(container());
  place(sprite("common/icon_title_bg.png")).at(w / 2, h - 55).in(container());
  place(styledLabel("分 享", "txt/txt_title.fnt")).at(w / 2, h - 50).in(container());
  place(label("有快乐要分享，叫小伙伴们一起玩就能激活这个功能了哦！（每日第一次使用需分享）", 36, DialogInk::Blue))
      .wrapped(700)
      .at(w / 2, h / 2 + 20)
      .in(container());
  // The inner lambda copies `type`, since it runs on a tap, long after this constructor's locals
  // are gone.
  const auto button = [this](std::string_view picture, BUTTON_TYPE type, Point at) {
    place(create<ImageButton>(picture, [this, type] { callBackSwitch(type); })).at(at).inMenuOf(container());
  };
  button("common/btn_close.png", BUTTON_TYPE::Close, {w - 15, h - 15});
  button("common/btn_share_qzone.png", BUTTON_TYPE::QQZone, {w / 2 + 193, 95});
  button("common/btn_share_wechatfirend.png", BUTTON_TYPE::WeChatMoments, {w / 2 - 193, 95});
}

void OfflineShareLayer::callBackSwitch(BUTTON_TYPE type) {
  // Close has to leave first: below, whatever is not QQZone counts as WeChatMoments, so a close
  // would start a share.
  if (type == BUTTON_TYPE::Close) return onClose();
  // The dialog stays until the platform answers.
  const auto platform = type == BUTTON_TYPE::QQZone ? PlatformFunction::SocialPlatform::QQZone
                                                    : PlatformFunction::SocialPlatform::WeChatMoments;
  PlatformFunction::sharePage(platform, PlatformFunction::SocialPageCategory::Ordinary, SHARE_TEXT, "星柚升级",
                              models().getRemoteModel()->getShareUrl(), NTF_SHARE_COMPLETED);
}

void OfflineShareLayer::onClose() { closeWindow(OfflineShareMeiator::NAME); }

bool OfflineShareLayer::onTouchBegan(const Touch& touch) { return container()->covers(touch.location); }

// As a touch is claimed when it begins inside the box, this is about one dragged out before its
// release, not a tap beside the box.
void OfflineShareLayer::onTouchEnded(const Touch& touch) {
  if (!container()->covers(touch.location)) onTouchBlank();
}
