/*
 * Builds the share dialog and sends a share along one of two paths. A tap goes to share(), which
 * shares a web page at once when shareImage() is empty and otherwise has the picture loaded first.
 * The load's finish event then calls shareLoadedImage(), which uses the platform remembered in
 * platform_. Both paths name the same reward event.
 */
#include "Features/Rewards/FreeBeans/ShareGetMoneyDialog.h"

#include <fmt/format.h>

#include "Core/Bridge/Analytics.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ResultEvents.h"
#include "Records/Events/RewardEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Color INK{122, 38, 13};
constexpr char TITLE[] = "星柚升级";
constexpr float BUTTON_WIDTH = 250, ICON_X = 36;
using PlatformFunction::SocialPlatform;

/// A picture to share when the login gave one and this edition shares pictures.
std::string shareImage() {
  return AppProtection::getInstance()->isImageShare() ? models().getRemoteModel()->getShareImageUrl() : "";
}

}  // namespace

std::string freeBeansShareText() {
  return fmt::format("玩《星柚升级》输入我的红包口令{}，赢奖品！", models().getUserModel()->getMyUserId());
}

ShareGetMoneyDialog::ShareGetMoneyDialog() {
  listenToBack([this] {
    close();
    return true;
  });
  background_ = place(sprite("bg/bg_share_getmoney.png"))
                    .at(device().center + Point{0, 9 * device().scaleY})
                    .scale(fitScale())
                    .in(this);
  const Size size = background_->size();
  place(sprite("props/icon_money_4.png")).scale(1.7f).at(size.width / 2, 353).in(background_);
  auto* line = place(group()).in(background_);
  float x = 0;
  // The casts give the list one element type. Each piece is anchored at its left edge and put
  // where the last one ended: widths of 240, 90 and 30 would give positions 0, 240 and 330 and
  // leave x at 360.
  for (Node* piece : {static_cast<Node*>(place(label("每日首次分享获赠", 30, INK)).anchor(Anchor::Left).in(line)),
                      static_cast<Node*>(place(sprite("num/num_share_2000.png")).anchor(Anchor::Left).in(line)),
                      static_cast<Node*>(place(label("豆", 30, INK)).anchor(Anchor::Left).in(line))}) {
    piece->setPosition({x, 0});
    x += piece->width();
  }
  // x is now the row's full width, so on a background 800 wide a row of 360 would start at 220.
  line->setPosition({(size.width - x) / 2, 208});
  auto* buttons = place(menu()).in(background_);
  place(LabelButton::createClickedGrayButton("button/btn_share_money_close.png", [this] { close(); }))
      .at(size.width - 92, size.height - 90)
      .in(buttons);
  // Here x is the offset from the background's middle and hides the running width above. At -153
  // and 153 the 250-wide buttons leave a gap of 56.
  const auto button = [&](LabelButtonStyle style, const char* text, const char* icon, float x, auto onTap) {
    auto* made = place(LabelButton::createDisabledButton(style, text, BUTTON_WIDTH, std::move(onTap)))
                     .at(size.width / 2 + x, 126)
                     .in(buttons);
    place(sprite(icon)).at(ICON_X, made->height() / 2).in(made);
    return made;
  };
  qqButton_ = button(LabelButtonStyle::YellowMNew, "QQ好友", "icon/icon_share_money_qq.png", -153,
                     [this] { share(2, "share_money_qq"); });
  weChatButton_ = button(LabelButtonStyle::GreenMNew, "微信好友", "icon/icon_share_money_wechat.png", 153,
                         [this] { share(0, "share_money_wechatsession"); });
}

void ShareGetMoneyDialog::share(int platform, const char* analytics) {
  umeng::MobClickCpp::event(analytics);
  // Kept because shareLoadedImage() gets no platform from the load's finish event.
  platform_ = platform;
  const std::string image = shareImage();
  if (image.empty()) {
    return PlatformFunction::sharePage(static_cast<SocialPlatform>(platform),
                                       PlatformFunction::SocialPageCategory::Ordinary, freeBeansShareText(), TITLE,
                                       models().getRemoteModel()->getShareUrl(), NTF_GET_SHAREREWARD_MONEY);
  }
  ImageLoader::getInstance()->loadImage(image, true, NTF_SHARE_GETMONEY_LOAD_FINISH);
}

void ShareGetMoneyDialog::shareLoadedImage() {
  // Still -1 until the first tap, so a load that finishes before then shares nothing.
  if (platform_ < 0) return;
  // Works the address out again; it has to be the one given to loadImage() for the local path to
  // match.
  const std::string path = ImageLoader::getInstance()->getLocalImagePath(shareImage());
  PlatformFunction::shareImage(static_cast<SocialPlatform>(platform_), path, NTF_GET_SHAREREWARD_MONEY);
}

void ShareGetMoneyDialog::close() { remove(); }

void ShareGetMoneyDialog::onEnter() {
  ModalLayer::onEnter();
  // Registered on each entry because onExit() removes the listeners; a picture that finishes
  // loading after the dialog has left is not shared.
  addEventListener(NTF_SHARE_GETMONEY_LOAD_FINISH, &ShareGetMoneyDialog::shareLoadedImage);
  setOpacity(0);
  EffectUtil::doFadeInAndMoveAction(this, 0.3f, 147, 0);
  EffectUtil::setEnableRecursiveCascading(background_, true);
  EffectUtil::doFadeInAndScaleTo(background_, 0.3f, 255, 1.05f * fitScale(), fitScale());
}

void ShareGetMoneyDialog::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}
