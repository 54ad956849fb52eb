/*
 * Shows the mailbox as a table whose cells are reused while scrolling. The table asks the layer's
 * callbacks for the number of mails and for cells; a cell is built once and update() fills it for
 * whichever mail it now stands for. Taps and buttons leave as VIEW_CLICK_BUTTON events with a
 * name, a type and the mail's id. The scroll position outlives the window in RemoteModel: it is
 * stored before the layer goes and restored in onCreate().
 */
#include "Features/Social/Mail/MailListLayer.h"

#include <fmt/format.h>

#include "Core/App.h"
#include "Core/CWorkQueue.h"
#include "Core/Preferences/MusicUtil.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/Social/MailModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/TableView.h"
#include "Records/Events/WidgetEvents.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Size BOX{957, 638}, LIST{957, 510};
constexpr Color TITLE{144, 83, 18}, COUNTDOWN{193, 77, 40};
constexpr char RED_DOT[] = "mail/icon_mail_red_dot.png";
// Read together with the name sent: type 0 from a cell means reading its mail, while type 0 from
// the layer means closing the window.
constexpr int OPEN_ROW = 1, READ = 0;
constexpr float VIEW_SCALE = 0.82f, VIEW_CAPTION_SCALE = 0.95f;

void openMail(const std::string& name, int type, const std::string& id) {
  playClick();
  dispatchEvent(VIEW_CLICK_BUTTON, {.name = name, .type = type, .mailid = id});
}

}  // namespace

MailListCell::MailListCell(const ZZMAIL& mail) {
  setSize(SIZE);
  place(nineSlice("common/bg_mail_item_new.png", {SIZE.width, 117}, {171, 41, 1, 1}))
      .anchor(Anchor::Bottom)
      .at(SIZE.width / 2, 0)
      .in(this);
  // The icon and the button are empty nodes that mark a place; update() fills them anew, while the
  // title and the countdown just get new text.
  icon_ = place(create<Node>()).at(85, 59).in(this);
  title_ = place(label("", 28, TITLE)).anchor(Anchor::Left).at(191, 60.5f).in(this);
  countdownBackground_ =
      place(nineSlice("mail/bg_mail_small_tip.png", {28, 29}, {16.5f, 0, 1, 29})).at(619, 60.5f).in(this);
  countdown_ = place(label("", 20, COUNTDOWN)).at(619, 60.5f).in(this);
  button_ = place(create<Node>()).at(788, 63).in(this);
  update(mail);
}

// Senders 1 and 2 have a fixed icon whatever the status; for the others the envelope shows whether
// the status is 1.
const char* MailListCell::getIconFile(const ZZMAIL& mail) {
  if (mail.fromid == 1) return "mail/icon_mail_gift.png";
  if (mail.fromid == 2) return "mail/icon_mail_horn.png";
  return mail.status == 1 ? "mail/icon_mail_open.png" : "mail/icon_mail_close.png";
}

void MailListCell::update(const ZZMAIL& mail) {
  mail_ = mail;
  // A reused cell still carries the last mail's pictures and red dots, which would otherwise stay
  // under the new ones.
  icon_->removeChildren();
  button_->removeChildren();
  place(sprite(getIconFile(mail))).in(icon_);

  // The id is copied into the callback, since the reference to the mail does not last until the
  // click.
  const auto view = [id = mail.id] { openMail("MailListCell", READ, id); };
  if (mail.status != 0) {
    place(create<ImageButton>("mail/btn_viewed.png", view)).inMenuOf(button_);
  } else {
    place(sprite(RED_DOT)).at(65, 49).in(icon_);
    LabelButton* button =
        place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "查 看", 148, view)).scale(VIEW_SCALE);
    // Multiplies the scale the button gave its caption instead of replacing it. With the button's
    // own 0.82 the caption ends at about 0.78 of that scale.
    button->getButtonLabel()->setScale(button->getButtonLabel()->scaleX() * VIEW_CAPTION_SCALE);
    button_->add(menu({button}));
  }

  title_->setText(mail.title);
  // Less than one day left reads "即将删除", three days "3天后删除".
  const int days = models().getMailModel()->getRemainDays(mail.outdate);
  countdown_->setText((days < 1 ? std::string("即将") : fmt::format("{}天后", days)) + "删除");
  // Follows the text with 14 to spare on each side: a text 60 wide gets a ground of 88.
  countdownBackground_->setSize({countdown_->width() + 28, 29});
  // Independent of the dot on the icon: a mail that has been read keeps this one until its
  // attachment is collected.
  if (mail.hasattach && !mail.gotattach) place(sprite(RED_DOT)).at(60, 22).in(button_);
}

MailListLayer::MailListLayer()
    : CommonPopDialog(POPTYPE::Big, BOX, "邮 件"), mails_(models().getMailModel()->getMailList()) {
  // `spare` is a cell that has scrolled out of view. With none to reuse the cast gives null and a
  // new cell is made.
  TableSource source{
      .count = [this] { return static_cast<int>(mails_.size()); },
      .cellSize = [](int) { return CELL; },
      .cell = [this](int row, Node* spare) -> RefPtr<Node> {
        if (auto* cell = dynamic_cast<MailListCell*>(spare)) {
          cell->update(mails_[row]);
          return RefPtr<Node>(cell);
        }
        return create<MailListCell>(mails_[row]);
      },
      .tapped = [this](int row) { openMail(NAME, OPEN_ROW, mails_[row].id); },
  };
  list_ = place(create<TableView>(LIST, std::move(source))).at(31, 33).in(container());
  list_->reload();

  if (mails_.empty()) {
    place(sprite("mail/icon_mailbox.png")).at(478.5f, 320).in(container());
    place(label("哎呦，当前没有新邮件哦！", 28, DialogInk::Blue)).at(478.5f, 126).in(container());
  }
}

void MailListLayer::onCreate() {
  CommonPopDialog::onCreate();
  const Point offset = models().getRemoteModel()->getMailListOffset();
  // A y above 0 marks that no position is remembered, as MailController sets it when the number of
  // mails has changed; the list then stays where reload() put it.
  if (offset.y <= 0) list_->setOffset(offset);
}

void MailListLayer::rememberOffset() const { models().getRemoteModel()->setMailListOffset(list_->offset()); }

void MailListLayer::menuCloseCallBack() {
  // Stored before the event goes out, as its listener may take the window away.
  rememberOffset();
  dispatchEvent(VIEW_CLICK_BUTTON, {.name = NAME, .type = 0});
}

void MailListLayer::onMailDetail() {
  // Put on the work queue rather than done inside this call, so the layer is not removed while its
  // caller may still be using it. The position is stored first, while the list still exists.
  app->workQueue->PushItem(this, [this] {
    rememberOffset();
    remove();
  });
}
