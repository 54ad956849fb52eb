/*
 * Binds a service to its connection and passes its requests on; before Configure, sends are
 * dropped.
 */
#include "Net/Socket/Services/CommonService.h"

void CommonService::Configure(GameSocketProxy& proxy, MsgService& msgService) {
  proxy_ = &proxy;
  msgService_ = &msgService;
  ConfigureMsgs(proxy);
}

void CommonService::ClearStandbyMsg() {
  if (msgService_) msgService_->ClearStandbyMsg();
}

void CommonService::SendMsg(const google::protobuf::MessageLite& message, MsgId msgId) {
  if (msgService_) msgService_->SendMsg(&message, msgId);
}

std::uint32_t CommonService::GetLastReceivedMsgSeqId() const {
  // Configure sets both pointers, so this check covers an unset proxy_ too.
  return msgService_ ? proxy_->GetLastReceivedMsgSeqId() : 0;
}
