// The social area: the mailbox and the rankings.
#include "Core/Registry.h"
#include "Features/Social/Mail/MailController.h"
#include "Features/Social/Mail/MailMediator.h"
#include "Features/Social/Rankings/RankController.h"
#include "Models/AppModel.h"
#include "Models/Social/MailModel.h"
#include "Records/Events/HallEvents.h"

namespace {

constexpr int REPORT_MAIL = 2209;

void installMail(Registry& registry) {
  registry.controller<MailController>();
  registry.globalMediator<MailMediator>(MailMediator::NAME);
  registry.hallEntry({.cell = NavigateCellType::Mail,
                      .report = REPORT_MAIL,
                      .analytics = "hall_mail",
                      .action = [] { dispatchEvent(EVT_MAIL_UPDATE_LIST); },
                      .redDot = [] { return models().getMailModel()->getUnread() >= 1; }});
}

}  // namespace

void installSocial(Registry& registry) {
  installMail(registry);
  registry.controller<RankController>();
}
