// The server side of the stand-ins' script game: a turned card wins a prize, which is credited, and the answer
// carries the new balances behind a mark with zero bytes, so that a test sees the payload arrive whole.
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Support/Servers/Game/GameStandIn.h"

namespace support {
namespace {

constexpr int TURN = 1, PRIZE = 2;
constexpr char MARK[] = "\0flip\0";

void varint(std::string& out, std::uint64_t value) {
  do {
    const auto low = static_cast<char>(value & 0x7F);
    value >>= 7;
    out += value ? static_cast<char>(low | 0x80) : low;
  } while (value);
}

void numberField(std::string& out, int field, std::uint64_t value) {
  varint(out, static_cast<std::uint64_t>(field) << 3);
  varint(out, value);
}

}  // namespace

void GameStandIn::onAttachedMsg(const Frame& frame) {
  AttachedMsg asked;
  if (!asked.ParseFromString(frame.body) || asked.msgid() != TURN) return;
  std::int64_t beans = 0, coins = 0;
  account_.change(cause::SIDE_GAME, [&](Person& player) {
    player.beans += ATTACHED_PRIZE;
    beans = player.beans;
    coins = player.coins;
  });
  std::string payload;
  const std::string_view mark(MARK, sizeof MARK - 1);
  varint(payload, 1 << 3 | 2);
  varint(payload, mark.size());
  payload += mark;
  numberField(payload, 2, ATTACHED_PRIZE);
  numberField(payload, 3, static_cast<std::uint64_t>(beans));
  numberField(payload, 4, static_cast<std::uint64_t>(coins));
  // The card turned, a different one each time: its suit times 13 and its face.
  numberField(payload, 5, static_cast<std::uint64_t>((attachedTurns_++ * 23 + 12) % 52));
  AttachedMsg answer;
  answer.set_msgid(PRIZE);
  answer.set_msg(payload);
  answer.set_gameid(asked.gameid());
  send(MsgId::AttachedMsg, answer);
}

}  // namespace support
