// The phrases last spoken at the table, and the pause that the player must keep between two.
#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "Core/Model.h"

struct CHATITEM {
  std::uint64_t userId = 0;
  std::string text;
};

/// The expression tabs of the chat window.
namespace ChatTab {
inline constexpr int None = -65535;
inline constexpr int Expressions = 2;
inline constexpr int VipExpressions = 3;
}  // namespace ChatTab

class ChatModel : public Model {
 public:
  ChatModel() : Model("ChatModel") {}
  /// For a new table.
  void reset() override;

  void chat(std::uint64_t userId, std::string text);
  /// Oldest first.
  std::vector<CHATITEM> getChatInfo() const { return lines_; }
  /// As it was at the user's last line, so that it outlasts the user's stay.
  std::string getNickname(std::uint64_t userId) const;

  void updateChatTime();
  bool isChatEnabled() const;

  bool getInTable() const { return inTable_; }
  void setInTable(bool value) { inTable_ = value; }
  int getCurExpType() const { return curExpType_; }
  void setCurExpType(int value) { curExpType_ = value; }

 private:
  std::vector<CHATITEM> lines_;
  std::map<std::uint64_t, std::string> nicknames_;
  std::time_t chatTime_ = 0;
  bool inTable_ = true;
  int curExpType_ = ChatTab::None;
};
