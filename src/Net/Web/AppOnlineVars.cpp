/*
 * Keeps a list of named text values in step with a server and answers lookups by name. doInit
 * restores the stored list and its version, so values are available before any request.
 * doCheckVars then sends that version, and the response either confirms it or brings a new list,
 * which is checked, stored and loaded. A response ends in one call to the delegate: finished,
 * failed or error. doInit has to come first, as it sets the game, the channel and the delegate
 * that the rest relies on.
 */
#include "Net/Web/AppOnlineVars.h"

#include "Core/Util/WebVariables.h"
#include "LocalStorage/Base64.h"
#include "LocalStorage/ReaderWriter.h"
#include "Net/Web/Request/Json.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Platform/Settings/Settings.h"

using util::ReaderWriter;

namespace {

constexpr char versionKey[] = "apponlinevars_version";
constexpr char listKey[] = "apponlinevars_data";
// Fifteen minutes: after a good check at second 1000, an unforced one is skipped up to 1899 and
// sent from 1900.
constexpr int secondsBetweenChecks = 900;
constexpr char unreadable[] = "响应数据解析错误";

// Absent is the default for a reply without a code, so such a reply is reported through
// onCheckVarsFailed with -1.
enum CheckCode { Absent = -1, NewList = 0, ListIsCurrent = 1 };

bool isJsonArray(const std::string& text) {
  const auto parsed = parseReply(text);
  return parsed && parsed->isList();
}

}  // namespace

AppOnlineVars* AppOnlineVars::getInstance() { return &engine::shared<AppOnlineVars>(); }

void AppOnlineVars::doInit(int gameId, std::string channel, AppOnlineVarsDelegate* delegate) {
  gameId_ = gameId;
  channel_ = std::move(channel);
  // A null delegate is replaced by nobody_, so the later calls need no null check.
  delegate_ = delegate ? delegate : &nobody_;
  doReloadVars(ReaderWriter::LoadIntegerFromXML(versionKey), ReaderWriter::LoadStringFromXML(listKey));
}

void AppOnlineVars::doCheckVars(bool force) {
  // These conditions hold even for a forced check; force lifts just the waiting time below.
  if (gameId_ == 0 || pending_) return;
  if (!force && engine::clock().seconds() - lastCheck_ < secondsBetweenChecks) return;
  pending_ = true;
  doSendCheckRequest();
}

std::string AppOnlineVars::doReadVar(const std::string& name) const {
  const auto found = variables_.find(name);
  // An unknown name and a variable with an empty value look the same to the caller.
  return found == variables_.end() ? "" : found->second;
}

void AppOnlineVars::doReloadVars(int version, const std::string& listText) {
  version_ = version;
  // Cleared before parsing, so an unreadable text leaves no variables instead of the previous
  // ones.
  variables_.clear();
  const auto list = parseReply(listText);
  if (!list) return;
  for (const JsonObject entry : list->asList()) variables_.emplace(entry.text("name"), entry.text("value"));
}

void AppOnlineVars::doSendCheckRequest() {
  const WebVariables query{{"gameid", gameId_}, {"channel", channel_}, {"version", version_}};
  // The callback holds a bare this, so the object has to outlive the request.
  engine::http().sendImmediate(
      engine::HttpKind::Reply,
      {.url = settings().onlineVarsAddress + "/onlinevars/check?" + query.toURLEncodedString()},
      [this](const engine::HttpResponse& response) { onHttpResponse(response); });
}

void AppOnlineVars::onHttpResponse(const engine::HttpResponse& response) {
  // The list, its version and what the parameters make of them are written together.
  const ReaderWriter::Together oneWrite;
  // Reset before the first return, or one failed response would block all later checks.
  pending_ = false;
  if (!response.succeeded) return delegate_->onCheckVarsError("响应状态异常");
  if (response.body.empty()) return delegate_->onCheckVarsError("响应数据为空");
  const ParsedReply parsed = replyOf(response);
  if (!*parsed) return delegate_->onCheckVarsError(unreadable);

  const JsonObject reply = **parsed;
  const int code = reply.code("code", Absent);
  if (code != NewList && code != ListIsCurrent) return delegate_->onCheckVarsFailed(code);
  if (code == NewList && !adoptNewList(reply)) return delegate_->onCheckVarsError(unreadable);
  // Reached after a good answer only, so a failure does not start the waiting time and the next
  // check may go out at once.
  lastCheck_ = engine::clock().seconds();
  delegate_->onCheckVarsFinish(code == NewList, variables_);
}

// A damaged list must not bring its version along, or every later check would answer "current".
bool AppOnlineVars::adoptNewList(const JsonObject& reply) {
  const std::string data = reply.text("data");
  const std::string listText = base64::decode(data);
  // Empty data is accepted as a list without variables; anything else has to decode to a JSON
  // array before storage or memory is changed.
  if (!data.empty() && !isJsonArray(listText)) return false;
  const int version = reply.code("version");
  ReaderWriter::SaveStringToXML(listKey, listText);
  ReaderWriter::SaveIntegerToXML(versionKey, version);
  doReloadVars(version, listText);
  return true;
}
