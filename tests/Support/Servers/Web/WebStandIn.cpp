/*
 * Runs an HTTP server on the loopback address that plays the game's web service, with faults,
 * amended replies and fixed answers that a test can switch while it runs. Apart from uploaded
 * pictures and mounted files, a request goes through serve, which records it, derives its fault
 * from the path and the number of earlier calls, has replyTo find the body and lets sendReply pass
 * it on or damage it. The account's books are the backend's. One mutex guards what the server's
 * workers and the test's thread share, and a condition variable wakes stalled requests when the
 * faults change.
 */
#include "Support/Servers/Web/WebStandIn.h"

#include <fmt/format.h>
#include <httplib.h>
#include <malloc.h>

#include "Support/Hostile.h"
#include "Support/Paths.h"
#include "Support/Servers/Web/Backend.h"
#include "Support/Servers/Web/Mutation.h"
#include "Support/Servers/Web/Replies.h"
#include "Support/Serving.h"

namespace support {
using namespace engine;
using namespace std::chrono_literals;
namespace {

constexpr char LOOPBACK[] = "127.0.0.1";
constexpr char JSON[] = "application/json";
constexpr char LOGIN_LOST[] = R"({"code":-101,"reason":"您离开太久了，请重新登录"})";
/// A little longer than the client waits.
constexpr auto LONGEST_STALL = 21s;

// Thrown on the way to a reply and caught in serve, which makes it the response's status and a
// line of complaints().
struct Complaint {
  int status;
  std::string why;
};

// Only the first failing check counts: the path, then the method, then the parameters in their
// listed order. A parameter that came empty passes, as only its key is looked for.
const Value& operationFor(const WebCall& call, const std::string& method) {
  const auto found = webOperations().find(call.path);
  if (found == webOperations().end()) throw Complaint{404, "no such path"};
  const Value& operation = found->second;
  if (operation["method"].asString() != method) throw Complaint{405, "wrong method"};
  for (const Value& name : operation["parameters"].asList())
    if (!call.parameters.contains(name.asString())) throw Complaint{400, name.asString() + " is missing"};
  return operation;
}

// The number is the whole secret of a login, so raising the count makes the cookies handed out
// before stop matching.
std::string cookieOf(int number) { return fmt::format("session={}", number); }

// Announces the full length, writes the first half and returns false, on which the library drops
// the connection: of 101 bytes promised, 50 arrive. The body is captured by value because the
// provider runs after this function has returned.
void sendHalf(const std::string& body, httplib::Response& response) {
  response.set_content_provider(body.size(), JSON, [body](std::size_t, std::size_t, httplib::DataSink& sink) {
    sink.write(body.data(), body.size() / 2);
    return false;
  });
}

void sendBomb(httplib::Response& response) {
  // Built at the first bomb and kept for the rest of the process, so later bombs cost nothing to
  // build and the provider can read it after this function has returned.
  static const std::string bomb = gzipOfZeros(std::uint64_t{4} << 30);
  response.set_header("Content-Encoding", "gzip");
  // The library calls this again and again, with `at` as the count of bytes written so far, until
  // done() ends the chunked body.
  response.set_chunked_content_provider(JSON, [](std::size_t at, httplib::DataSink& sink) {
    if (at >= bomb.size()) {
      sink.done();
      return true;
    }
    // At most 65536 bytes go out in one call, and the last piece is whatever remains.
    return sink.write(bomb.data() + at, std::min<std::size_t>(64 << 10, bomb.size() - at));
  });
}

// Works on the finished body, after the backend has acted. The faults that reshape JSON parse it
// again, and a body that does not parse is replaced by an empty Value. Refuse and Stall do not get
// this far, since serve answers them itself.
void sendReply(const std::string& body, WebFault fault, Random chance, httplib::Response& response) {
  switch (fault) {
    case WebFault::Bomb:
      return sendBomb(response);
    case WebFault::Cut:
      return sendHalf(body, response);
    case WebFault::Garble:
      return response.set_content("<html><body>请先登录热点</body></html>", "text/html");
    case WebFault::Empty:
      return response.set_content("", JSON);
    case WebFault::Mutate:
      return response.set_content(mutated(Value::parse(body).value_or(Value()), chance), JSON);
    case WebFault::Swell:
      return response.set_content(swollen(Value::parse(body).value_or(Value())), JSON);
    case WebFault::Flood:
      return response.set_content(flooded(Value::parse(body).value_or(Value())), JSON);
    case WebFault::Extreme:
      return response.set_content(extreme(Value::parse(body).value_or(Value()), chance).toJson(), JSON);
    default:
      return response.set_content(body, JSON);
  }
}

}  // namespace

// lower_bound finds the first entry of a key, so `a=1&a=2` gives "1"; find on a multimap may
// return either.
std::string WebCall::operator[](const std::string& name) const {
  const auto found = parameters.lower_bound(name);
  return found != parameters.end() && found->first == name ? found->second : "";
}

// The order matters: the port must be bound before the backend and the small games are given the
// address, and serving starts last so that no request meets a backend that is not there yet.
WebStandIn::WebStandIn(Account& account, int gamePort, int port) : server_(std::make_unique<httplib::Server>()) {
  // A swollen reply takes some 40 MB while it is built and sent, on whichever of the library's workers serves it.
  // Left to itself, the allocator raises the size from which it maps blocks of their own, and the free space that it
  // keeps, to the largest block freed so far, so that each worker's arena would keep what its largest reply took,
  // for good. Kept at its first value, what a reply freed goes back to the system.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    serve(request, response);
  };
  // Added before the catch-all, because the library takes the first handler that matches. These
  // calls bypass serve, so they are neither recorded nor struck by a fault.
  server_->Get("/uploaded/.*", [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard guard(lock_);
    if (const auto picture = backend_->picture(request.path)) return response.set_content(*picture, "image/png");
    response.status = 404;
  });
  server_->Get(".*", handler).Post(".*", handler);
  // For a GET the library looks into its mount points before its handlers, so a file that exists
  // here is sent without serve; a name without a file falls through to it.
  server_->set_mount_point("/pictures", buildRoot() / "package");
  server_->set_keep_alive_max_count(1);  // An idle connection would hold up stopping.
  server_->set_tcp_nodelay(true);
  // The library's own choice would let two servers share one port.
  server_->set_socket_options([](int socket) {
    // SO_REUSEADDR lets a fixed port be bound again while closed connections of an earlier server
    // linger, yet a second listener on it still fails.
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  // One call returns a port or -1 and the other a bool, so both kinds of failure are brought to -1
  // for the check below.
  port_ = port == 0 ? server_->bind_to_any_port(LOOPBACK) : server_->bind_to_port(LOOPBACK, port) ? port : -1;
  if (port_ < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));

  backend_ = std::make_unique<Backend>(account, ValueMap{{"$host", "http://" + host()},
                                                         {"$pictures", "http://" + host() + "/pictures"},
                                                         {"$game_port", gamePort},
                                                         {"$session_key", SESSION_KEY}});
  smallGames_ = std::make_unique<SmallGames>("http://" + host());
  serveOn(*server_, thread_);
}

WebStandIn::~WebStandIn() {
  // Lifts the faults first: a stalled worker would otherwise hold up the join for as long as 21
  // seconds.
  behave();
  server_->stop();
  thread_.join();
}

std::string WebStandIn::host() const { return fmt::format("{}:{}", LOOPBACK, port_); }

// Holds the lock from the record to the prepared reply and lets go of it only while a stall waits,
// so requests change the books one at a time.
void WebStandIn::serve(const httplib::Request& request, httplib::Response& response) {
  const WebCall call{request.path, request.params, request.body};
  std::unique_lock guard(lock_);
  calls_.push_back(call);
  if (calls_.size() > RECENT_CALLS) calls_.pop_front();
  ++callsMade_;
  // The first call of a path has turn 0. Calls of other paths in between do not shift the count,
  // so they do not change what strikes this one.
  const int turn = turns_[call.path]++;
  // Raised for every request, but one that does not stall keeps the lock until the count is
  // lowered again, so isStalling() sees only those that wait.
  ++stalled_;
  faultsChanged_.wait_for(guard, LONGEST_STALL, [&] { return faultOf(call.path, turn) != WebFault::Stall; });
  --stalled_;

  // Asked again, since the faults may have changed during the wait. If it is still Stall, the time
  // ran out, and the request ends like a refused one, without reaching the backend.
  const WebFault fault = faultOf(call.path, turn);
  if (fault != WebFault::None) ++callsStruck_;
  if (fault == WebFault::Refuse || fault == WebFault::Stall) {
    response.status = 500;
    return;
  }
  // The pages that the game's web view opens.
  if (request.method == "GET")
    if (const auto page = webPage(call.path)) return response.set_content(*page, "text/html; charset=utf-8");
  try {
    sendReply(replyTo(call, request, response), fault, chanceOf(call.path, turn), response);
  } catch (const Complaint& complaint) {
    response.status = complaint.status;
    complaints_.push_back(fmt::format("{} {}: {}", request.method, call.path, complaint.why));
  }
}

// The first source that knows the path answers: a test's own answer, a recorded hand, the small
// games, then the table of operations. Only the last of them checks the method and the cookie.
std::string WebStandIn::replyTo(const WebCall& call, const httplib::Request& request, httplib::Response& response) {
  // A reply that a test wrote is none of the books'.
  if (answers_.contains(call.path)) {
    ++callsStruck_;
    return answers_[call.path];
  }
  // A recorded hand's package is a file that anybody may fetch, or that is not there.
  if (call.path.starts_with(Backend::REPLAYS)) {
    const auto package = backend_->replayPackage(call.path);
    response.status = package ? 200 : 404;
    return package.value_or("");
  }
  try {
    if (auto file = smallGames_->serve(call)) {
      response.status = file->first;
      return file->second;
    }
  } catch (const std::invalid_argument& missing) {
    // serve catches nothing but Complaint, so the missing parameter has to be passed on as one.
    throw Complaint{400, missing.what()};
  }
  const Value& operation = operationFor(call, request.method);
  // An outdated cookie is no Complaint: the client gets an ordinary reply with code -101, and the
  // backend is not asked.
  if (!operation["public"].asBool() && request.get_header_value("Cookie") != cookieOf(cookieNumber_)) return LOGIN_LOST;

  // A path without an amendment gets an empty one here, whose code reads as 0. An amendment
  // {"code": 3} is sent alone and the backend does nothing; one without a code lets the backend
  // act and is then laid over its reply.
  const Value& amendment = amendments_[call.path];
  if (amendment["code"].asInt() != 0) return amendment.toJson();
  Value reply = backend_->perform(operation, call);
  // Keys that a test wrote over what the books did may tell the game other figures than the books hold.
  if (!amendment.asMap().empty()) ++callsStruck_;
  for (const auto& [key, value] : amendment.asMap()) reply.set(key, value);
  // A reply with a session key brings the current cookie, which is how a client gets back in after
  // expireLogin().
  if (reply.has("session_key")) response.set_header("Set-Cookie", cookieOf(cookieNumber_) + "; Path=/");
  return reply.toJson();
}

// Seeds a new generator from a text such as "1 /sign/v1 0", so a call draws the same numbers
// however often it is asked about and whichever worker serves it. serve relies on this, as it asks
// for the fault more than once.
Random WebStandIn::chanceOf(const std::string& path, int turn) const {
  return Random(std::hash<std::string>()(fmt::format("{} {} {}", mischief_.seed, path, turn)));
}

int WebStandIn::callsStruck() const {
  std::lock_guard guard(lock_);
  return callsStruck_;
}

// A fault set for the path itself goes before one set for every path, and both go before mischief.
// Setting None for a path therefore exempts it from the other two.
WebFault WebStandIn::faultOf(const std::string& path, int turn) const {
  for (const std::string& key : {path, std::string(EVERY_PATH)})
    if (const auto found = faults_.find(key); found != faults_.end()) return found->second;
  if (mischief_.faults.empty()) return WebFault::None;
  Random chance = chanceOf(path, turn);
  // With percent at 10, the draws 1 to 10 strike and 11 to 100 pass; 0 strikes no call and 100
  // strikes each.
  if (chance.between(1, 100) > mischief_.percent) return WebFault::None;
  return mischief_.faults[chance.between(0, std::ssize(mischief_.faults) - 1)];
}

// This and the calls below take the lock because the workers use the same backend and small games
// while they hold it.
void WebStandIn::offerFirstCharge() {
  std::lock_guard guard(lock_);
  backend_->setFirstChargeStatus(1);
}

void WebStandIn::useRealCalendar() {
  std::lock_guard guard(lock_);
  backend_->useRealCalendar();
}

void WebStandIn::passTime(double seconds) {
  std::lock_guard guard(lock_);
  backend_->passTime(seconds);
}

std::map<std::string, int> WebStandIn::mailDaysLeft() const {
  std::lock_guard guard(lock_);
  return backend_->mailDaysLeft();
}

void WebStandIn::openNewAccount() {
  std::lock_guard guard(lock_);
  backend_->openNewAccount();
}

void WebStandIn::offerWelcomeGifts() {
  std::lock_guard guard(lock_);
  backend_->offerWelcomeGifts();
}

void WebStandIn::offerUploadingReplay() {
  std::lock_guard guard(lock_);
  backend_->offerUploadingReplay();
}

void WebStandIn::offerDailyReliefs(int count) {
  std::lock_guard guard(lock_);
  backend_->offerDailyReliefs(count);
}

void WebStandIn::setSmallGameVersion(int version) {
  std::lock_guard guard(lock_);
  smallGames_->setVersion(version);
}

void WebStandIn::spoilSmallGames(SmallGameFault fault) {
  std::lock_guard guard(lock_);
  smallGames_->spoil(fault);
}

// Replaces the path's earlier amendment as a whole; the keys of the two are not merged.
void WebStandIn::amend(const std::string& path, Value keys) {
  std::lock_guard guard(lock_);
  amendments_[path] = std::move(keys);
}

void WebStandIn::answer(const std::string& path, std::string body) {
  std::lock_guard guard(lock_);
  answers_[path] = std::move(body);
}

void WebStandIn::misbehave(WebFault fault, const std::string& path) {
  std::lock_guard guard(lock_);
  faults_[path] = fault;
  // Wakes the stalled requests so that they ask for their fault again; without it they would sleep
  // until their time runs out.
  faultsChanged_.notify_all();
}

void WebStandIn::misbehave(WebMischief mischief) {
  std::lock_guard guard(lock_);
  mischief_ = std::move(mischief);
  faultsChanged_.notify_all();
}

// The recorded calls, the counts, the complaints and the cookie stay as they are.
void WebStandIn::behave() {
  std::lock_guard guard(lock_);
  faults_.clear();
  mischief_ = {};
  amendments_.clear();
  answers_.clear();
  faultsChanged_.notify_all();
}

// A client that holds "session=0" is told that its login is lost until a new login hands it
// "session=1".
void WebStandIn::expireLogin() {
  std::lock_guard guard(lock_);
  ++cookieNumber_;
}

// Returns copies, so the caller can read them without the lock while new calls come in.
std::vector<WebCall> WebStandIn::calls(const std::string& path) const {
  std::lock_guard guard(lock_);
  std::vector<WebCall> found;
  std::ranges::copy_if(calls_, std::back_inserter(found),
                       [&](const WebCall& call) { return path == EVERY_PATH || call.path == path; });
  return found;
}

int WebStandIn::callsMade(const std::string& path) const {
  std::lock_guard guard(lock_);
  if (path == EVERY_PATH) return callsMade_;
  const auto found = turns_.find(path);
  return found == turns_.end() ? 0 : found->second;
}

std::vector<std::string> WebStandIn::complaints() const {
  std::lock_guard guard(lock_);
  return complaints_;
}

bool WebStandIn::isStalling() const {
  std::lock_guard guard(lock_);
  return stalled_ > 0;
}

}  // namespace support
