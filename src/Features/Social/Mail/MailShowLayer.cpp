/*
 * Builds the window of one mail and keeps its single button in step with the mail's state. The
 * constructor lays out title, text and prizes from its own copy of the mail, and updateMenu
 * derives the button from type, hasattach and gotattach. A press leaves as a VIEW_CLICK_BUTTON
 * event. When the prizes are reported taken, onMailAttach changes the copy, greys the strip and
 * builds the button anew.
 */
#include "Features/Social/Mail/MailShowLayer.h"

#include <fmt/format.h>

#include "Core/Preferences/MusicUtil.h"
#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/Config/Money.h"
#include "Models/Config/PropTable.h"
#include "Models/Social/MailModel.h"
#include "Net/Socket/Protocol/InnerLinks.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Award.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/SocialEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Size BOX{748, 595}, CONTENT{681, 238}, CONTENT_VIEW{681, 198};
constexpr float TEXT_WIDTH = 663, ICON_SCALE = 0.4f, COUNT_SCALE = 0.73f;
// A step of 111 is a cell of 81 and a gap of 30. The width of a row leaves out the gap after its
// last cell.
constexpr float STRIP_HEIGHT = 81, CELL_STEP = 111, CELL_GAP = 30, STRIP_WIDTH = 637, STRIP_VIEW = 642;
constexpr int SCROLLING_PRIZES = 7, MAIL_WEB_PRIZE = 4;
constexpr int MAIL_WEB_VIEW = 1, MAIL_INNER_LINK = 2, MAIL_BROWSER = 3, MAIL_COIN_SHOP = 4;

using Kind = MailShowLayer::BUTTON_TYPE;

/// The action of a mail's type, with its caption when the mail names none.
struct MailAction {
  Kind kind;
  const char* caption;
};

// No value means the type has nothing to follow, and the button then only acknowledges the mail or
// takes its prizes.
std::optional<MailAction> actionOf(int mailType) {
  switch (mailType) {
    case MAIL_WEB_VIEW:
      return MailAction{Kind::WebView, "立即前往"};
    case MAIL_INNER_LINK:
      return MailAction{Kind::InnerLink, "立即查看"};
    case MAIL_BROWSER:
      return MailAction{Kind::Browser, "立即前往"};
    case MAIL_COIN_SHOP:
      return MailAction{Kind::CoinShop, "立即前往"};
    default:
      return std::nullopt;
  }
}

}  // namespace

MailAttachCell::MailAttachCell(const ZAWARDPROPINFO& prize, bool grey) {
  setSize(SIZE);
  setAnchor(Anchor::Center);
  place(sprite("mail/bg_mail_prop.png")).centeredIn(this);
  icon_ = place(create<Node>()).at(40.5f, 44.5f).in(this);
  count_ = place(styledLabel("", "txt/fnt_blue_4.fnt")).anchor(Anchor::Right).at(74, 16).scale(COUNT_SCALE).in(this);
  update(prize, grey);
}

void MailAttachCell::update(const ZAWARDPROPINFO& prize, bool grey) {
  // The icon is built anew on each call, so the old one has to go first or the two would overlap.
  icon_->removeChildren();
  if (prize.type == MAIL_WEB_PRIZE) {
    auto* picture = place(create<Node>()).scale(ICON_SCALE).in(icon_);
    // Without an address the holder stays empty and only the count shows.
    if (!prize.iconeurl.empty()) ImageLoader::getInstance()->loadImage(picture, prize.iconeurl, Anchor::Center);
  } else {
    place(sprite(config::getPropIconFile(prize.id))).scale(ICON_SCALE).in(icon_);
  }
  count_->setText("x" + config::getOnePointCalculateMoney(prize.num));
  const Look look = grey ? Look::Grey : Look::Normal;
  icon_->setLook(look);
  // The pictures are children of icon_, so the look is set on them as well as on the holder.
  for (const auto& child : icon_->children()) child->setLook(look);
  count_->setLook(look);
}

MailAttachList::MailAttachList(const std::vector<ZAWARDPROPINFO>& prizes, bool grey) : prizes_(prizes), grey_(grey) {
  setSize({STRIP_WIDTH, STRIP_HEIGHT});
  setAnchor(Anchor::Center);
  view_ = place(create<ScrollView>(Size{STRIP_VIEW, STRIP_HEIGHT}, Direction::Horizontal))
              .at((STRIP_WIDTH - STRIP_VIEW) / 2, 0)
              .in(this);
  // Three prizes need 3 * 111 - 30 = 303. An empty list gives -30, which the next line raises to 0
  // for the inner size.
  const float inner = prizes.size() * CELL_STEP - CELL_GAP;
  view_->setInnerSize({std::max(inner, 0.0f), STRIP_HEIGHT});
  for (std::size_t i = 0; i < prizes.size(); ++i) {
    cells_.push_back(place(create<MailAttachCell>(prizes[i], grey))
                         .at(i * CELL_STEP + MailAttachCell::SIZE.width / 2, STRIP_HEIGHT / 2)
                         .in(view_->content()));
  }
  // Six prizes take 636 and fit the strip of 637; seven take 747 and have to scroll. A short row
  // is fixed and centred: three prizes start at (637 - 303) / 2 = 167.
  if (prizes.size() < SCROLLING_PRIZES) {
    view_->setBounces(false);
    view_->setTouchEnabled(false);
    view_->setPosition((STRIP_WIDTH - inner) / 2, 0);
  }
  view_->setOffset({});
}

