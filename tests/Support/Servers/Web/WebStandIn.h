// Stands in for the web server, on 127.0.0.1. It refuses an unknown path (404), a wrong method (405), a missing
// parameter (400) and a request without the login's cookie (code -101).
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "Platform/Engine/Base/Random.h"
#include "Platform/Engine/Base/Value.h"
#include "Support/Servers/People.h"
#include "Support/Servers/Web/SmallGames.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace support {

/// Unless it refuses or stalls, the server does what was asked and only its reply comes to harm.
enum class WebFault {
  None,
  Refuse,   ///< status 500
  Stall,    ///< no answer until the fault is lifted or the client has given up
  Cut,      ///< the connection ends in the middle of the body
  Garble,   ///< a page that is no JSON
  Empty,    ///< status 200 and no body
  Mutate,   ///< valid JSON with unfit values in it
  Swell,    ///< valid JSON with every text very long and every list huge
  Bomb,     ///< a gzip body of zeros, 4 MB on the wire and 4 GB unpacked, its length unannounced
  Flood,    ///< valid JSON with every list of entries holding tens of thousands of copies of them, texts as they were
  Extreme,  ///< valid JSON with values of their own kind at their extremes: numbers, dates, addresses and counts in
            ///< texts
};

/// Faults that strike by chance. Which call of a path is struck, and how, depends on the seed alone.
struct WebMischief {
  std::vector<WebFault> faults;
  /// Of the requests.
  int percent = 10;
  std::uint64_t seed = 1;
};

struct WebCall {
  std::string path;
  std::multimap<std::string, std::string> parameters;
  /// What came as it was, such as an uploaded picture.
  std::string body;

  /// Empty when it is absent.
  std::string operator[](const std::string& name) const;
};

/// Any thread may use it.
class WebStandIn {
 public:
  static constexpr char EVERY_PATH[] = "";
  /// The one SMS or e-mail code that it accepts.
  static constexpr char VERIFY_CODE[] = "246810";
  /// What a verification of a phone hands out for the commit that follows.
  static constexpr char AUTH_CODE[] = "auth-code";

  /// Its logins send the client to `gamePort`. Port 0 is any free one.
  WebStandIn(Account& account, int gamePort, int port = 0);
  ~WebStandIn();

  /// "127.0.0.1:port", without a scheme.
  std::string host() const;

  /// From now on these keys take the place of the reply's own: `amend("/sign/v1", {{"code", 3}})`.
  /// An amended "code" other than 0 also leaves the account as it is.
  void amend(const std::string& path, engine::Value keys);
  /// From now on the path, known or not, answers with exactly these bytes.
  void answer(const std::string& path, std::string body);
  void misbehave(WebFault fault, const std::string& path = EVERY_PATH);
  void misbehave(WebMischief mischief);
  /// Forgets all amendments, answers and faults.
  void behave();
  /// The cookie stops counting, as after a long absence.
  void expireLogin();

  // The store's state.
  /// The first-charge offer stands until the first purchase is delivered; without this the player has none.
  void offerFirstCharge();
  /// The account is new, and has signed in on no day yet.
  void openNewAccount();
  /// The account has a series of welcome gifts, the first one due; without this it has none.
  void offerWelcomeGifts();
  /// The replays begin with a hand at the novice table that is still on its way, and is ready a while after the list
  /// first gave it out; without this the replays are the hands played at the game server's tables.
  void offerUploadingReplay();
  /// The account has so many reliefs each day; without this it has those that the account is given.
  void offerDailyReliefs(int count);
  /// For a game on the real clock: the membership's dates count from today.
  void useRealCalendar();
  /// The game's time passes: what takes the server a while, such as a recording's upload, follows it.
  void passTime(double seconds);

  /// Of each mail in the box, by its id, the whole days left before it is deleted; nothing before the box was first
  /// listed.
  std::map<std::string, int> mailDaysLeft() const;

  // The script games under "/smallgame/".
  /// 1 or 2: the version that their servers call current.
  void setSmallGameVersion(int version);
  void spoilSmallGames(SmallGameFault fault);

  /// The latest calls, oldest first: it keeps the last `RECENT_CALLS` of them, so that an evening's play stays small.
  std::vector<WebCall> calls(const std::string& path = EVERY_PATH) const;
  static constexpr std::size_t RECENT_CALLS = 1000;
  /// All calls of the path since the start, or of every path, however many were forgotten.
  int callsMade(const std::string& path = EVERY_PATH) const;
  /// A line for each request that got a 400, 404 or 405.
  std::vector<std::string> complaints() const;
  bool isStalling() const;
  /// The calls that a fault struck, of whatever kind, and those answered with a reply that a test wrote: what their
  /// replies said may not have reached the game, or not be what the books hold.
  int callsStruck() const;

 private:
  void serve(const httplib::Request& request, httplib::Response& response);
  std::string replyTo(const WebCall& call, const httplib::Request& request, httplib::Response& response);
  /// `turn` counts the earlier calls of the path.
  engine::Random chanceOf(const std::string& path, int turn) const;
  WebFault faultOf(const std::string& path, int turn) const;

  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::unique_ptr<class Backend> backend_;
  std::unique_ptr<SmallGames> smallGames_;
  mutable std::mutex lock_;
  std::condition_variable faultsChanged_;
  std::map<std::string, WebFault> faults_;
  WebMischief mischief_;
  std::map<std::string, int> turns_;
  std::map<std::string, engine::Value> amendments_;
  std::map<std::string, std::string> answers_;
  std::deque<WebCall> calls_;
  int callsMade_ = 0;
  int callsStruck_ = 0;
  std::vector<std::string> complaints_;
  int cookieNumber_ = 0;
  int stalled_ = 0;
  std::thread thread_;
};

}  // namespace support
