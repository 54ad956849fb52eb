/*
 * Reads the fields common to web results, and hands deliver either the parsed reply or a
 * substitute carrying only the NoAnswer code, so a caller handles both in one way.
 */
#include "Net/Web/Request/WebCommand.h"

#include "Platform/Engine/Base/Log.h"

void Endpoint::parseFromJson(JsonObject reply, WebResult& out) const {
  out.code = reply.code("code", is(CodeOptional) ? WebResult::Success : WebResult::Unknown);
  if (!is(NoReason)) out.reason = reply.text("reason");
  if (!is(OffersOptions)) return;
  out.contacturl = reply.text("contacturl");
  for (const auto& [name, option] : reply["erroptions"].value().asMap())
    if (option.isString()) out.erroptions.emplace(name, option);
}

void WebCommand::onRespond(const engine::HttpResponse& response) const {
  const ParsedReply reply = replyOf(response);
  if (!*reply) {
    engine::log("WebCommand::onRespond >>> {}", response.body.empty() ? "响应数据为空" : "JSON解析错误");
    onNoAnswer();
  } else if (deliver) {
    deliver(**reply);
  }
}

void WebCommand::onNoAnswer() const {
  // deliver receives a view into this local value, so it must finish reading before it returns.
  const engine::Value reply{{"code", WebResult::NoAnswer}};
  if (deliver) deliver(reply);
}
