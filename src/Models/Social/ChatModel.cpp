/*
 * Records spoken phrases, dropping the oldest past LINES_KEPT, and measures the player's pause
 * from the time that updateChatTime() stores.
 */
#include "Models/Social/ChatModel.h"

#include "Models/AppModel.h"
#include "Models/Lookup.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Log.h"

namespace {
constexpr std::size_t LINES_KEPT = 20;
constexpr int PAUSE_SECONDS = 5;
}  // namespace

void ChatModel::reset() {
  engine::log("ChatModel::reset");
  lines_.clear();
  nicknames_.clear();
  chatTime_ = 0;
}

void ChatModel::chat(std::uint64_t userId, std::string text) {
  nicknames_[userId] = models().getUserModel()->getUserInfo(userId).nick;
  lines_.push_back({userId, std::move(text)});
  if (lines_.size() > LINES_KEPT) lines_.erase(lines_.begin());
}

std::string ChatModel::getNickname(std::uint64_t userId) const {
  std::string nick = valueOrEmpty(nicknames_, userId);
  // A user who hasn't spoken since the reset, or whose nick is empty, is shown by id.
  return nick.empty() ? std::to_string(userId) : nick;
}

void ChatModel::updateChatTime() { chatTime_ = engine::clock().seconds(); }

// Exactly 5 seconds is still too soon; after a reset, the stored 0 lets the player speak at once.
bool ChatModel::isChatEnabled() const { return engine::clock().seconds() - chatTime_ > PAUSE_SECONDS; }