void MailAttachList::grayRewardIcon() {
  grey_ = true;
  // Cells and prizes share their indexes, as the constructor adds one cell for each prize in
  // order.
  for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->update(prizes_[i], true);
}

MailShowLayer::MailShowLayer(const ZZMAIL& mail) : BoxDialog(BOX), mail_(mail) {
  if (mail_.type == MAIL_INNER_LINK) {
    // The link is read once, here, and onInnerLink sends it later. Its text is dropped before
    // that.
    if (const auto link = readInnerLink(mail_.extra)) {
      link_ = *link;
      link_.text.clear();
    }
  }
  place(sprite("mail/bg_mail_detail.png")).centeredIn(container());

  auto* title = place(label(mail_.title, 28, DialogInk::Blue)).z(1).at(374, 552).in(container());
  place(nineSlice("common/icon_decorate_lace.png", {title->width() + 96, 39}, {45, 0, 1, 39}))
      .at(374, 552)
      .in(container());
  addCloseButton("common/btn_close_blue.png")->setPosition(706, 553);

  buttonLayer_ = place(create<Node>()).in(container());
  // Needs buttonLayer_ and mail_, so it comes after both are set.
  updateMenu();

  auto* box = place(group(CONTENT)).anchor(Anchor::Bottom).at(374, 286).in(container());
  RefPtr<Label> text = label(mail_.content, 24, DialogInk::Blue);
  // The width is fixed before the height is read, because wrapping decides how tall the text is.
  text->setDimensions(TEXT_WIDTH);
  // Text taller than 198 goes into a scroll view. At a height of 300 the inner size is 300 and the
  // label hangs from y = 300, its top edge. For shorter text contentScroll_ stays null.
  if (text->height() > CONTENT_VIEW.height) {
    contentScroll_ = place(create<ScrollView>(CONTENT_VIEW)).at(-9, 8).in(box);
    contentScroll_->setInnerSize({CONTENT_VIEW.width, text->height()});
    place(text).anchor(Anchor::TopLeft).at(22, text->height()).in(contentScroll_->content());
    contentScroll_->jumpToTop();
  } else {
    place(text).anchor(Anchor::TopLeft).at(13, 222).in(box);
  }

  if (mail_.hasattach) {
    attachments_ = place(create<MailAttachList>(mail_.attach, mail_.gotattach)).at(374, 188).in(container());
  }
}

// Prizes come before the mail's own action. A browser mail with untaken prizes offers to take
// them; once they are taken the same button opens the page. If the type has no action, taken
// prizes leave a disabled button, and a mail without prizes gets the plain acknowledgement.
void MailShowLayer::updateMenu() {
  buttonLayer_->removeChildren();
  std::string caption = "我知道了";
  LabelButtonStyle style = LabelButtonStyle::GreenMNew;
  Kind kind = Kind::Acknowledge;
  bool enabled = true;
  const auto action = actionOf(mail_.type);
  if (mail_.hasattach) {
    caption = "领取奖励";
    style = LabelButtonStyle::YellowMNew;
    kind = Kind::TakeAttachments;
    if (mail_.gotattach) {
      caption = "已领取";
      enabled = false;
    }
  }
  if (action && (!mail_.hasattach || mail_.gotattach)) {
    kind = action->kind;
    style = LabelButtonStyle::GreenM;
    // The mail's own caption wins over the one from the table.
    caption = mail_.btntxt.empty() ? action->caption : mail_.btntxt;
    enabled = true;
  }
  button_ = place(LabelButton::createDisabledButton(style, caption, 220, [this, kind] { onButtonClick(kind); }))
                .anchor(Anchor::Bottom)
                .at(374, 23)
                .inMenuOf(buttonLayer_);
  button_->setEnabled(enabled);
}

// Fills only the field that the kind needs. The mediator reads that same field, so a new kind has
// to be added in both places.
void MailShowLayer::onButtonClick(Kind kind) {
  ButtonClick click{.name = NAME, .type = static_cast<int>(kind)};
  if (kind == Kind::TakeAttachments) click.mailid = mail_.id;
  if (kind == Kind::Browser) click.outlink = mail_.extra;
  if (kind == Kind::WebView) click.mixlink = mail_.extra;
  if (kind == Kind::CoinShop) click.gameid = mail_.extra;
  dispatchEvent(VIEW_CLICK_BUTTON, click);
}

void MailShowLayer::onInnerLink() {
  // A link type this build does not support shows the toast and leaves the window open.
  if (!config::checkInnerType(static_cast<int>(link_.type))) return showToast("您的游戏版本过低，请更新后再来吧");
  dispatchEvent(NTF_INNER_LINK, link_);
  dispatchEvent(NTF_REMOVE_MAIL_DETAIL);
}

void MailShowLayer::onClose() {
  // Asks for the list again, so that closing the mail leads back to it.
  dispatchEvent(EVT_MAIL_UPDATE_LIST);
  dispatchEvent(NTF_REMOVE_MAIL_DETAIL);
}

void MailShowLayer::onMailAttach(const std::string& id) {
  // The answer may belong to a mail opened earlier; that one must not grey this window.
  if (id != mail_.id) return;
  dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD, KAWARDINFO{.awardList = mail_.attach});
  // A list that came meanwhile holds the mail without its detail.
  mail_.gotattach = true;
  // gotattach has to be set by now, since updateMenu reads it to choose the button.
  grayIconAndLabel();
  updateMenu();
}

void MailShowLayer::grayIconAndLabel() {
  // attachments_ is null for a mail without prizes.
  if (attachments_) attachments_->grayRewardIcon();
}
