/*
 * Joins the real models and socket link to a scripted peer, and turns what the client does into
 * strings a test can compare. Observers and a recording hand flow fill the trace and the log
 * lines. The peer sends bytes, until() steps the scheduler so that the client handles them, and a
 * growing count of some log line shows that it has. tell() needs a connection, so logIn() or
 * admit() comes first.
 */
#include "Support/GameServerTest.h"

#include <chrono>
#include <thread>

#include "Platform/Engine/Base/Log.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Seats.h"
#include "Support/RecordingFlow.h"

namespace {

template <class T>
const T* dataOf(const engine::Payload& payload) {
  // The type must match exactly: a payload without data or of another type gives null, so
  // describe() can try one type after another.
  return payload.data && *payload.type == typeid(T) ? static_cast<const T*>(payload.data) : nullptr;
}

std::string describe(std::string_view event, const engine::Payload& payload) {
  if (auto* tip = dataOf<CommonTipInfo>(payload)) return "toast " + tip->text;
  if (auto* number = dataOf<int>(payload)) return fmt::format("{} {}", event, *number);
  if (auto* seat = dataOf<ViewSeat>(payload)) return fmt::format("{} {}", event, *seat);
  if (auto* flag = dataOf<bool>(payload)) return fmt::format("{} {}", event, *flag);
  if (auto* text = dataOf<std::string>(payload)) return fmt::format("{} {}", event, *text);
  if (auto* value = dataOf<Value>(payload)) return fmt::format("{} {}", event, value->toJson());
  if (payload.write) return fmt::format("{} {}", event, payload.write(payload.data).toJson());
  return std::string(event);
}

}  // namespace

GameServerTest::GameServerTest() {
  models().initialize();
  link.emplace();
  users().setMyUserId(ME);
  remote().setOnline(true);
  remote().setGameSession(SESSION);
  remote().setConnectInfo({"127.0.0.1", peer.port()});
  rooms().setListRoomInfo({{.roomid = CLASSIC_ROOM, .roomtype = 1, .playtype = 1},
                           {.roomid = FRYING_ROOM, .roomtype = 1, .playtype = 2, .dynamic_score = true},
                           {.roomid = ONE_DECK_ROOM, .roomtype = 1, .playtype = 3}});
  rooms().setCurrentRoomId(CLASSIC_ROOM);
  // Watching starts last, so that events and log lines of the set-up above stay out of the trace
  // and the counts.
  watch();
}

GameServerTest::~GameServerTest() {
  // The link goes while the log is still observed, so lines it writes on its way down count in the
  // check below.
  link.reset();
  engine::events().setObserver(nullptr);
  engine::observeLog(nullptr);
  EXPECT_EQ(logged(SESSION), 0) << "the session key must never be logged";
}

void GameServerTest::watch() {
  engine::observeLog([this](std::string_view line) {
    std::lock_guard guard(logLock_);
    log_.emplace_back(line);
  });
  engine::events().setObserver([this](std::string_view event, const engine::Payload& payload) {
    if (event == NTF_WAITING.name) return void(waiting = *dataOf<bool>(payload));
    const bool fromModel = event == "NTF_SEAT_CHANGE" || event == "NTF_INFO_UPDATE";
    if (!fromModel) trace_.push_back(describe(event, payload));
  });
  online().setHandFlowFactory([this](PLAYTYPE) {
    return create<RecordingFlow>([this](const std::string& call) {
      trace_.push_back(call);
      if (onFlowCall) onFlowCall(call);
    });
  });
}

void GameServerTest::until(const std::function<bool()>& condition, std::chrono::seconds patience) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + patience;
  while (!condition()) {
    if (steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
    engine::scheduler().step(0);
    std::this_thread::sleep_for(50us);
  }
}

void GameServerTest::accept() {
  until([&] { return peer.accept(); });
}

std::string GameServerTest::nextFrame() {
  until([&] { return peer.received().size() >= 12; });
  // The body's length is in bytes 4 and 5, low byte first: 2c 01 gives 44 + 256 = 300, so 312 with
  // the header. The casts keep bytes from 80 up from counting as negative.
  const std::size_t size = 12 + std::uint8_t(peer.received()[4]) + 256 * std::uint8_t(peer.received()[5]);
  until([&] { return peer.received().size() >= size; });
  return peer.take(size);
}

void GameServerTest::admit(int result) {
  accept();
  EXPECT_EQ(nextFrame().substr(0, 4), hex("01 00 01 00"));
  // Counted before the answer goes out: if an earlier login left one line, the wait needs a
  // second.
  const int answers = logged("OnACKUserLogin");
  peer.send(frame(0x02010001, field(1, result)));
  until([&] { return logged("OnACKUserLogin") > answers; });
}

void GameServerTest::logIn() {
  peer.listen();
  connection().DoConnect();
  admit();
  // Drops the trace of the login, so that the next tell() does not return it.
  happened();
}

// Messages are handled in order, so a notice that is only logged can mark the end.
GameServerTest::Trace GameServerTest::tell(const std::string& bytes) {
  const int marks = logged("OnNTFActivityInfo");
  peer.send(bytes + frame(0x040101ff));
  until([&] { return logged("OnNTFActivityInfo") > marks; });
  return happened();
}

int GameServerTest::logged(std::string_view text) {
  std::lock_guard guard(logLock_);
  return std::ranges::count_if(log_, [text](const std::string& line) { return line.find(text) != line.npos; });
}
