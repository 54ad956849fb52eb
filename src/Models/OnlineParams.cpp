/*
 * Holds the variables sent by the web server and answers questions about them: switches, texts,
 * lists and share links. The review state comes from the local store at first, and each reply then
 * replaces the variables and may end the review, set the notice and pin a host address. Most
 * getters parse their value anew from `vars_` when asked, so until a reply has come they see no
 * values.
 */
#include "Models/OnlineParams.h"

#include <fmt/format.h>
#include <netdb.h>

#include "Core/Util/TimeUtil.h"
#include "Core/Util/WebVariables.h"
#include "LocalStorage/ReaderWriter.h"
#include "Models/AppModel.h"
#include "Models/Lookup.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Random.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Platform/Settings/Settings.h"
#include "Records/Edition.h"

namespace {

using Store = util::ReaderWriter;

// Each names both a variable and a key of the store.
constexpr char review[] = "in_review_channel";
constexpr char notice[] = "notice_panel";

}  // namespace

OnlineParams& onlineParams() { return engine::shared<OnlineParams>(); }

void OnlineParams::initialize() {
  inReview_ = Store::LoadBooleanFromXML(review, true);
  vars_.clear();
  notice_.clear();
}

void OnlineParams::onCheckVarsFinish(bool, const OnlineVars& vars) {
  // Has to come first, as the reads below look into `vars_`.
  vars_ = vars;
  const std::string resolve = readParamString("server_host_resolve");
  // The pinned address is left out where IPv6 is found, and names are then resolved in the usual
  // way.
  if (!resolve.empty() && !isIPv6Enabled()) engine::http().setResolveList({resolve});
  // Stands before the notice is read, so a review that ends here lets the notice through in the
  // same reply.
  if (inReview_ && !readParamBool(review, fmt::format("{}_{}", CHANNEL_TYPE, CLIENT_VERSION))) setReviewFalse();
  if (!inReview_) notice_ = readParamString(notice);
}

void OnlineParams::setReviewFalse() {
  inReview_ = false;
  Store::SaveBooleanToXML(review, false);
}

std::string OnlineParams::getNoticePanel() const {
  return notice_.empty() ? Store::LoadStringFromXML(notice) : notice_;
}

bool OnlineParams::hasNewNoticePanel() const {
  const std::string seen = Store::LoadStringFromXML(notice);
  // Compares with the notice last saved, so it turns false once `saveNoticePanel` has run.
  return !notice_.empty() && !seen.empty() && notice_ != seen;
}

void OnlineParams::saveNoticePanel() const {
  // A missing notice must not wipe the stored one, which `getNoticePanel` falls back on.
  if (!notice_.empty()) Store::SaveStringToXML(notice, notice_);
}

std::string OnlineParams::getTemplateRedirectLink() const {
  const auto links = readParamListString("template_redirect_link");
  // Both bounds can be drawn, hence the size less one; the empty list is caught first because its
  // upper bound would be -1.
  const std::string drawn = links.empty() ? "" : links[engine::random().between(0, static_cast<int>(links.size()) - 1)];
  return drawn.empty() ? settings().redirectLinkTemplate : drawn;
}

std::string OnlineParams::getDynamicRedirectLink(const std::string& action, const std::string& data) const {
  const WebVariables query{{"channel", CHANNEL_TYPE},
                           {"action", action},
                           {"userid", models().getUserModel()->getMyUserId()},
                           {"timestamp", util::TimeUtil::GetBeiJingTimeFromLocal()},
                           {"data", data}};
  std::string link = getTemplateRedirectLink();
  // A template without the placeholder is returned as it is, without the query.
  if (const auto place = link.find("%s"); place != link.npos) link.replace(place, 2, query.toURLEncodedString());
  return link;
}

bool OnlineParams::isIPv6Enabled() {
  // On a network without IPv4 the resolver makes up an IPv6 address even for a numeric IPv4 host.
  const addrinfo hints{.ai_socktype = SOCK_STREAM};
  addrinfo* addresses = nullptr;
  // A failed lookup counts as no IPv6.
  if (getaddrinfo("127.0.0.1", nullptr, &hints, &addresses) != 0) return false;
  bool found = false;
  for (const addrinfo* address = addresses; address; address = address->ai_next)
    found |= address->ai_family == AF_INET6;
  freeaddrinfo(addresses);
  return found;
}

std::string OnlineParams::readParamString(const std::string& name) const { return valueOrEmpty(vars_, name); }

// `atoi` yields 0 for empty or non-numeric text, so a switch that the server does not send stays
// off.
int OnlineParams::readParamInt(const std::string& name) const { return std::atoi(readParamString(name).c_str()); }

bool OnlineParams::readParamBool(const std::string& name, const std::string& part) const {
  return readParamString(name).find(part) != std::string::npos;
}

std::vector<std::string> OnlineParams::readParamListString(const std::string& name) const {
  const Value list = Value::parse(readParamString(name)).value_or(Value());
  std::vector<std::string> texts;
  for (const Value& element : list.asList()) {
    // Elements of other types are passed over: ["a", 5, "b"] gives "a" and "b".
    if (element.isString()) texts.push_back(element.asString());
  }
  return texts;
}
