/*
 * Checks the wording of horns, the limits of the chat log, the unread count of mail, and the
 * wheel, card guess and script game models. The tests reach the models through models(), feed them
 * data of the kind a server sends and read the result back through getters. Time is moved with
 * pass(), and due times count from support::START_TIME. The wheel tests load a stake through
 * SideGames::configure and compare what the model made of it.
 */
#include "Models/Config/ChatCatalogue.h"
#include "Models/Features/FeatureFixture.h"
#include "Models/RemoteModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/SideGames/BetModel.h"
#include "Models/SideGames/GuessCardsModel.h"
#include "Models/Social/ChatModel.h"
#include "Models/Social/HornModel.h"
#include "Models/Social/MailModel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using Social = FeatureModelTest;

// Flattens a horn into one string, with [] for an image and <> for a link, so that one comparison
// covers both the words and the order of the segments.
std::string wording(ENUM_HORN_TYPE type, std::string content, std::vector<ZZCOMMONVIPINFO> users = {{7, "小梅"}}) {
  std::string text;
  for (const ZZRICHTEXT& segment : HornModel::getHornRichText({type, std::move(users), std::move(content)}))
    text += segment.type == ZZRICHTEXT::Kind::Image  ? "[]"
            : segment.type == ZZRICHTEXT::Kind::Link ? "<>"
                                                     : segment.text;
  return text;
}

TEST_F(Social, WordsEachKindOfHorn) {
  using enum ENUM_HORN_TYPE;
  // The content looks like a format string and must come out unchanged.
  EXPECT_EQ(wording(Player, "{} %s"), " 小梅[]：<>{} %s");
  EXPECT_EQ(wording(Player, "无人", {}), "");
  EXPECT_EQ(wording(Chest, " 鲜花×2"), " 恭喜 小梅[] 获取礼包得 鲜花×2");
  EXPECT_EQ(wording(Chest, "", {{7, "小梅", 2}}), " 恭喜 小梅[] 获取礼包得 (会员双倍)");
  EXPECT_EQ(wording(SideGameRedBag, "发红包"), " 土豪玩家 小梅[] 发红包<>");
  // These bytes do not parse as a protobuf message, so the horn shows an empty match name and
  // place 0.
  EXPECT_EQ(wording(MatchPlacing, "\xff\xff"), " 恭喜 小梅[] 在  中获得第 0 名奖励 ");
  EXPECT_EQ(wording(ENUM_HORN_TYPE{16}, "新类型"), "");
}

TEST_F(Social, AGuessWinMayExceed32Bits) {
  GuessCardsHorn win;
  // 1,000,000 × 5000 is 5,000,000,000, which exceeds 32 bits and reads as 50亿.
  win.set_num(1'000'000);
  win.mutable_item()->set_type(3);
  win.mutable_item()->set_mul(5000);
  EXPECT_EQ(wording(ENUM_HORN_TYPE::GuessCardsWin, win.SerializeAsString()),
            " 恭喜 小梅[] 猜中猜手牌奖励 获得 游戏豆×50亿");
  models().getGuessCardsModel()->updateData({{3, "四王"}}, {});
  EXPECT_EQ(wording(ENUM_HORN_TYPE::GuessCardsWin, win.SerializeAsString()), " 恭喜 小梅[] 猜中 四王 获得 游戏豆×50亿");

  // 65,536 × 65,536 is 2^32, which a 32-bit product would wrap to 0.
  models().getGuessCardsModel()->setGuessResult({.type = 3, .mul = 65'536, .num = 65'536});
  EXPECT_TRUE(models().getGuessCardsModel()->showShare());
}

TEST_F(Social, ChatKeepsTwentyLinesAndTheNamesOfTheirSenders) {
  ChatModel& chat = *models().getChatModel();
  for (int line = 1; line <= 21; ++line) chat.chat(ME, std::to_string(line));
  ASSERT_EQ(chat.getChatInfo().size(), 20u);
  EXPECT_EQ(chat.getChatInfo().front().text, "2");
  EXPECT_EQ(chat.getNickname(chat.getChatInfo().front().userId), "5000000001");
  models().getUserModel()->updateMyNickName("小梅");
  chat.chat(ME, "");
  EXPECT_EQ(chat.getNickname(ME), "小梅");
}

TEST_F(Social, PhrasesAreVoicedByTheirMood) {
  std::set<std::string> voices;
  // If the four phrases are equally likely, a hundred draws miss one of them about once in 10^12
  // runs.
  for (int i = 0; i < 100; ++i)
    voices.insert(config::getChatTextVoice(config::getChatMsgId(config::CHAT_TXT_TYPE::Urge)));
  ASSERT_EQ(voices.size(), 4u);
  EXPECT_EQ(*voices.begin(), "music/chat/girl/urge/urge_1.mp3");
  EXPECT_EQ(config::getChatTextVoice(37), "music/chat/girl/depressed/depressed_11.mp3");
  EXPECT_EQ(config::getChatText(38), "");
}

