// How an operation is written. Its command describes it and reads its reply:
//
//   struct ModifyGenderCommand {
//     static constexpr Endpoint endpoint{Post, "/modify/gender"};
//     static void parseResult(JsonObject json, ModifyGenderResult& out) { out.gender = json.code("gender"); }
//   };
//
// The common fields are read before `parseResult`, which is left out when there are no others.
// Only the files of this folder include this header.
#pragma once

#include "Net/Web/Request/WebCommand.h"
#include "Net/Web/WebManager.h"

using enum engine::HttpMethod;
using enum Endpoint::Trait;

template <class Command, class Result>
bool WebManager::send(WebVariables variables, WebCallback<Result> done, Result result) {
  if (!proxy_) return false;
  WebCommand command{Command::endpoint, std::move(variables)};
  if (done) {
    command.deliver = [done = std::move(done), result = std::move(result)](JsonObject reply) mutable {
      Command::endpoint.parseFromJson(reply, result);
      if constexpr (!std::is_same_v<Result, WebResult>) Command::parseResult(reply, result);
      done(result);
    };
  }
  proxy_->send(std::move(command));
  return true;
}
