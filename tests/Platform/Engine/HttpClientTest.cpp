// The HTTP client against a real server on loopback.
#include <gmock/gmock.h>

#include <any>
#include <string_view>
#include <thread>

#include "Platform/Engine/Http/HttpClient.h"
#include "Support/Hostile.h"
#include "Support/NoThreadToSpare.h"
#include "Support/RunTest.h"
#include "Support/ScriptedWebServer.h"

using namespace support;
using engine::http;
using engine::HttpResponse;
using testing::ElementsAre;

namespace {

// The server lives as long as one test, so its recorded requests and its script start afresh in
// the next. Steps of the engine between a send and its handler are made by the tests themselves,
// through finishTransfers() or stepUntil().
class HttpClientTest : public RunTest {
 protected:
  // Sends through the queue and steps until the transfer has ended. The handler writes into the
  // local result by reference, so finishTransfers() has to come before the return. server.host()
  // carries no scheme, so the usual url here is a bare host, port and path.
  static HttpResponse fetch(const std::string& url, engine::HttpKind kind = engine::HttpKind::Reply) {
    HttpResponse result;
    http().send(kind, {.url = url}, [&](const HttpResponse& response) { result = response; });
    finishTransfers();
    return result;
  }

  ScriptedWebServer server;
};

TEST_F(HttpClientTest, TheQueueKeepsItsOrderWhileImmediateTransfersPassIt) {
  // The reply to /slow stays held until release(), which keeps the head of the queue busy for as
  // long as the test needs. The body echoes the target, so the list of bodies shows the order in
  // which transfers ended.
  server.follow([](const SeenRequest& request) {
    return ScriptedReply{.body = request.target, .held = request.target == "/slow"};
  });
  std::vector<std::string> ended;
  const auto note = [&](const HttpResponse& response) { ended.push_back(response.body); };
  http().send(engine::HttpKind::Reply, {.url = server.host() + "/slow"}, note);
  http().send(engine::HttpKind::Reply, {.url = server.host() + "/next"}, note);
  http().sendImmediate(engine::HttpKind::Reply, {.url = server.host() + "/now"}, note);
  // Waits for a moment when /now has ended and the server has seen two requests. Those two must be
  // /slow and /now: a third would mean that /next had left the queue while /slow was still under
  // way.
  stepUntil([&] { return !ended.empty() && server.requests().size() >= 2; });
  EXPECT_EQ(server.requests().size(), 2u);

  server.release();
  finishTransfers();
  EXPECT_THAT(ended, ElementsAre("/now", "/slow", "/next"));
}

// The cookie arrives over a queued transfer and is looked for on an immediate one, so the two ways
// of sending must share one store. The immediate send also shows that a null handler is accepted.
TEST_F(HttpClientTest, AllTransfersShareTheCookiesOfOneRun) {
  server.answer({.headers = {{"Set-Cookie", "session=abc; Path=/; Max-Age=9999"}}});
  fetch(server.host() + "/login");
  http().sendImmediate(engine::HttpKind::Reply, {.url = server.host() + "/upload"}, nullptr);
  finishTransfers();
  EXPECT_EQ(server.requests().back().cookie, "session=abc");

  // Max-Age=9999 keeps the cookie far from expiry, so its absence after the restart comes from the
  // new run and not from its age.
  restart();
  fetch(server.host() + "/again");
  EXPECT_EQ(server.requests().back().cookie, "");
}

TEST_F(HttpClientTest, SpeaksNothingButHttpEvenWhenRedirected) {
  // The file has to exist: otherwise a client that does open file addresses would fail here too,
  // and the test could not tell the difference.
  engine::writeFile(data.path() / "private", "private");
  const std::string file = "file://" + (data.path() / "private").string();
  server.follow([&](const SeenRequest& request) -> ScriptedReply {
    if (request.target == "/there") return {.body = "arrived"};
    return {.status = 302, .headers = {{"Location", request.target == "/here" ? "/there" : file}}};
  });
  EXPECT_EQ(fetch(server.host() + "/here").body, "arrived");
  HttpResponse unfollowed;
  http().send(engine::HttpKind::Reply, {.url = server.host() + "/here", .followRedirects = false},
              [&](const HttpResponse& response) { unfollowed = response; });
  finishTransfers();
  EXPECT_EQ(unfollowed.status, 302) << "a transfer that follows no redirect ends at the first answer";
  EXPECT_FALSE(unfollowed.succeeded);
  // The file is tried twice, once as the address itself and once as the Location of a redirect,
  // since /astray is answered with 302 to it.
  for (const std::string& url : {file, server.host() + "/astray"}) {
    const HttpResponse response = fetch(url);
    EXPECT_FALSE(response.succeeded) << url;
    EXPECT_EQ(response.body, "") << url;
  }
}

// A redirect is the door's to decide: only to the host that a request was sent to or to one that its kind's hosts
// name, never with the request's body to another host, and never to a scheme other than http and https.
TEST_F(HttpClientTest, ARedirectLeadsOnlyToTheRequestsOwnHostOrToOneOfItsKindsAndNeverCarriesItsBodyAway) {
  using engine::HttpKind;
  using engine::HttpMethod;
  // A second server on its own port. It counts as another host although both are on loopback, so
  // the port is part of what makes a host the request's own.
  ScriptedWebServer other;
  // The script reads these by reference. They change between rows, once the transfers of the row
  // before have finished.
  std::string redirect, hop;
  int status = 0;
  // Both servers run the same script, so a request that strays to the other one is answered and
  // recorded like any other. /hop gives a second redirect after a first that is allowed, and /loop
  // leads back to itself without end.
  const auto script = [&](const SeenRequest& request) -> ScriptedReply {
    if (request.target == "/moved") return {.status = status, .headers = {{"Location", redirect}}};
    if (request.target == "/loop") return {.status = 302, .headers = {{"Location", "/loop"}}};
    if (request.target == "/hop") return {.status = 302, .headers = {{"Location", hop}}};
    return {.body = "arrived at " + request.target};
  };
  server.follow(script);
  other.follow(script);
  engine::writeFile(data.path() / "private", "private");
  const std::string own = "http://" + server.host(), elsewhere = "http://" + other.host();
  // A row names the redirect's status and target and what should come of it. A POST moved by 307
  // keeps its method and body, hence "own POST /there id=7"; by 302 or 303 it becomes a GET
  // without a body, hence "other GET /there " with a space at the end where the body would stand.
  // That is why 307 and 308 to another host fail even when that host is allowed.
  const struct {
    const char* what;
    HttpMethod method;
    int status;
    std::string to;
    HttpKind kind = HttpKind::Reply;
    bool allowed = false;      // The other host is among the hosts of the request's kind.
    const char* arrived = "";  // Where it arrived, with what method and body; empty where it failed.
  } cases[] = {
      {"a login moved by 307 to another host", HttpMethod::Post, 307, elsewhere + "/steal"},
      {"by 308", HttpMethod::Post, 308, elsewhere + "/steal"},
      {"by 307 to a host of its kind", HttpMethod::Post, 307, elsewhere + "/steal", HttpKind::Reply, true},
      {"by 308 to a host of its kind", HttpMethod::Post, 308, elsewhere + "/steal", HttpKind::Reply, true},
      {"by 307 on its own host", HttpMethod::Post, 307, "/there", HttpKind::Reply, false, "own POST /there id=7"},
      {"by 302 to a host of its kind", HttpMethod::Post, 302, elsewhere + "/there", HttpKind::Reply, true,
       "other GET /there "},
      {"by 303 on its own host", HttpMethod::Post, 303, own + "/there", HttpKind::Reply, false, "own GET /there "},
      {"a reply moved by 302 to another host", HttpMethod::Get, 302, elsewhere + "/there"},
      {"to a host of the pictures", HttpMethod::Get, 302, elsewhere + "/there", HttpKind::Picture},
      {"a picture to a host of the pictures", HttpMethod::Get, 301, elsewhere + "/there", HttpKind::Picture, true,
       "other GET /there "},
      {"a picture to another host", HttpMethod::Get, 302, elsewhere + "/there", HttpKind::Picture},
      {"an update answer to another host", HttpMethod::Get, 302, elsewhere + "/there", HttpKind::UpdateAnswer},
      {"a recording to another host", HttpMethod::Get, 307, elsewhere + "/there", HttpKind::Recording},
      {"a reply to a file", HttpMethod::Get, 302, "file://" + (data.path() / "private").string()},
      {"a reply to a file, its scheme's host allowed", HttpMethod::Get, 302,
       "file://" + (data.path() / "private").string(), HttpKind::Reply, true},
      {"a reply to another scheme on its own port", HttpMethod::Get, 302, "ftp://" + server.host() + "/there"},
      {"a reply to its own host by another way of writing it", HttpMethod::Get, 308,
       "HTTP://" + server.host() + "/there", HttpKind::Reply, false, "own GET /there "},
      {"a reply to its own host on another port", HttpMethod::Get, 302, elsewhere + "/there"},
      {"a reply sent round in circles", HttpMethod::Get, 302, "/loop"},
      // Ways of naming another host as if it were the request's own.
      {"a reply moved on its own host, and from there to another", HttpMethod::Get, 302, "/hop"},
      {"a login moved on its own host, and from there to another", HttpMethod::Post, 307, own + "/hop"},
      {"a reply to another host behind its own as a user's name", HttpMethod::Get, 302,
       "http://" + server.host() + "@" + other.host() + "/there"},
      {"a reply to another host without a scheme", HttpMethod::Get, 302, "//" + other.host() + "/there"},
      {"a reply to its own port on the address of IPv6", HttpMethod::Get, 302,
       fmt::format("http://[::1]:{}/there", server.port())},
  };
  for (const auto& [what, method, code, to, kind, allowed, arrived] : cases) {
    SCOPED_TRACE(what);
    status = code;
    redirect = to;
    hop = elsewhere + "/there";
    // Built anew for each row, so a host allowed in one row is not still allowed in the next.
    engine::HttpRedirectHosts hosts;
    // The list is parted by commas and names a file address as well. With it, the row that leads
    // to a file shows that being listed does not open a scheme other than http and https.
    if (allowed) hosts.of(kind) = "http://" + other.host() + ",file://" + data.path().string();
    http().setRedirectHosts(hosts);
    // The servers keep their requests from row to row, so the counts taken here mark where this
    // row's begin.
    const std::size_t ownBefore = server.requests().size(), otherBefore = other.requests().size();
    HttpResponse got;
    http().send(kind, {.url = server.host() + "/moved", .method = method, .body = "id=7"},
                [&](const HttpResponse& response) { got = response; });
    finishTransfers();
    // Where the request arrived, past its first address and its circles.
    std::string seen;
    // Keeps the last request that is not one of the redirecting addresses, as server, method,
    // target and body. It stays empty when a row got no further than /moved, /loop or /hop.
    const auto look = [&](const ScriptedWebServer& at, std::size_t before, const char* name) {
      const auto requests = at.requests();
      for (std::size_t each = before; each < requests.size(); ++each) {
        const SeenRequest& request = requests[each];
        if (request.target != "/moved" && request.target != "/loop" && request.target != "/hop")
          seen = fmt::format("{} {} {} {}", name, request.method, request.target, request.body);
      }
    };
    look(server, ownBefore, "own");
    look(other, otherBefore, "other");
    EXPECT_EQ(seen, arrived);
    EXPECT_EQ(got.succeeded, *arrived != '\0') << got.error;
    EXPECT_EQ(got.body, *arrived ? "arrived at /there" : "");
    if (!*arrived) {
      // Stricter than the check of seen, which passes over the redirecting addresses: here the
      // other server must not have been asked for anything at all.
      EXPECT_EQ(other.requests().size(), otherBefore) << "nothing went to the other host";
      EXPECT_FALSE(got.error.empty());
    }
  }
}

TEST_F(HttpClientTest, TheResolveListPlacesAHost) {
  server.answer({.body = "found"});
  // An entry is host, port and address. Names under .invalid are reserved never to resolve, so the
  // fetch can succeed only through this list. The port must be the one in the url.
  http().setResolveList({fmt::format("game.invalid:{}:127.0.0.1", server.port())});
  EXPECT_EQ(fetch(fmt::format("game.invalid:{}/", server.port())).body, "found");
}

TEST_F(HttpClientTest, TransfersThatCannotHaveTheirThreadFailAsOnesToAServerOutOfReachAndTheNextOnesAreSent) {
  if (!support::CAN_REFUSE_THREADS) GTEST_SKIP() << support::WHY_THREADS_ARE_NOT_REFUSED;
  std::string closed;
  {
    // Started and stopped at once, which leaves an address where nothing listens. A fetch from it
    // later gives the real status and error of a server out of reach, to compare with.
    const ScriptedWebServer gone;
    closed = gone.host();
  }
  server.answer({.body = "answered"});
  std::vector<HttpResponse> ended;
  const auto note = [&](const HttpResponse& response) { ended.push_back(response); };
  {
    // Threads are refused only while this lives, so both sends, the queued and the immediate, must
    // be made inside the block.
    const support::NoThreadToSpare starved;
    http().send(engine::HttpKind::Reply, {.url = server.host() + "/queued"}, note);
    http().sendImmediate(engine::HttpKind::Picture, {.url = server.host() + "/immediate"}, note);
  }
  EXPECT_TRUE(ended.empty()) << "the handlers come on a later frame, as ever";
  finishTransfers();
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_TRUE(server.requests().empty());
  const HttpResponse refused = fetch(closed + "/refused");
  ASSERT_FALSE(refused.succeeded);
  for (const HttpResponse& response : ended) {
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.status, refused.status);
    EXPECT_EQ(response.error, refused.error);
    EXPECT_EQ(response.body, "");
  }

