/*
 * Decides which addresses may be fetched and whether two addresses share an origin. Both questions
 * go through `parse`, which lets curl split an address and returns scheme, host and port in one
 * normal form, so they can be compared field by field. An OriginRule reads its host list once,
 * when built; a default one holds no hosts and so allows nothing.
 */
#include "Platform/Engine/Updates/Origin.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <optional>

namespace engine::updates {
namespace {

struct Address {
  std::string scheme;
  std::string host;
  long port = 0;
};

std::string lowered(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

/// Only addresses with a scheme of their own; curl's guesses are not taken.
std::optional<Address> parse(std::string_view url) {
  // Without flags curl refuses an address that has no scheme instead of guessing one.
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
    return std::nullopt;
  auto part = [&](CURLUPart which, unsigned flags = 0) -> std::optional<std::string> {
    char* text = nullptr;
    if (curl_url_get(handle.get(), which, &text, flags) != CURLUE_OK) return std::nullopt;
    std::string value(text);
    curl_free(text);
    return value;
  };
  // CURLU_DEFAULT_PORT fills in the scheme's port when the address names none, so an HTTPS address
  // without one yields 443.
  const auto scheme = part(CURLUPART_SCHEME), host = part(CURLUPART_HOST),
             port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (!scheme || !host || !port) return std::nullopt;
  Address address{lowered(*scheme), lowered(*host)};
  std::from_chars(port->data(), port->data() + port->size(), address.port);
  return address;
}

}  // namespace

OriginRule::OriginRule(std::string_view hosts) {
  std::size_t start = 0;
  while (start < hosts.size()) {
    // For "one, two:8080" the pieces are "one", an empty one between comma and space, which is
    // skipped, and "two:8080".
    const std::size_t end = std::min(hosts.find_first_of(", ", start), hosts.size());
    std::string entry(hosts.substr(start, end - start));
    start = end + 1;
    if (entry.empty()) continue;
    Host host;
    constexpr std::string_view PLAIN = "http://";
    // Stripped before the search for a colon, which would otherwise find the one in the scheme.
    if (entry.starts_with(PLAIN)) {
      host.plain = true;
      entry.erase(0, PLAIN.size());
    }
    if (const auto colon = entry.rfind(':'); colon != std::string::npos) {
      std::from_chars(entry.data() + colon + 1, entry.data() + entry.size(), host.port);
      entry.resize(colon);
    }
    host.name = lowered(entry);
    hosts_.push_back(host);
  }
}

bool OriginRule::allows(std::string_view url) const {
  const auto address = parse(url);
  if (!address || (address->scheme != "https" && address->scheme != "http")) return false;
  const bool plain = address->scheme == "http";
  return std::ranges::any_of(hosts_, [&](const Host& host) {
    // A plain entry without a port matches HTTP on 80 and HTTPS on 443; with port 8080 it matches
    // both schemes there alone.
    const long port = host.port ? host.port : plain ? 80 : 443;
    return host.name == address->host && port == address->port && (host.plain || !plain);
  });
}

bool sameOrigin(std::string_view one, std::string_view other) {
  const auto first = parse(one), second = parse(other);
  return first && second && first->scheme == second->scheme && first->host == second->host &&
         first->port == second->port;
}

}  // namespace engine::updates
