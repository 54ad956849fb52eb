/*
 * Turns mail events into web requests and writes the answers into MailModel. Views are told by
 * events once the model is up to date, so they can read from it straight away. The list answer
 * also looks after the remembered scroll position, and the attachment answer credits the prizes. A
 * mail whose detail is already held is answered without a request.
 */
#include "Features/Social/Mail/MailController.h"

#include "Models/AppModel.h"
#include "Models/Credit.h"
#include "Models/RemoteModel.h"
#include "Models/Social/MailModel.h"
#include "Net/Web/WebManager.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/SocialEvents.h"
#include "UI/WebRequest.h"

namespace {

/// The list window forgets where it was scrolled to.
constexpr engine::Point NO_OFFSET{0, 1};

}  // namespace

MailController::MailController() : Controller("MailController") {
  route(EVT_MAIL_UPDATE_COUNT, &MailController::doGetMailAbstract);
  route(EVT_MAIL_UPDATE_LIST, &MailController::doGetMailList);
  route(EVT_MAIL_DETAIL, &MailController::doGetMailDetail);
  // Each route's handler has to take the arguments its event is dispatched with: the last two
  // carry a mail id, the first two nothing.
  route(EVT_MAIL_ATTACH, &MailController::doGetMailAttach);
}

void MailController::doGetMailAbstract() {
  webManager().doGetMailAbsract(request({.silent = true}, [](const GetMailAbstractResult& result) {
    MailModel* mail = models().getMailModel();
    mail->updateFreshTime();
    mail->setTotal(result.total);
    mail->setUnread(result.unread);
    // Comes last, when both figures of the answer are in the model.
    mail->updateUnread();
  }));
}

void MailController::doGetMailList() {
  MailModel* mail = models().getMailModel();
  // The version held so far goes out with the request, and the answer's version is stored with the
  // list for the next one.
  webManager().doGetMailList(mail->getVersion(), request({.overlay = true}, [mail](const GetMailListResult& result) {
                               mail->updateFreshTime();
                               mail->updateMailList(result.total, result.unread, result.ver, result.curdate,
                                                    result.list);
                               RemoteModel* remote = models().getRemoteModel();
                               // Another number of mails makes the old scroll position
                               // meaningless. NO_OFFSET has y = 1, and MailListLayer restores a
                               // position just when y is 0 or less, so the list then opens
                               // unscrolled. This has to be done before the event below, whose
                               // listeners may open the list.
                               if (remote->getMailCount() != result.total) {
                                 remote->setMailCount(result.total);
                                 remote->setMailListOffset(NO_OFFSET);
                               }
                               dispatchEvent(NTF_MAIL_UPDATE_LIST);
                             }));
}

void MailController::doGetMailDetail(const std::string& id) {
  MailModel* mail = models().getMailModel();
  // A detail fetched before is served from the model at once, through the same event as a fresh
  // one.
  if (mail->isGotDetail(id)) return dispatchEvent(NTF_GET_MAIL_DETAIL_FINISH, mail->getMail(id));
  webManager().doGetMailDetail(id, request({.overlay = true}, [mail](const GetMailDetailResult& result) {
                                 mail->updateMailContent(result.mail);
                                 // Only a mail of the list is shown: a detail of another is no answer to what was
                                 // asked.
                                 if (mail->isGotDetail(result.mail.id))
                                   dispatchEvent(NTF_GET_MAIL_DETAIL_FINISH, mail->getMail(result.mail.id));
                               }));
}

void MailController::doGetMailAttach(const std::string& id) {
  webManager().doGetMailAttach(id, request({.overlay = true}, [](const GetMailAttachResult& result) {
                                 // Marked by the id in the answer, not by the one asked for.
                                 models().getMailModel()->updateMailAttach(result.mailid, true);
                                 bool refreshProps = false;
                                 // The call to credit::prize() stands left of the ||, so every
                                 // prize is credited even after one has set the flag; the other
                                 // way round, those after it would be skipped. Three prizes of
                                 // which two are booked later still ask for the props just once.
                                 for (const ZAWARDPROPINFO& prize : result.attach)
                                   refreshProps = credit::prize(prize) == credit::Booked::Later || refreshProps;
                                 if (refreshProps) dispatchEvent(EVT_GET_PROPS_INFO, true);
                               }));
}
