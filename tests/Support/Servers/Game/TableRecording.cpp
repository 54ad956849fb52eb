// The table's recording of each hand, as a recording server keeps it: what all four seats were told, each frame
// with the seconds since the hand began.
#include <fmt/format.h>

#include <functional>
#include <string>

#include "Models/Replay/ReplayPackage.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Platform/Engine/Base/Clock.h"
#include "Records/HandResult.h"
#include "Records/PropIds.h"
#include "Support/ReplayPackages.h"
#include "Support/Servers/Game/BotTable.h"

namespace support {

// Does nothing while no hand is being recorded, so callers need not check first. The cast drops
// fractions: a frame 2.7 seconds into the hand is stamped 2.
void BotTable::record(MsgId id, const google::protobuf::MessageLite& message) {
  if (!recording_) return;
  const int seconds = static_cast<int>(clock_ - recording_->handBegan);
  recording_->frames.push_back(frameOf(id, message, seconds));
}

void BotTable::tell(MsgId id, const google::protobuf::MessageLite& message) {
  send_(id, message);
  record(id, message);
}

// Messages for the other seats go into the recording alone, which is how it comes to hold what all
// four seats were told.
void BotTable::tellSeat(int seat, MsgId id, const google::protobuf::MessageLite& message) {
  isPlayerAt(seat) ? tell(id, message) : record(id, message);
}

// The notice comes in without the cards, and each viewer's copy gets them only if the viewer is
// the seat itself or its partner. The player is sent one copy while the recording takes one for
// each seat, so this can't go through tell, which would record the player's copy a second time.
void BotTable::tellRiver(NTFMain5River& notice, int seat, const CardIds& cards) {
  const auto copyFor = [&](int viewer) {
    NTFMain5River copy = notice;
    if (viewer == seat || viewer == partnerSeat(seat))
      for (const int card : cards) copy.add_rivercards(card);
    return copy;
  };
  send_(MsgId::NTFMain5River, copyFor(options_.playerSeat));
  for (int viewer = 0; viewer < SEAT_COUNT; ++viewer) record(MsgId::NTFMain5River, copyFor(viewer));
}

void BotTable::keepRecording(const ZZGAMERESULT& result) {
  if (!recording_) return;
  const int bankTeam = teamOf(hand_.banker);
  const std::time_t now = engine::clock().seconds();
  // The grade is signed from the banker's side: if the banker lost and the others rise by 2, it is
  // -2.
  Recording kept{.playedAt = now,
                 .roomId = room_.roomId,
                 .tableId = tableId_,
                 .handNumber = ++handsRecorded_,
                 .bankerSeat = hand_.banker,
                 .bankerFace = hand_.faces[bankTeam],
                 .freeFace = hand_.faces[1 - bankTeam],
                 .bankerGrade = result.bankerLost == 1 ? -result.otherUpgrade : result.bankerUpgrade};
  // The third hand recorded at table 601 gets an id such as 601_3_1700000000.
  kept.playbackid = fmt::format("{}_{}_{}", kept.tableId, kept.handNumber, now);

  // The frames are moved out, so recording_ can't supply them again after this.
  ZZPLAYBACKPACKAGE replay{.playbackid = kept.playbackid, .frames = std::move(recording_->frames)};
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    const ZZGAMERESULTITEM& line = result.items.at(seat);
    // A tournament sets settles on its tables, so its presence marks a tournament hand.
    RecordedPlayer player{.id = userAt(seat),
                          .seat = seat,
                          .scoreChange = practises() ? 0 : static_cast<int>(line.scoreChange),
                          // A tournament's hands move no beans.
                          .moneyChange = settles ? 0 : static_cast<int>(line.moneyPlayChange)};
    // The bots use no props; the player's timed ones ran through the hand.
    if (isPlayerAt(seat)) {
      for (const HeldProp& prop : account_.player().bag) {
        const bool timed = prop.id == PropId::DoubleScore || prop.id == PropId::Amulet;
        if (timed && prop.seconds > 0 && !prop.paused) player.props.push_back(prop.id);
      }
    }
    // Must come before player is moved into kept.players below.
    replay.users.push_back({.seatid = seat,
                            .userid = player.id,
                            .moneychg = player.moneyChange,
                            .scorechg = player.scoreChange,
                            .propid = player.props});
    kept.players.push_back(std::move(player));
  }
  PlayBackPackage package = packageOf(replay);
  PlayBackAbstract& abstract = *package.mutable_abs();
  abstract.set_playtime(static_cast<std::int32_t>(now));
  abstract.set_currcnt(kept.handNumber);
  abstract.set_tableid(kept.tableId);
  abstract.set_bankerface(kept.bankerFace);
  abstract.set_freeface(kept.freeFace);
  abstract.set_bankerseat(kept.bankerSeat);
  abstract.set_bankergrade(kept.bankerGrade);

  // The limit applies to the bytes before deflating, as playRecordedHand inflates with the same
  // bound.
  const std::string bytes = package.SerializeAsString();
  if (bytes.size() > MAX_REPLAY_PACKAGE_BYTES)
    throw std::logic_error(fmt::format("the recording of hand {} at table {} takes {} bytes, more than a package may",
                                       kept.handNumber, kept.tableId, bytes.size()));
  kept.package = deflated(bytes);
  account_.recordings.add(std::move(kept));
}

// Plays one whole hand with nobody watching and returns its recording under the given id, or
// nothing if no hand was recorded.
std::optional<Recording> playRecordedHand(const RoomRules& room, int tableId, const Person& player,
                                          const std::string& playbackid) {
  // Bounds a hand many times over: a hand that gets no further is no recording.
  constexpr float STEP = 0.5f, LONGEST = 4 * 3600;
  // The hand is played on a copy of the player, so its beans and recordings stay out of the real
  // account.
  Account scratch;
  scratch.change([&](Person& seated) { seated = player; });
  // The seed comes from the id, so within one run of the program the same id gives the same
  // shuffles.
  TableOptions options{.seed = std::hash<std::string>{}(playbackid)};
  TableLog log;
  // The send callback drops everything: the frames matter only to the recording. The table counts
  // finished hands in log, which ends the loop below.
  BotTable table(room, tableId, options, log, scratch, [](MsgId, const google::protobuf::MessageLite&) {});
  // Before the hand, so that its recording shows no trusteeship.
  table.trusteeship(true);
  table.startWithPlayer();
  // This is the table's own time, not real waiting: at most 28800 steps of half a second.
  for (float played = 0; log.handsFinished == 0 && played < LONGEST; played += STEP) table.advance(STEP);
  std::vector<Recording> kept = scratch.recordings.newestFirst();
  if (kept.empty()) return std::nullopt;
  Recording recording = std::move(kept.front());
  PlayBackPackage package;
  // The id also sits inside the deflated package, so it is unpacked, renamed and packed again to
  // match the Recording's own.
  const auto bytes = inflated(recording.package, MAX_REPLAY_PACKAGE_BYTES);
  if (!bytes || !package.ParseFromString(*bytes)) return std::nullopt;
  package.set_playbackid(playbackid);
  recording.package = deflated(package.SerializeAsString());
  recording.playbackid = playbackid;
  return recording;
}

}  // namespace support
