/*
 * Builds the HTTP request for a command, sends it and logs both ends. Each attempt goes through
 * transmit, whose callback leads to onHttpResponse; that either delivers the reply, transmits
 * again or reports that no answer came. The attempts left travel with the request, so the proxy
 * itself keeps no state between calls.
 */
#include "Net/Web/Request/WebProxy.h"

#include "Net/Web/Request/WebCommand.h"
#include "Platform/Engine/Base/Log.h"

namespace {

engine::HttpRequest configureRequest(const std::string& host, const Endpoint& endpoint, const WebVariables& variables) {
  engine::HttpRequest request{.url = host + std::string(endpoint.path), .method = endpoint.method};
  const std::string form = variables.toURLEncodedString();
  if (endpoint.method == engine::HttpMethod::Post) {
    request.body = form;
  } else if (!form.empty()) {
    request.url += "?" + form;
  }
  return request;
}

void logRequest(std::string_view step, const std::string& host, const WebCommand& command) {
  const bool hidden = command.endpoint.is(Endpoint::Confidential);
  // The masked variables go only into this copy built for the log; transmit builds the request it
  // sends from the real ones.
  const auto shown = configureRequest(host, command.endpoint, hidden ? command.variables.masked() : command.variables);
  engine::log("WebProxy::{} >>> URL={}", step, shown.url);
  engine::log("WebProxy::{} >>> Method={}", step, shown.method == engine::HttpMethod::Post ? "POST" : "GET");
  engine::log("WebProxy::{} >>> Data={}", step, shown.body);
}

void logResponse(const Endpoint& endpoint, const engine::HttpResponse& response) {
  engine::log("WebProxy::onHttpResponse >>> ActionURI={}", endpoint.path);
  engine::log("WebProxy::onHttpResponse >>> StatusCode={}", response.status);
  engine::log("WebProxy::onHttpResponse >>> Succeed={}", response.succeeded ? "TRUE" : "FALSE");
  if (!response.succeeded) {
    engine::log("WebProxy::onHttpResponse >>> Reason={}", response.error);
  } else if (endpoint.is(Endpoint::Confidential)) {
    engine::log("WebProxy::onHttpResponse >>> Data=({} bytes)", response.body.size());
  } else {
    engine::log("WebProxy::onHttpResponse >>> Data={}", response.body);
  }
}

}  // namespace

struct WebProxy::WebRequestCounter {
  WebCommand command;
  // Counts resends, not sends: 2 allows three attempts in all.
  int retryCount = 2;
};

void WebProxy::send(WebCommand command) const { transmit({std::move(command)}, "send"); }

void WebProxy::transmit(const WebRequestCounter& request, std::string_view step) const {
  const WebCommand& command = request.command;
  logRequest(step, host_, command);
  // The callback owns copies of the proxy and the request, as both may be gone by the time the
  // response arrives.
  engine::http().send(
      engine::HttpKind::Reply, configureRequest(host_, command.endpoint, command.variables),
      [proxy = *this, request](const engine::HttpResponse& response) { proxy.onHttpResponse(request, response); });
}

void WebProxy::onHttpResponse(WebRequestCounter request, const engine::HttpResponse& response) const {
  logResponse(request.command.endpoint, response);
  if (response.succeeded) {
    // A transfer that succeeded is not repeated even if its body cannot be parsed; onRespond then
    // reports NoAnswer.
    request.command.onRespond(response);
  } else if (request.retryCount > 0 && !request.command.endpoint.is(Endpoint::Once)) {
    // The parameter is a copy, so the lowered count reaches the next attempt only through
    // transmit. It goes 2, 1, 0, and a failure at 0 ends in onNoAnswer.
    engine::log("WebProxy::onHttpResponse >>> Retry={}", --request.retryCount);
    transmit(request, "resend");
  } else {
    engine::log(R"(WebProxy::onHttpResponse >>> Data={{"code":{}}})", WebResult::NoAnswer);
    request.command.onNoAnswer();
  }
}
