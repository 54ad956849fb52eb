#include "Models/Replay/ReplayPackage.h"

#include <algorithm>
#include <ranges>

#include "Models/Protocol/PlayBack.pb.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"

namespace {

ZZVIDEOUSER toUser(const PlayBackAbstractItem& item) {
  return {.seatid = item.seatid(),
          .userid = static_cast<std::uint64_t>(item.userid()),
          .moneychg = item.moneychg(),
          .scorechg = item.scorechg(),
          .propid = {item.props().begin(), item.props().end()}};
}

/// The step of the five-trump river that a frame shows; nothing unless it is a river frame with cards.
std::optional<int> riverStep(const ZZPLAYFRAME& frame) {
  NTFMain5River river;
  if (frame.msgtype != MsgId::NTFMain5River || !river.ParseFromString(frame.msgcontent) || river.rivercards().empty())
    return std::nullopt;
  return river.type();
}

// The recording holds a river message once for each of the four seats, with cards only for those who may see them.
bool isWorthPlaying(const ZZPLAYFRAME& frame, const std::vector<ZZPLAYFRAME>& before) {
  constexpr int OTHER_SEATS = 3;
  if (frame.msgtype != MsgId::NTFMain5River) return true;
  std::optional<int> step = riverStep(frame);
  return step && std::ranges::none_of(before | std::views::reverse | std::views::take(OTHER_SEATS),
                                      [&](const ZZPLAYFRAME& earlier) { return riverStep(earlier) == step; });
}

}  // namespace

std::optional<ZZPLAYBACKPACKAGE> parsePlayBackPackage(std::string_view bytes) {
  PlayBackPackage message;
  if (bytes.size() > MAX_REPLAY_PACKAGE_BYTES || !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
    return std::nullopt;

  ZZPLAYBACKPACKAGE package{.playbackid = message.playbackid()};
  for (const PlayBackAbstractItem& item : message.abs().item_list()) package.users.push_back(toUser(item));
  for (const PlayFrame& recorded : message.dat().frame_list()) {
    ZZPLAYFRAME frame{recorded.timebase(), static_cast<MsgId>(recorded.msgtype()), recorded.msgcontent()};
    frame.play = isWorthPlaying(frame, package.frames);
    package.frames.push_back(std::move(frame));
  }
  if (package.users.empty() || package.frames.empty()) return std::nullopt;
  return package;
}
