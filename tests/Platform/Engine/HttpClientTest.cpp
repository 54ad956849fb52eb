// The HTTP client against a real server on loopback.
#include <gmock/gmock.h>

#include "Platform/Engine/Http/HttpClient.h"
#include "Support/RunTest.h"
#include "Support/ScriptedWebServer.h"

using namespace support;
using engine::http;
using engine::HttpResponse;
using testing::ElementsAre;

namespace {

class HttpClientTest : public RunTest {
 protected:
  static HttpResponse fetch(const std::string& url) {
    HttpResponse result;
    http().send({.url = url}, [&](const HttpResponse& response) { result = response; });
    finishTransfers();
    return result;
  }

  ScriptedWebServer server;
};

TEST_F(HttpClientTest, TheQueueKeepsItsOrderWhileImmediateTransfersPassIt) {
  server.follow([](const SeenRequest& request) {
    return ScriptedReply{.body = request.target, .held = request.target == "/slow"};
  });
  std::vector<std::string> ended;
  const auto note = [&](const HttpResponse& response) { ended.push_back(response.body); };
  http().send({.url = server.host() + "/slow"}, note);
  http().send({.url = server.host() + "/next"}, note);
  http().sendImmediate({.url = server.host() + "/now"}, note);
  stepUntil([&] { return !ended.empty() && server.requests().size() >= 2; });
  EXPECT_EQ(server.requests().size(), 2u);

  server.release();
  finishTransfers();
  EXPECT_THAT(ended, ElementsAre("/now", "/slow", "/next"));
}

TEST_F(HttpClientTest, AllTransfersShareTheCookiesOfOneRun) {
  server.answer({.headers = {{"Set-Cookie", "session=abc; Path=/; Max-Age=9999"}}});
  fetch(server.host() + "/login");
  http().sendImmediate({.url = server.host() + "/upload"}, nullptr);
  finishTransfers();
  EXPECT_EQ(server.requests().back().cookie, "session=abc");

  restart();
  fetch(server.host() + "/again");
  EXPECT_EQ(server.requests().back().cookie, "");
}

TEST_F(HttpClientTest, SpeaksNothingButHttpEvenWhenRedirected) {
  engine::writeFile(data.path() / "private", "private");
  const std::string file = "file://" + (data.path() / "private").string();
  server.follow([&](const SeenRequest& request) -> ScriptedReply {
    if (request.target == "/there") return {.body = "arrived"};
    return {.status = 302, .headers = {{"Location", request.target == "/here" ? "/there" : file}}};
  });
  EXPECT_EQ(fetch(server.host() + "/here").body, "arrived");
  HttpResponse unfollowed;
  http().send({.url = server.host() + "/here", .followRedirects = false},
              [&](const HttpResponse& response) { unfollowed = response; });
  finishTransfers();
  EXPECT_EQ(unfollowed.status, 302) << "a transfer that follows no redirect ends at the first answer";
  EXPECT_FALSE(unfollowed.succeeded);
  for (const std::string& url : {file, server.host() + "/astray"}) {
    const HttpResponse response = fetch(url);
    EXPECT_FALSE(response.succeeded) << url;
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST_F(HttpClientTest, TheResolveListPlacesAHost) {
  server.answer({.body = "found"});
  http().setResolveList({fmt::format("game.invalid:{}:127.0.0.1", server.port())});
  EXPECT_EQ(fetch(fmt::format("game.invalid:{}/", server.port())).body, "found");
}

TEST_F(HttpClientTest, TheRunEndsAtOnceOverAStalledTransfer) {
  server.answer({.held = true});
  http().send({.url = server.host()}, [](const HttpResponse&) { ADD_FAILURE() << "called after its run"; });
  stepUntil([&] { return !server.requests().empty(); });
  const auto before = std::chrono::steady_clock::now();
  restart();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
  server.release();
  EXPECT_TRUE(fetch(server.host()).succeeded);
}

}  // namespace
