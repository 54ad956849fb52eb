// The social area: the mailbox and the rankings with their entries in the hall, what players say at the table, and
// the one way to share.
#include "Features/Social/Install.h"

#include <algorithm>

#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Features/Social/Chat/ChatAllLayer.h"
#include "Features/Social/Chat/ChatShowLayer.h"
#include "Features/Social/Expressions/ExpressionAnimation.h"
#include "Features/Social/Horns/BarrageHornLayer.h"
#include "Features/Social/Horns/HornButton.h"
#include "Features/Social/Horns/NoticeDialog.h"
#include "Features/Social/Horns/QuickHornLayer.h"
#include "Features/Social/Invitations/RecommendController.h"
#include "Features/Social/Invitations/RecommendMediator.h"
#include "Features/Social/Invitations/ShowQRCodeLayer.h"
#include "Features/Social/Mail/MailController.h"
#include "Features/Social/Mail/MailMediator.h"
#include "Features/Social/Rankings/RankController.h"
#include "Features/Social/Rankings/RankMediator.h"
#include "Features/Social/Rankings/StarFrameDialog.h"
#include "Features/Social/Sharing/OfflineShareLayer.h"
#include "Features/Social/Sharing/ShareLayer.h"
#include "Features/Social/Sharing/ShareLinkLayer.h"
#include "Models/AppModel.h"
#include "Models/Social/MailModel.h"
#include "Platform/Engine/Host/Director.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/ResultEvents.h"

namespace {

constexpr int REPORT_MAIL = 2209, REPORT_RANKINGS = 2203, REPORT_INVITATIONS = 2206;
/// The hall's button of the QR card.
constexpr int QR_CODE_BUTTON = 42;
/// The rankings window opens on this list from the hall's cell.
constexpr int RANKINGS_FROM_HALL = 6;

void installMail(Registry& registry) {
  registry.controller<MailController>();
  registry.globalMediator<MailMediator>(MailMediator::NAME);
  registry.hallEntry({.cell = NavigateCellType::Mail,
                      .report = REPORT_MAIL,
                      .analytics = "hall_mail",
                      .action = [] { dispatchEvent(EVT_MAIL_UPDATE_LIST); },
                      .redDot = [] { return models().getMailModel()->getUnread() >= 1; }});
}

/// The chat at the table: the container that the table menu opens, and the bubbles by the seats.
void installChat(Registry& registry) {
  registry.mediator<ChatMediator>(ChatMediator::NAME);
  for (ROOMTYPE room : {ROOMTYPE::Online, ROOMTYPE::GreenHand, ROOMTYPE::Privy})
    registry.companion(ChatMediator::NAME, CompanionPlace::atTable(room));
  registry.addOn<ChatShowLayer>("ChatShowLayer");
}

/// The props that players throw at one another, over every table.
void installExpressions(Registry& registry) { registry.addOn<ExpressionAnimation>("ExpressionAnimation"); }

/// The horns: the window of the whole server's with its ready-made lines, its card in the chat at the table, the
/// barrage of the players' own over their table, and the horn button of the tables that share their room.
void installHorns(Registry& registry) {
  registry.globalMediator<NoticeDialogMediator>(NoticeDialogMediator::NAME);
  registry.globalMediator<QuickHornMediator>(QuickHornMediator::NAME);
  registry.addOn(ChatAllLayer::HORN_CARD, [](const Value& isChat) { return create<NoticeDialog>(isChat.asBool()); });
  registry.addOn<BarrageHornLayer>("BarrageHornLayer");
  registry.addOn("HornButton", [](const Value& shakes) { return create<Horn>(shakes.asBool()); });
}

/// A link that asks for a share: a picture shown and shared from a card, or a page.
bool followShareLink(const ZZINNERLINK& link) {
  const std::optional<ZZSHAREITEM> item = ZZSHAREITEM::parse(link.text);
  if (!item) return true;
  if (item->type == 0) {
    if (engine::Node* scene = engine::director().scene()) scene->add(create<ShareLinkLayer>(*item));
  } else if (item->type == 1) {
    showToast("即将分享活动内容，请选择分享方式");
    dispatchEvent(VIEW_PAGE_SHARE,
                  {.platforms = {0, 1, 2, 3}, .text = item->content, .title = item->title, .link = item->link});
  }
  return true;
}

/// The red-packet invitations from the hall's cell, and the QR card from its button.
void installInvitations(Registry& registry) {
  registry.controller<RecommendController>();
  registry.mediator<RecommendMediator>(RecommendMediator::NAME);
  registry.companion(RecommendMediator::NAME, CompanionPlace::withNavigation());
  registry.mediator<ShowQRCodeMediator>(ShowQRCodeMediator::NAME);
  registry.companion(ShowQRCodeMediator::NAME, CompanionPlace::withNavigation());
  registry.hallEntry(
      {.cell = NavigateCellType::Recommend, .report = REPORT_INVITATIONS, .analytics = "hall_red_bag", .action = [] {
         dispatchEvent(EVT_RECOMMEND_STATUS);
       }});
  registry.hallEntry({.button = QR_CODE_BUTTON, .action = [] { openWindow(ShowQRCodeMediator::NAME); }});
}

/// The share facade and its card hear the requests of every area from the start.
void installSharing(Registry& registry) {
  registry.observe({.onLaunch = [] { ShareLayer::getInstance(); }});
  registry.innerLink(INNER_TYPE::Share, &followShareLink);
  registry.mediator<OfflineShareMeiator>(OfflineShareMeiator::NAME);
  registry.companion(OfflineShareMeiator::NAME, CompanionPlace::atTable(ROOMTYPE::Offline));
}

}  // namespace

void installSocial(Registry& registry) {
  installMail(registry);
  registry.controller<RankController>();
  registry.mediator<RankMediator>(RankMediator::NAME);
  registry.companion(RankMediator::NAME, CompanionPlace::withNavigation());
  registry.hallEntry(
      {.cell = NavigateCellType::Rankings, .report = REPORT_RANKINGS, .analytics = "hall_rank", .action = [] {
         dispatchEvent(NTF_OPEN_RANK_WINDOW, RANKINGS_FROM_HALL);
       }});
  registry.innerLink(INNER_TYPE::Rank, [](const ZZINNERLINK& link) {
    constexpr int boards[] = {1, 2, 3, 5, 6};
    if (std::ranges::find(boards, link.param) == std::end(boards)) return false;
    dispatchEvent(NTF_OPEN_RANK_WINDOW, link.param);
    return true;
  });
  registry.globalWindow<StarFrameDialog>(StarFrameDialog::MEDIATOR);
  installChat(registry);
  installExpressions(registry);
  installHorns(registry);
  installSharing(registry);
  installInvitations(registry);
}
