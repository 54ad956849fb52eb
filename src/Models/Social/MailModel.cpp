/*
 * Holds the mailbox as last delivered and raises events when a change matters to the screens. A
 * new list replaces the old one whole, after which single mails are found by id and changed in
 * place. The unread count is a delivered number that drops as mails are opened, not a tally of the
 * list.
 */
#include "Models/Social/MailModel.h"

#include "Core/Util/TimeUtil.h"
#include "Models/Lookup.h"
#include "Platform/Engine/Base/Clock.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/SocialEvents.h"

namespace {
constexpr int FRESH_SECONDS = 300;
}  // namespace

void MailModel::reset() {
  total_ = unread_ = version_ = 0;
  curDate_ = {};
  mailList_.clear();
  freshTime_ = 0;
}

// Counts from the delivered date, not the device clock. The cast drops fractions, so 36 hours
// ahead gives 1.
int MailModel::getRemainDays(const std::string& date) const {
  const engine::Clock& clock = engine::clock();
  return static_cast<int>((clock.fromLocalTime(util::TimeUtil::StrToTm(date)) - clock.fromLocalTime(curDate_)) /
                          util::TimeUtil::SECONDS_PER_DAY);
}

void MailModel::updateMailList(int total, int unread, int version, const std::string& curDate,
                               std::vector<ZZMAIL> mails) {
  total_ = total;
  unread_ = unread;
  version_ = version;
  curDate_ = util::TimeUtil::StrToTm(curDate);
  mailList_.clear();
  for (ZZMAIL& mail : mails) {
    // Repeated ids are dropped, so an update by id reaches the only copy.
    if (!contains(mailList_, mail.id, &ZZMAIL::id)) mailList_.push_back(std::move(mail));
  }
  updateUnread();
}

ZZMAIL MailModel::getMail(const std::string& id) const { return firstOrEmpty(mailList_, id, &ZZMAIL::id); }

void MailModel::updateMailContent(const ZZMAIL& mail) {
  ZZMAIL* listed = findFirst(mailList_, mail.id, &ZZMAIL::id);
  if (!listed) return;
  // Must be read before the overwrite below replaces the old status.
  const bool wasUnread = listed->status == 0;
  *listed = mail;
  if (!wasUnread || unread_ < 1) return;
  --unread_;
  updateUnread();
}

void MailModel::updateMailAttach(const std::string& id, bool got) {
  ZZMAIL* mail = findFirst(mailList_, id, &ZZMAIL::id);
  if (!mail) return;
  mail->gotattach = got;
  dispatchEvent(NTF_MAIL_ATTACH, id);
}

void MailModel::updateUnread() const {
  dispatchEvent(NTF_UPDATE_NAVIGATE_MODULE_REDDOT, {NavigateCellType::Mail, unread_ > 0});
}

void MailModel::updateFreshTime() { freshTime_ = engine::clock().seconds(); }

// Stamped at 1000, this turns true at 1300.
bool MailModel::isFreshable() const { return engine::clock().seconds() - freshTime_ >= FRESH_SECONDS; }
