// The fixture of the web client's tests: the models, the web manager and a scripted server.
#pragma once

#include <gmock/gmock.h>

#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Net/Web/WebManager.h"
#include "Support/RunTest.h"
#include "Support/ScriptedWebServer.h"

class WebTest : public support::RunTest {
 protected:
  WebTest() {
    models().initialize();
    web.setDeviceId("device-1");
    turnTo(server.host());
  }

  void turnTo(const std::string& host) {
    models().getRemoteModel()->setWebServerHost(host);
    web.initializeByNewNet();
  }

  /// Calls an operation and returns the one result that it must deliver. Arguments not given are 0 or empty.
  template <class... Parameters, class... Given>
  auto call(bool (WebManager::*operation)(Parameters...), Given... given) {
    std::tuple<std::decay_t<Parameters>...> arguments;
    [&]<std::size_t... I>(std::index_sequence<I...>) { ((std::get<I>(arguments) = given), ...); }
    (std::index_sequence_for<Given...>());
    return withCallback(std::get<sizeof...(Parameters) - 1>(arguments),
                        [&] { std::apply([&](auto&... each) { (web.*operation)(each...); }, arguments); });
  }

  template <class Result, class Send>
  static Result await(Send send) {
    std::vector<Result> results;
    send(WebCallback<Result>([&](const Result& result) { results.push_back(result); }));
    EXPECT_TRUE(results.empty()) << "called back at once";
    support::finishTransfers();
    EXPECT_EQ(results.size(), 1u);
    return results.empty() ? Result{} : results.front();
  }

  /// What an operation makes of a reply. Its arguments are left at their defaults.
  template <class... Parameters>
  auto read(bool (WebManager::*operation)(Parameters...), std::string reply) {
    server.answer({.body = std::move(reply)});
    return call(operation);
  }

  support::ScriptedWebServer server;
  WebManager web;

 private:
  template <class Result, class Send>
  static Result withCallback(WebCallback<Result>& slot, Send send) {
    return await<Result>([&](auto done) {
      slot = done;
      send();
    });
  }
};
