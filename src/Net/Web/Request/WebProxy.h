// Sends the commands of the web API to one host, and tries each three times.
#pragma once

#include <string>
#include <string_view>

namespace engine {
struct HttpResponse;
}
struct WebCommand;

/// A request under way keeps its own copy of the proxy, so the original may be replaced.
class WebProxy {
 public:
  explicit WebProxy(std::string host) : host_(std::move(host)) {}

  void send(WebCommand command) const;

 private:
  struct WebRequestCounter;

  void transmit(const WebRequestCounter& request, std::string_view step) const;
  void onHttpResponse(WebRequestCounter request, const engine::HttpResponse& response) const;

  std::string host_;
};