  // Threads can be had again, and the client must not have been left unusable by the refusal.
  EXPECT_EQ(fetch(server.host() + "/later").body, "answered");
}

TEST_F(HttpClientTest, TheRunEndsAtOnceOverAStalledTransfer) {
  server.answer({.held = true});
  http().send(engine::HttpKind::Reply, {.url = server.host()},
              [](const HttpResponse&) { ADD_FAILURE() << "called after its run"; });
  // Without this wait the restart might come before the request had gone out, and no stalled
  // transfer would be tested.
  stepUntil([&] { return !server.requests().empty(); });
  const auto before = std::chrono::steady_clock::now();
  restart();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
  // The server's answer is still the held one, so it has to be released before the fetch can end.
  server.release();
  EXPECT_TRUE(fetch(server.host()).succeeded);
}

TEST_F(HttpClientTest, ABodyPastTheBoundOfItsKindStopsAsItComesAndFailsAsAFailedTransferDoes) {
  using engine::HttpKind;
  // 64 bits wide because 4096 * MiB is 4294967296, one more than 32 bits can hold.
  constexpr std::uint64_t MiB = 1 << 20;
  const std::vector<std::pair<std::string, std::string>> gzip = {{"Content-Encoding", "gzip"}};
  const std::string fourGiB = support::gzipOfZeros(4096 * MiB), halfGiB = support::gzipOfZeros(512 * MiB);
  // A row with served left at 0 must be refused; otherwise served is the exact size of the
  // unpacked body. The reply of 4 MiB sits on its bound and passes, and the recording is one byte
  // past 8 MiB and fails.
  const struct {
    const char* what;
    HttpKind kind;
    ScriptedReply reply;
    std::uint64_t served = 0;  // Bytes of a body that fits.
  } cases[] = {
      {"a reply of 4 GiB in gzip, its size announced", HttpKind::Reply, {.body = fourGiB, .headers = gzip}},
      {"a reply of 4 GiB in gzip, in chunks", HttpKind::Reply, {.body = fourGiB, .headers = gzip, .chunked = true}},
      {"a picture of 4 GiB in gzip", HttpKind::Picture, {.body = fourGiB, .headers = gzip, .chunked = true}},
      {"an update answer of 512 MiB in gzip",
       HttpKind::UpdateAnswer,
       {.body = halfGiB, .headers = gzip, .chunked = true}},
      {"a plain recording past its bound, in chunks",
       HttpKind::Recording,
       {.body = std::string(8 * MiB + 1, 'r'), .chunked = true}},
      {"a reply of its bound exactly", HttpKind::Reply, {.body = std::string(4 * MiB, 'x')}, 4 * MiB},
      {"a sound gzip reply", HttpKind::Reply, {.body = support::gzipOfZeros(2 * MiB), .headers = gzip}, 2 * MiB},
  };
  // Begun after the packed bodies are made, so that the work of making them is not counted as the
  // client's.
  const support::MemoryPeak peak;
  for (const auto& [what, kind, reply, served] : cases) {
    server.answer(reply);
    const auto before = std::chrono::steady_clock::now();
    const HttpResponse response = fetch(server.host() + "/count", kind);
    // Together with the check of memory below, this tells a transfer cut off at its bound from one
    // unpacked to the end and refused afterwards.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5)) << what;
    if (served > 0) {
      EXPECT_TRUE(response.succeeded) << what << ": " << response.error;
      EXPECT_EQ(response.body.size(), served) << what;
      continue;
    }
    EXPECT_FALSE(response.succeeded) << what;
    EXPECT_TRUE(response.tooLarge) << what;
    EXPECT_EQ(response.error, "the answer is larger than allowed") << what;
    EXPECT_EQ(response.body, "") << what;
  }
  // The largest bound is 16 MiB; the string that holds a body may reach twice its size.
  EXPECT_LT(peak.grownBytes(), support::SANITIZED_MEMORY * 160 * MiB);

  server.answer({.body = "alive"});
  EXPECT_EQ(fetch(server.host() + "/next").body, "alive");
  // "alive" has five bytes, one more than the four allowed here, though the same answer passed a
  // line earlier under the former bounds.
  http().setBounds({.reply = {.raw = 4, .unpacked = 4}});
  EXPECT_TRUE(fetch(server.host() + "/next").tooLarge) << "the bounds set apply to the transfers that follow";
}