TEST_F(Social, ReadingAnUnreadListedMailLowersTheUnreadCount) {
  MailModel& mail = *models().getMailModel();
  mail.updateMailList(3, 2, 0, "2024-06-03 12:00:00", {{"a"}, {"b"}, {.id = "read", .status = 1}});
  mail.updateMailContent({.id = "unknown", .detailed = true});
  mail.updateMailContent({.id = "read", .status = 1, .detailed = true});
  EXPECT_EQ(mail.getUnread(), 2) << "neither a stranger nor a read mail counts";
  mail.updateMailContent({.id = "a", .status = 1, .detailed = true});
  // The same content arriving twice lowers the count once, from 2 to 1.
  mail.updateMailContent({.id = "a", .status = 1, .detailed = true});
  EXPECT_EQ(mail.getUnread(), 1);
  mail.updateMailContent({.id = "b", .detailed = true});
  EXPECT_EQ(mail.getUnread(), 0);
  EXPECT_TRUE(mail.isGotDetail("b"));
  // One second short of three days counts as 2 whole days.
  EXPECT_EQ(mail.getRemainDays("2024-06-06 11:59:59"), 2);
}

class SideGames : public FeatureModelTest {
 protected:
  ZZBETTYPEINFO configure(ZZBETTYPEINFO stake) {
    bet.updateData({{stake.type, stake}}, {{2, {2, PropId::Beans}}, {3, {3, PropId::Amulet}}});
    return bet.getBetInfo(stake.type);
  }

  BetModel& bet = *models().getBetModel();
};

TEST_F(SideGames, WordsTheWheelsTips) {
  EXPECT_EQ(configure({.type = BetType::Free, .interval = 5400}).tip, "每1小时30分钟免费啪一次，试试吧！");
  EXPECT_EQ(configure({.type = BetType::Free, .interval = 3600}).tip, "每小时免费啪一次，试试吧！");
  EXPECT_EQ(configure({.type = BetType::Free, .interval = 1800}).tip, "");
  EXPECT_EQ(configure({.type = BetType::Coins, .awards = {3, 2}}).tip, "有护身符才是真土豪呢！");
  EXPECT_EQ(configure({.type = BetType::Coins}).tip, "");
}

TEST_F(SideGames, TheWheelAlwaysHasSixteenCells) {
  // Three awards repeat over sixteen cells, and 16 = 5 × 3 + 1, so the first award fills 6 of
  // them.
  std::vector<int> few = configure({.type = BetType::Beans, .awards = {1, 2, 3}}).awards;
  EXPECT_EQ(few.size(), 16u);
  EXPECT_EQ(std::ranges::count(few, 1), 6);

  std::vector<int> twenty(20);
  std::iota(twenty.begin(), twenty.end(), 1);
  // Of twenty awards, 1 to 4 get no cell; the order of the other sixteen is left open.
  EXPECT_THAT(configure({.type = BetType::Beans, .awards = twenty}).awards,
              testing::UnorderedElementsAreArray(twenty.begin() + 4, twenty.end()));
  for (auto [seq, level] : {std::pair{4, 1}, {8, 1}, {9, 2}, {20, 4}})
    EXPECT_EQ(bet.getWinLevel(BetType::Beans, seq), level) << seq;
}

TEST_F(SideGames, AFreeSpinStartsItsWait) {
  configure({.type = BetType::Free, .interval = 3600});
  bet.setAutoBet(true);
  bet.setBetGrade(BetType::Free);
  bet.updateLeftTime();
  EXPECT_FALSE(bet.isAutoBet());
  EXPECT_EQ(bet.getFreeBetDueTime(), support::START_TIME + 3600);
  // 4000 seconds outlast the wait of 3600, and the time left stops at 0 instead of going negative.
  pass(4000);
  EXPECT_EQ(bet.getLeftTime(BetType::Free), 0);
}

TEST_F(SideGames, NewPlayersAreOfferedOnlyTheEasyGuessesInTurn) {
  GuessCardsModel& guess = *models().getGuessCardsModel();
  models().getRemoteModel()->setNewUserInfo({.isnew = 1});
  guess.updateData({{1}, {5}, {7}, {2}}, {});
  std::vector<int> offered = {guess.getNextGuess().type, guess.getNextGuess().type};
  EXPECT_THAT(offered, UnorderedElementsAre(1, 2));
  // Either of the two may come first, but the third call must return to the one that did.
  EXPECT_EQ(guess.getNextGuess().type, offered.front());
  guess.updateData({{5}}, {});
  EXPECT_EQ(guess.getNextGuess().type, NO_GUESS);
}

TEST_F(SideGames, AScriptGameBorrowsTheSearchPaths) {
  AttachedGameModel& games = *models().getAttachedGameModel();
  auto before = engine::files().searchPaths();
  games.setSearchPath({"/game", "/update"});
  // The last path given is searched first, and the engine's own path stays behind both.
  EXPECT_THAT(engine::files().searchPaths(), ElementsAre("/update", "/game", before.front()));
  games.resumeSearchPath();
  // A second resume must change nothing, or the engine would lose its own paths.
  games.resumeSearchPath();
  EXPECT_EQ(engine::files().searchPaths(), before);
}

}  // namespace
