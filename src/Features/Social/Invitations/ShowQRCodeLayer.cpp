/*
 * Shows the invitation card and carries out what its items ask for. The constructor decides by
 * AppProtection which items appear; each button does no more than report its tag through
 * VIEW_CLICK_BUTTON, and the mediator's listener turns the tag into joining the group, copying the
 * account or sharing. The card's own entrance replaces the dialog's usual one, so the constructor
 * turns that off and onEnter() runs the fade and the rise. Closing goes by the mediator's name,
 * whose slot holds the card.
 */
#include "Features/Social/Invitations/ShowQRCodeLayer.h"

#include "Core/Bridge/PlatformFunction.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/NodeFactories.h"
#include "Features/Social/Invitations/RecommendMediator.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Settings/Settings.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/ResultEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Messages/PromptText.h"

using namespace engine;

namespace {

constexpr Color DIM{0, 0, 0, 147}, SCAN_INK{163, 61, 6}, INVITE_INK{173, 48, 15}, ROW_INK{133, 77, 22};
constexpr Color LINK_GREEN{7, 177, 27};
constexpr Point CODE_AT{221, 358};
constexpr float CODE_WIDTH = 216;
// Without the group and account rows the app's icon stands in their place, clear of the code.
constexpr float ROW_X = 390, ROW_WIDTH = 400, GROUP_ROW_Y = 350, ACCOUNT_ROW_Y = 270;
// The middle of the space the two rows would take: x = 390 + 200 = 590, y = (350 + 270) / 2 = 310.
constexpr Point ICON_AT{ROW_X + ROW_WIDTH / 2, (GROUP_ROW_Y + ACCOUNT_ROW_Y) / 2};
constexpr int COPIED_SECONDS = 6;
constexpr float COPIED_Y = 290;
constexpr float ENTRANCE_SECONDS = 0.3f, ENTRANCE_RISE = 20;

// The event is shared with other windows, so the name has to go along with the tag.
void report(ShowQRCodeLayer::Item item) {
  dispatchEvent(VIEW_CLICK_BUTTON, {.name = ShowQRCodeLayer::NAME, .type = item});
}

/// A row's caption and its link-like button, each after the one before it.
void addRow(Node* card, float y, const std::string& caption, const char* action, ShowQRCodeLayer::Item item) {
  // The caption starts 9 inside the row's ground, at 399, and the button 6 after the caption's
  // end: a caption 150 wide puts it at 555. A longer group number thus moves the button rather
  // than running under it.
  Node* ground = place(sprite("bg/bg_brown_small_rect.png")).anchor(Anchor::Left).at(ROW_X, y).in(card);
  Label* text = place(label(caption, 28, ROW_INK)).anchor(Anchor::Left).at(ground->x() + 9, y).in(card);
  place(LabelButton::createLabelButton(
            action, [item] { report(item); }, LINK_GREEN, 30))
      .anchor(Anchor::Left)
      .at(text->x() + text->width() + 6, y)
      .inMenuOf(card);
}

}  // namespace

ShowQRCodeLayer::ShowQRCodeLayer() : BoxDialog(SIZE, DIM) {
  // The card rises into place rather than springing.
  setEntrance(false);
  Node* card = container();
  place(sprite("bg/bg_qr_invite.png")).anchor({0, 0}).in(card);
  // A link that makes no code leaves its place empty.
  if (RefPtr<Node> code = util::GetQRNodeWithIcon(models().getRemoteModel()->getShareUrl())) {
    // Scaled to 216 wide whatever size the code was made in: one of 432 is halved.
    place(code).anchor(Anchor::Center).scale(CODE_WIDTH / code->width()).at(CODE_AT).in(card);
  }
  place(label("扫一扫 下载游戏", 27, SCAN_INK)).at(CODE_AT.x, 227).in(card);
  AppProtection& protection = *AppProtection::getInstance();
  if (protection.isShowShare()) {
    place(label("邀请小伙伴一起来玩星柚升级", 28, INVITE_INK)).anchor(Anchor::Left).at(ROW_X, 430).in(card);
    auto* recommend = place(LabelButton::createDisabledButton(LabelButtonStyle::YellowMNew, "推荐给好友", 213,
                                                              [] { report(Recommend); }))
                          .at(SIZE.width / 2, 130)
                          .inMenuOf(card);
    recommend->getButtonLabel()->setScale(0.8f);
  }
  // One flag governs both rows, so the icon stands in for the two together and never beside one of
  // them.
  if (protection.isShowWeChatAttention()) {
    addRow(card, GROUP_ROW_Y, "官方QQ群：" + settings().qqGroup, "一键加群>>", JoinGroup);
    addRow(card, ACCOUNT_ROW_Y, "微信公众号：", "复制公众号>>", CopyAccount);
  } else {
    place(sprite("help/icon_pelmar.png")).anchor(Anchor::Center).at(ICON_AT).in(card);
  }
  place(LabelButton::createClickedGrayButton("button/btn_qr_red_close.png", [this] { onClose(); }))
      .anchor(Anchor::Left)
      .at(SIZE.width - 72, 485)
      .inMenuOf(card);
}

void ShowQRCodeLayer::onEnter() {
  BoxDialog::onEnter();
  // Two fades run side by side. The layer itself goes from clear to the alpha of DIM, 147, which
  // leaves the screen behind dimmed but visible; the container goes to the full 255 while it rises
  // by 20.
  setOpacity(0);
  run(act::fadeTo(ENTRANCE_SECONDS, DIM.a));
  // Has to come before the container's fade, so that its opacity carries down to the pictures and
  // labels inside it.
  EffectUtil::setEnableRecursiveCascading(container(), true);
  EffectUtil::doFadeInAndMoveAction(container(), ENTRANCE_SECONDS, 255, ENTRANCE_RISE);
}

void ShowQRCodeLayer::onClose() { closeWindow(ShowQRCodeMediator::NAME); }

// Runs whichever way the card goes, not just by its close button.
void ShowQRCodeLayer::onExit() {
  BoxDialog::onExit();
  util::MusicUtil::SaveSettings();
}

void ShowQRCodeMediator::addObserver() {
  addEventListener(VIEW_CLICK_BUTTON, [](const ButtonClick& click) {
    // Tags repeat between windows: type 0 is JoinGroup here, but the mail list sends 0 when it
    // closes. Without this check, closing the mail list would set off joining the group.
    if (click.name != ShowQRCodeLayer::NAME) return;
    switch (click.type) {
      case ShowQRCodeLayer::JoinGroup:
        dispatchEvent(EVT_JOIN_QQGROUP);
        break;
      case ShowQRCodeLayer::CopyAccount:
        // The row shows no account name, so the toast is what tells the player that it was copied
        // and where to use it.
        PlatformFunction::copyToDipboard(settings().weChatPublicAccount);
        toast("复制成功，请打开微信添加", COPIED_SECONDS, COPIED_Y);
        break;
      case ShowQRCodeLayer::Recommend: {
        RemoteModel& remote = *models().getRemoteModel();
        // The server's picture is used when there is an address for it and AppProtection allows
        // image sharing; if either is lacking, the share goes out with `serverPicture` false.
        const bool picture = !remote.getShareImageUrl().empty() && AppProtection::getInstance()->isImageShare();
        dispatchEvent(VIEW_PAGE_SHARE, {.platforms = {0, 2, 4},
                                        .text = invitationText(models().getUserModel()->getMyUserId()),
                                        .title = "星柚升级",
                                        .link = remote.getShareUrl(),
                                        .done = NTF_GET_SHAREREWARD_MONEY,
                                        .serverPicture = picture});
        break;
      }
    }
  });
}
