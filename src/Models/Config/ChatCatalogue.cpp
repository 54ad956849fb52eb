/*
 * Holds the ready-made chat phrases and the frame counts of the animated expressions, and builds
 * the paths of their sounds and pictures. A phrase is known by its index in one flat list, which
 * the moods divide into ranges; text, voice file and random choice all rest on that index. The
 * checks for valid ids guard the table lookups, so an unknown id gives an empty string or 0.
 */
#include "Models/Config/ChatCatalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "Platform/Engine/Base/Random.h"

namespace config {
namespace {

// The position is the phrase's id. Inserting a phrase shifts all later ones, so the ranges of the
// moods and the numbers of the voice files must follow.
constexpr std::array<const char*, CHAT_PHRASES> PHRASES = {
    // Joy
    "把分乖乖交出来吧",
    "好容易大一把，不出白不出",
    "手气好，挡也挡不住",
    "预料之中，哈哈，我杀",
    "来得正是时候",
    "嘿嘿，正中下怀",
    "人逢喜事精神爽",
    "甩牌也是一门学问",
    "要的就是这种效果",
    "兄台，来点分呗",
    // Urge
    "还有啥可研究的，快点出牌",
    "这么好的牌还不痛快点出",
    "出牌呀，好牌都留着孵蛋呀",
    "好牌不出，更待何时",
    // Lord
    "这把我做主",
    "亮主没意见吧",
    "亮一个大家先玩着",
    "反牌的感觉真好",
    "为了对家，也得反",
    "豁出去了，反",
    "想反就反，为所欲为",
    // Rival
    "管上管上，要不咱们就没活路了",
    "你出牌可真有水平啊",
    "你真是聪明绝顶，料事如神啊",
    "合作愉快，再接再厉",
    "天底下，没有比你更好的对家了",
    "和你一伙儿真的很爽",
    // Depressed
    "唉，这把只能靠你了",
    "如果上天再给我一次机会的话，我绝不那样出牌",
    "人在江湖飘，哪能不挨刀",
    "完了完了，撞在枪口上了",
    "哎呀呀，出错牌了，对家，俺对不住你",
    "这年头，得分比赚钱还难",
    "铁公鸡呀，一分都不给",
    "什么烂牌，有没有搞错",
    "出来混，总是要还的",
    "我是菜鸟，请多关照",
    "对家，我们俩一起去跳黄河吧",
};

// A range of phrase indices, with both ends included.
struct Mood {
  CHAT_TXT_TYPE type;
  const char* voiceFolder;
  int first;
  int last;
};

// The ranges join without gap or overlap: 10, 4, 7, 6 and 11 phrases make indices 0 to 37.
constexpr std::array<Mood, 5> MOODS = {{
    {CHAT_TXT_TYPE::Joy, "joy", 0, 9},
    {CHAT_TXT_TYPE::Urge, "urge", 10, 13},
    {CHAT_TXT_TYPE::Lord, "lord", 14, 20},
    {CHAT_TXT_TYPE::Rival, "rival", 21, 26},
    {CHAT_TXT_TYPE::Depressed, "depressed", 27, 37},
}};

// Indexed by the id less the first id of its kind, here and in the next table.
constexpr std::array<int, CHAT_EXPS> EXP_FRAMES = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 6, 5, 3};
constexpr std::array<int, CHAT_VIP_EXPS> VIP_EXP_FRAMES = {8, 5, 5, 5, 5, 5, 7, 5, 6, 5, 9, 6, 6, 6, 6, 6};
constexpr int FIRST_FRAME_NUMBER = 10001;

}  // namespace

bool isValidChatText(int index) { return index >= 0 && index < CHAT_PHRASES; }

std::string getChatText(int index) { return isValidChatText(index) ? PHRASES[index] : ""; }

// Voice files count from 1 within each mood: index 15 is the second Lord phrase and gives
// music/chat/girl/lord/lord_2.mp3. An index outside the ranges gives an empty path.
std::string getChatTextVoice(int index) {
  for (const Mood& mood : MOODS) {
    if (index >= mood.first && index <= mood.last)
      return fmt::format("music/chat/girl/{0}/{0}_{1}.mp3", mood.voiceFolder, index - mood.first + 1);
  }
  return "";
}

// Picks a random phrase of the mood and returns its index, not its text. An unknown type gives 0,
// which is also the first Joy phrase, so a caller cannot tell the two apart.
int getChatMsgId(CHAT_TXT_TYPE type) {
  auto mood = std::ranges::find(MOODS, type, &Mood::type);
  return mood == MOODS.end() ? 0 : engine::random().between(mood->first, mood->last);
}

bool isValidChatExp(int id) { return id >= FIRST_CHAT_EXP && id < FIRST_CHAT_EXP + CHAT_EXPS; }

int getChatExpFrames(int id) { return isValidChatExp(id) ? EXP_FRAMES[id - FIRST_CHAT_EXP] : 0; }

bool isValidChatVipExp(int id) { return id >= FIRST_CHAT_VIP_EXP && id < FIRST_CHAT_VIP_EXP + CHAT_VIP_EXPS; }

int getChatVipExpFrames(int id) { return isValidChatVipExp(id) ? VIP_EXP_FRAMES[id - FIRST_CHAT_VIP_EXP] : 0; }

std::string getVipExp(int id) { return isValidChatVipExp(id) ? fmt::format("music/chat/vipexp/{}.mp3", id) : ""; }

// Frames count from 0, so frame 2 is 10003.png. Neither the id nor the frame is checked; the
// caller keeps the frame below the count for that id.
std::string getChatExpFrameFile(int id, int frame) {
  return fmt::format("exps/{}/{}.png", id, FIRST_FRAME_NUMBER + frame);
}

}  // namespace config
