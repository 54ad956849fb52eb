/*
 * Builds replay packages as bytes: the rows are copied into a protobuf message, which is
 * serialised and then compressed, so a reader has to inflate first and parse second. A frame's own
 * message is serialised before that and travels inside as opaque bytes. The functions share no
 * state.
 */
#include "Support/ReplayPackages.h"

#include <google/protobuf/message_lite.h>
#include <zlib.h>

namespace support {

std::string deflated(std::string_view bytes) {
  // compressBound gives the worst case, so the buffer cannot be too small. compress takes the
  // length as the room there is and leaves the real size in it.
  uLongf length = compressBound(bytes.size());
  std::string stream(length, '\0');
  compress(reinterpret_cast<Bytef*>(stream.data()), &length, reinterpret_cast<const Bytef*>(bytes.data()),
           bytes.size());
  stream.resize(length);
  return stream;
}

std::optional<std::string> inflated(std::string_view stream, std::size_t most) {
  // One byte more than allowed tells a stream that fits from one that is cut off at the limit.
  std::string bytes(most + 1, '\0');
  uLongf length = bytes.size();
  // With `most` at 10 the buffer has 11 bytes: 11 bytes of content inflate with Z_OK and fail on
  // the length, 12 fail with Z_BUF_ERROR.
  if (uncompress(reinterpret_cast<Bytef*>(bytes.data()), &length, reinterpret_cast<const Bytef*>(stream.data()),
                 stream.size()) != Z_OK ||
      length > most)
    return std::nullopt;
  bytes.resize(length);
  return bytes;
}

ZZPLAYFRAME frameOf(MsgId id, const google::protobuf::MessageLite& message, int seconds) {
  return {.timebase = seconds, .msgtype = id, .msgcontent = message.SerializeAsString()};
}

PlayBackPackage packageOf(const ZZPLAYBACKPACKAGE& replay) {
  PlayBackPackage package;
  package.set_playbackid(replay.playbackid);
  for (const ZZVIDEOUSER& user : replay.users) {
    // mutable_abs creates the part at its first use, so a replay without users has none.
    PlayBackAbstractItem* item = package.mutable_abs()->add_item_list();
    item->set_userid(static_cast<std::int64_t>(user.userid));
    item->set_seatid(user.seatid);
    item->set_scorechg(user.scorechg);
    item->set_moneychg(user.moneychg);
    for (const int prop : user.propid) item->add_props(prop);
  }
  for (const ZZPLAYFRAME& frame : replay.frames) {
    PlayFrame* recorded = package.mutable_dat()->add_frame_list();
    recorded->set_timebase(frame.timebase);
    recorded->set_msgtype(static_cast<std::int32_t>(frame.msgtype));
    recorded->set_msgcontent(frame.msgcontent);
  }
  return package;
}

std::string writePlayBackPackage(const ZZPLAYBACKPACKAGE& replay) {
  return deflated(packageOf(replay).SerializeAsString());
}

}  // namespace support