TEST_F(HttpClientTest, EveryBodyOfAKindWithADigestIsDigestedOnTheClientsThreadUnlessItsRequestNamesItsOwn) {
  using engine::HttpKind;
  // Makes a digest that returns its own name, the body and the thread it ran on, so one value
  // tells which digest was used, on what and where. For "own" and the body "/own" the text is
  // "own:/own".
  const auto where = [](const char* digest) {
    return [digest](std::string_view body) {
      return std::any(std::pair(std::string(digest) + ":" + std::string(body), std::this_thread::get_id()));
    };
  };
  // Set for replies alone; the row of the picture shows that another kind is left without one.
  http().setDigest(HttpKind::Reply, where("kind"));
  server.follow([](const SeenRequest& request) {
    // The 404 still carries a body. It must reach the handler, but without a digest.
    return ScriptedReply{.body = request.target, .status = request.target == "/missing" ? 404 : 200};
  });
  const struct {
    HttpKind kind;
    const char* path;
    bool ownDigest;
    const char* digested;  // Null where nothing is.
  } cases[] = {
      {HttpKind::Reply, "/reply", false, "kind:/reply"},
      {HttpKind::Reply, "/own", true, "own:/own"},
      {HttpKind::Reply, "/missing", false, nullptr},
      {HttpKind::Picture, "/picture", false, nullptr},
  };
  for (const auto& [kind, path, ownDigest, digested] : cases) {
    engine::HttpRequest request{.url = server.host() + path};
    // The request's own digest takes the place of its kind's rather than following it: the result
    // is "own:/own", with no trace of "kind".
    if (ownDigest) request.digest = where("own");
    HttpResponse got;
    http().send(kind, request, [&](const HttpResponse& response) { got = response; });
    finishTransfers();
    EXPECT_EQ(got.body, path);
    // The pointer form of any_cast gives null instead of throwing when the value is empty or of
    // another type. The type named must match exactly the pair that the digest puts in.
    const auto* made = std::any_cast<std::pair<std::string, std::thread::id>>(&got.digested);
    if (!digested) {
      EXPECT_FALSE(got.digested.has_value()) << path;
      continue;
    }
    ASSERT_TRUE(made) << path;
    EXPECT_EQ(made->first, digested);
    EXPECT_NE(made->second, std::this_thread::get_id()) << path << " was digested on the game's thread";
  }
}

}  // namespace
