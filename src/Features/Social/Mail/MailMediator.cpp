/*
 * Turns mail notifications into windows and window buttons into requests. Notifications open,
 * update or close the two window slots, list_ and detail_. Both windows report their presses
 * through the one VIEW_CLICK_BUTTON event, which onButtonClick sorts by window name and then by a
 * type number whose meaning depends on that name.
 */
#include "Features/Social/Mail/MailMediator.h"

#include "Core/Bridge/Analytics.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Net/Web/X5/X5WebViewUtil.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/LinkEvents.h"
#include "Records/Events/SocialEvents.h"
#include "Records/Events/WidgetEvents.h"

namespace {

constexpr int REPORT_OPEN = 1240, REPORT_CLOSE = 1241;

}  // namespace

void MailMediator::addObserver() {
  addEventListener(NTF_MAIL_UPDATE_LIST, &MailMediator::OpenMailList);
  addEventListener(NTF_GET_MAIL_DETAIL_FINISH, [this](const ZZMAIL& mail) {
    // A mail without an id is dropped here, so neither window changes.
    if (mail.id.empty()) return;
    OpenDetailLayer(mail);
    // The detail can open with no list behind it, hence the check.
    if (list_) list_->onMailDetail();
  });
  addEventListener(NTF_MAIL_ATTACH, [this](const std::string& id) {
    if (detail_) detail_->onMailAttach(id);
  });
  addEventListener(NTF_INNER_LINK, [](const ZZINNERLINK& link) { dispatchEvent(EVT_INNER_LINK, link); });
  addEventListener(VIEW_CLICK_BUTTON, &MailMediator::onButtonClick);
  addEventListener(NTF_REMOVE_MAIL_DETAIL, [this] { detail_.close(); });
}

void MailMediator::OpenMailList() {
  // A second update replaces the open list. The close is reported only if a list was there.
  CloseMailList();
  reportAction(REPORT_OPEN);
  list_.open();
}

void MailMediator::CloseMailList() {
  if (!list_) return;
  reportAction(REPORT_CLOSE);
  list_.close();
}

void MailMediator::OpenDetailLayer(const ZZMAIL& mail) { detail_.open(mail); }

void MailMediator::onButtonClick(const ButtonClick& click) {
  using Kind = MailShowLayer::BUTTON_TYPE;
  if (click.name == MailListLayer::NAME) {
    if (click.type == 0) CloseMailList();
    if (click.type == 1) dispatchEvent(EVT_MAIL_DETAIL, click.mailid);
  } else if (click.name == "MailListCell") {
    if (click.type == 0) dispatchEvent(EVT_MAIL_DETAIL, click.mailid);
  } else if (click.name == MailShowLayer::NAME && detail_) {
    // The number is the BUTTON_TYPE that MailShowLayer cast to int, so both sides must keep the
    // same enum.
    switch (static_cast<Kind>(click.type)) {
      case Kind::Acknowledge:
        OpenMailList();
        detail_.close();
        break;
      // The prizes grey once the server has handed them over.
      case Kind::TakeAttachments:
        dispatchEvent(EVT_MAIL_ATTACH, click.mailid);
        break;
      case Kind::InnerLink:
        // The click carries no link: the detail window parsed it and keeps it.
        detail_->onInnerLink();
        break;
      case Kind::Browser:
        PlatformFunction::openURL(click.outlink);
        break;
      case Kind::WebView:
        dispatchEvent(NTF_WEBVIEW_SHOW, {click.mixlink, ""});
        break;
      case Kind::CoinShop:
        X5WebViewUtil::getInstance()->login(click.gameid);
        break;
    }
  }
}
