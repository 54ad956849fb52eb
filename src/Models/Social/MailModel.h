// The player's mailbox.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "Core/Model.h"
#include "Records/Web/Mail.h"

class MailModel : public Model {
 public:
  MailModel() : Model("MailModel") {}
  void reset() override;

  int getTotal() const { return total_; }
  void setTotal(int value) { total_ = value; }
  int getUnread() const { return unread_; }
  void setUnread(int value) { unread_ = value; }
  /// Sent back with the next request for the list.
  int getVersion() const { return version_; }
  void setVersion(int value) { version_ = value; }
  /// The server's date when it sent the list.
  std::tm getCurDate() const { return curDate_; }
  void setCurDate(std::tm value) { curDate_ = std::move(value); }
  /// Whole days from the server's date to `date`.
  int getRemainDays(const std::string& date) const;

  void updateMailList(int total, int unread, int version, const std::string& curDate, std::vector<ZZMAIL> mails);
  std::vector<ZZMAIL> getMailList() const { return mailList_; }
  ZZMAIL getMail(const std::string& id) const;
  bool isGotDetail(const std::string& id) const { return getMail(id).detailed; }
  /// Replaces a listed mail by its full form; one that was unread counts as read now.
  void updateMailContent(const ZZMAIL& mail);
  void updateMailAttach(const std::string& id, bool got);
  /// Tells the hall whether its mail entry has a red dot.
  void updateUnread() const;

  void updateFreshTime();
  /// Whether the count is old enough to be fetched again.
  bool isFreshable() const;

 private:
  int total_ = 0;
  int unread_ = 0;
  int version_ = 0;
  std::tm curDate_ = {};
  std::vector<ZZMAIL> mailList_;
  std::time_t freshTime_ = 0;
};
