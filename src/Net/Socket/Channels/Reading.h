// What every channel needs to read a message: its users, their seats, its lists and nested messages.
#pragma once

#include <algorithm>

#include "Models/AppModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/Protocol/Meanings.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/WireRanges.h"

inline std::uint64_t myUserId() { return models().getUserModel()->getMyUserId(); }

inline bool isMe(std::uint64_t userId) { return userId == myUserId(); }

/// The server writes nobody as 0 or -1.
inline std::uint64_t userOrNobody(std::int64_t userId) { return std::max<std::int64_t>(userId, 0); }

/// NO_SEAT for nobody, and for a user who is not seated.
inline int realSeatOf(std::int64_t userId) { return models().getTableModel()->getUserRealSeat(userOrNobody(userId)); }

inline std::vector<int> listOf(const google::protobuf::RepeatedField<int>& field) {
  return {field.begin(), field.end()};
}

/// The message that a bytes field holds, its numbers read within what they mean; nothing when the bytes are not
/// valid wire format.
template <class Message>
std::optional<Message> nested(const std::string& bytes) {
  Message message;
  if (message.ParsePartialFromString(bytes)) {
    readWithinMeanings(message);
    return message;
  }
  engine::log("nested >>> malformed {}", message.GetTypeName());
  return std::nullopt;
}
