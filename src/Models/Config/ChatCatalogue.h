// All that players can say at a table: spoken phrases, expressions and members' expressions.
// One range of message ids tells the three apart.
#pragma once

#include <string>

namespace config {

enum class CHAT_TXT_TYPE { Joy = 0, Urge = 1, Lord = 2, Rival = 3, Depressed = 4 };

inline constexpr int CHAT_PHRASES = 38;
inline constexpr int FIRST_CHAT_EXP = 3001;
inline constexpr int CHAT_EXPS = 20;
inline constexpr int FIRST_CHAT_VIP_EXP = 4001;
inline constexpr int CHAT_VIP_EXPS = 16;

bool isValidChatText(int index);
std::string getChatText(int index);
std::string getChatTextVoice(int index);
/// A random phrase of the mood.
int getChatMsgId(CHAT_TXT_TYPE type);

bool isValidChatExp(int id);
int getChatExpFrames(int id);
bool isValidChatVipExp(int id);
int getChatVipExpFrames(int id);
/// The sound of a members' expression.
std::string getVipExp(int id);
/// The picture of an expression of either kind; frames count from 0.
std::string getChatExpFrameFile(int id, int frame);

}  // namespace config
