// One call of the web API: where it goes, what it carries and what becomes of the reply.
#pragma once

#include <functional>
#include <string_view>

#include "Core/Util/WebVariables.h"
#include "Net/Web/Request/Json.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Records/Web/WebResult.h"

/// What is the same in every call of an operation.
struct Endpoint {
  enum Trait : unsigned {
    /// The server may leave out "code" to mean success.
    CodeOptional = 1,
    /// "reason" is not read.
    NoReason = 2,
    /// A refusal may bring "contacturl" and "erroptions".
    OffersOptions = 4,
    /// It carries a credential or personal data: the log gets neither its values nor its reply.
    Confidential = 8,
    /// It spends the player's goods: a failed transfer is not sent again, since the server may have done what it asks
    /// and would do it once more.
    Once = 16,
  };

  engine::HttpMethod method;
  std::string_view path;
  unsigned traits = 0;

  bool is(Trait trait) const { return traits & trait; }
  /// Reads the fields that all results have.
  void parseFromJson(JsonObject reply, WebResult& out) const;
};

struct WebCommand {
  Endpoint endpoint;
  WebVariables variables;
  /// Reads the reply and calls the caller back. Empty when nobody waits.
  std::function<void(JsonObject)> deliver;

  /// Delivers the body of a reply that succeeded, or code -10 in place of one that cannot be read.
  void onRespond(const engine::HttpResponse& response) const;
  void onNoAnswer() const;
};
