// The mailbox over the web: the count, the list, a mail and its attachments, which it credits.
#pragma once

#include <string>

#include "Core/Controller.h"

class MailController : public Controller {
 public:
  MailController();

 private:
  void doGetMailAbstract();
  void doGetMailList();
  void doGetMailDetail(const std::string& id);
  void doGetMailAttach(const std::string& id);
};
