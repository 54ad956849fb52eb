// The readers that do more than copy a key into the field of its name.
#include "Models/AppProtection.h"
#include "Models/UserModel.h"
#include "Net/Web/Replies.h"
#include "Net/Web/Request/Json.h"
#include "Net/Web/WebTest.h"
#include "Records/Web/Activities.h"
#include "Records/Web/FreeMoney.h"
#include "Records/Web/Gifts.h"
#include "Records/Web/Invitations.h"
#include "Records/Web/Login.h"
#include "Records/Web/Mail.h"
#include "Records/Web/Membership.h"
#include "Records/Web/Novice.h"
#include "Records/Web/Payment.h"
#include "Records/Web/Privy.h"
#include "Records/Web/Rankings.h"
#include "Records/Web/Replays.h"
#include "Records/Web/Shop.h"
#include "Records/Web/SideGames.h"
#include "Records/Web/SignIn.h"
#include "Records/Web/Tasks.h"
#include "Records/Web/Tournaments.h"
#include "Support/Servers/Web/Mutation.h"
#include "Support/TableModes.h"

using engine::Value;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using W = WebManager;

namespace {

using WebReadersTest = WebTest;

/// The reply with "code":0 that holds `json` under `key`.
std::string under(std::string_view key, std::string_view json) {
  // The text goes in raw, so a JSON string must bring its own quotes: under("a", "1") gives a
  // number, while R"("1")" gives a string.
  return fmt::format(R"({{"code":0,"{}":{}}})", key, json);
}
// Entries separated by commas become several elements, since the brackets are put around the whole
// text.
std::string listed(std::string_view key, std::string_view json) { return under(key, fmt::format("[{}]", json)); }

TEST_F(WebReadersTest, Login) {
  const LoginResult login = read(&W::doGuestLogin, replies::login);
  EXPECT_TRUE(login.isplay);
  // Five thousand million does not fit in 32 bits, so this fails if the id is narrowed anywhere on
  // its way; the money below checks the same.
  EXPECT_EQ(login.userinfo.id, 5000000000u);
  EXPECT_EQ(login.userinfo.loginname, "ming");
  EXPECT_EQ(login.mobiletime, 60);
  EXPECT_EQ(login.realnameinfo.date, "2024-01-01");
  EXPECT_EQ(login.port, 4464);
  EXPECT_EQ(login.gameinfo.money, 6000000000);
  EXPECT_EQ(login.gameinfo.cardage, 9);
  EXPECT_EQ(login.newuserinfo.props.at(0).num, 2);
  EXPECT_EQ(login.vipinfo.pausetime, 3);
  EXPECT_EQ(login.verifytoken, "token");
  EXPECT_THAT((std::array{login.registreward, login.courseinfo, login.security_level}), ElementsAre(10000, -1, 1));
  ASSERT_THAT(login.rooms, SizeIs(2));
  EXPECT_TRUE(login.rooms[0].bottomup);
  EXPECT_THAT(login.rooms[0].faces_must_done, ElementsAre(3, 0, 11));
  // A room that reads with id 0 still keeps its place in the list.
  EXPECT_EQ(login.rooms[1].roomid, 0);
  // An object where the array of rooms belongs gives no rooms, rather than a list of one.
  EXPECT_THAT(read(&W::doGuestLogin, under("roominfo", R"({"roomid":1})")).rooms, IsEmpty());
}

TEST_F(WebReadersTest, EachFlagKeepsItsOwnRule) {
  // The texts are raw JSON: three numbers, the boolean true, and the string "true" with its
  // quotes.
  for (const std::string flag : {"0", "1", "2", "true", R"("true")"}) {
    SCOPED_TRACE(flag);
    // Four rules meet the same five values: isplay takes 1 and 2, canget takes 1 alone, has_chest
    // takes only the boolean, and need_report only the string. Merging them into one shared flag
    // reader would break at least three of these lines.
    EXPECT_EQ(read(&W::doCheckGameState, under("isplay", flag)).isplay, flag == "1" || flag == "2");
    EXPECT_EQ(read(&W::doGetFreeChargeInfo, under("canget", flag)).info.canget, flag == "1");
    EXPECT_EQ(read(&W::doGetGreenHandConfig, under("has_chest", flag)).config.has_chest, flag == "true");
    EXPECT_EQ(read(&W::doReportAction, under("need_report", flag)).need_report, flag == R"("true")");
  }
}

TEST_F(WebReadersTest, ARefusalHidesSomeFields) {
  // One reply with the nonzero code 5 serves every request below. Each array holds one empty
  // object, so an empty result shows that the reader skipped the list, not that there was nothing
  // to read.
  const std::string refusal = R"({"code":5,"name":"x","popupid":2,"maxnum":20,"getid":800,"rewdid":1,"datepoint":5,
                                  "activityinfo":[{}],"playinfolist":[{}],"recorde":[{}],"info":[{}],"dictInfo":[{}]})";
  EXPECT_EQ(read(&W::doGetRealNameInfo, refusal).info.name, "");
  EXPECT_EQ(read(&W::doGetBetBet, refusal).getid, 0);
  EXPECT_EQ(read(&W::doGetExcusiveGift, refusal).gift.rewdid, 0);
  EXPECT_EQ(read(&W::doGetVIPConfig, refusal).config.datepoint, 0);
  EXPECT_THAT(read(&W::doGetPrivyHistoryConfig, refusal).history, IsEmpty());
  EXPECT_THAT(read(&W::doCheckExcusiveGift, refusal).info, IsEmpty());
  // Here the refusal does not matter: the offer is read in spite of code 5.
  EXPECT_THAT(read(&W::doGetRewardPurchaseConfig, refusal).offers, SizeIs(1));
  // Within one reply the rule can differ by field: popupid is read and the activities are not. The
  // replay list below does the same with maxnum and its entries.
  const auto activities = read(&W::doGetActivityInfo, refusal);
  EXPECT_EQ(std::pair(activities.popupid, activities.activityinfo.empty()), std::pair(2, true));
  const auto replays = read(&W::doGetGameVideoList, refusal);
  EXPECT_EQ(std::pair(replays.maxnum, replays.configs.empty()), std::pair(20, true));
}

TEST_F(WebReadersTest, PlayerCounts) {
  const auto players = read(&W::doGetRoomPlayerNum, listed("listonline", R"({"type":3,"online_count":120},
      {"type":1,"online_count":9,"numbers":[{"roomid":101,"num":4}]})"))
                           .players;
  // Without "numbers", the count of the whole type stands as a single entry under room 0.
  EXPECT_THAT(players.at(0).rooms, ElementsAre(FieldsAre(0, 120)));
  // With "numbers", the rooms speak for themselves and the online_count of 9 is not used.
  EXPECT_THAT(players.at(1).rooms, ElementsAre(FieldsAre(101, 4)));

  // Nobody is fewer than no one, in a room, among the private rooms, or in the list of the rooms.
  const auto fewer = read(&W::doGetRoomPlayerNum, listed("listonline", R"({"type":3,"online_count":-999999999},
      {"type":1,"numbers":[{"roomid":101,"num":-2147483648},{"roomid":102,"num":5}]})"))
                         .players;
  // Negative counts become 0 but the entries stay, so room 101 is still listed beside room 102.
  EXPECT_THAT(fewer.at(0).rooms, ElementsAre(FieldsAre(0, 0)));
  EXPECT_THAT(fewer.at(1).rooms, ElementsAre(FieldsAre(101, 0), FieldsAre(102, 5)));
  EXPECT_EQ(
      read(&W::doGetRoomListInfo, listed("roominfo", R"({"roomid":1,"online_count":-5})")).rooms.at(0).online_count, 0);
}

TEST_F(WebReadersTest, TournamentRooms) {
  registry().room(support::roomRowOf(ROOMTYPE::Match));
  const PKROOM room = read(&W::doGetRoomInfo, listed("info", replies::tournament)).rooms.at(0);
  // These flags belong to the reading by doGetRoomInfo; the join further down reads the same JSON
  // by other rules.
  EXPECT_TRUE(room.washcard && room.double_type && !room.dynamic_score);
  EXPECT_EQ(std::pair(room.game_levels, room.main_type), std::pair(3, 2));
  EXPECT_FALSE(room.matchinfo.hasrankinfo);
  EXPECT_THAT(room.matchinfo.cost, FieldsAre(SizeIs(1), SizeIs(1), SizeIs(1)));
  EXPECT_THAT(room.matchinfo.reward, ElementsAre(FieldsAre(SizeIs(1), _, _), FieldsAre(IsEmpty(), _, _)));

  // The same tournament, read as the answer to a join, has no double_type and a main_type of 1
  // instead of 2. The two readers can't be swapped for each other.
  const PKROOM joined = read(&W::doJoinMatch, under("matchinfo", replies::tournament)).room;
  EXPECT_FALSE(joined.double_type);
  EXPECT_EQ(std::pair(joined.matchinfo.matchid, joined.main_type), std::pair(8, 1));

  // With a roomtype of 1 the matchid of 8 is ignored, so matchinfo keeps its 0.
  const auto plain = read(&W::doGetRoomInfo, listed("info", R"({"matchid":8,"roominfo":{"roomtype":1}})"));
  EXPECT_EQ(plain.rooms.at(0).matchinfo.matchid, 0);
}

// The beans that the rooms of the richest players let in lie beyond any amount that is added up, and read whole.
TEST_F(WebReadersTest, ARoomsBeanLimitsReadWhole) {
  // Each limit fits in a signed 32-bit int, whose largest value is 2,147,483,647, but their sum of
  // 3,600,000,000 does not. A reader that caps amounts to keep sums in range would cut these
  // short.
  constexpr int LEAST = 1'500'000'000, MOST = 2'100'000'000;
  const PKROOM room =
      read(&W::doGuestLogin, listed("roominfo", R"({"roomid":3,"money_min":1500000000,"money_max":2100000000})"))
          .rooms.at(0);
  EXPECT_EQ(std::pair(room.money_min, room.money_max), std::pair(LEAST, MOST));
  // The -1 has to come through as it is; the floor of 0 that counts and rewards get would turn an
  // open room into one with a limit of 0.
  const PKROOM open = read(&W::doGuestLogin, listed("roominfo", R"({"roomid":3,"money_max":-1})")).rooms.at(0);
  EXPECT_EQ(open.money_max, -1) << "no upper limit";

  // The same two limits come under other keys here, moneymin and moneymax, and must read just as
  // whole.
  const auto choice =
      read(&W::doGetPrivyConfig,
           under("plays", R"({"btmoneys":[{"btmoney":1,"moneymin":1500000000,"moneymax":2100000000}]})"))
          .config.btmoneys.at(0);
  EXPECT_EQ(std::pair(choice.moneymin, choice.moneymax), std::pair(LEAST, MOST));

  const auto replay = read(&W::doGetGameVideoList,
                           listed("playinfolist", R"({"roominfo":{"money_min":1500000000,"money_max":2100000000}})"))
                          .configs.at(0)
                          .roominfo;
  EXPECT_EQ(std::pair(replay.money_min, replay.money_max), std::pair(LEAST, MOST));
}

// The beans that a reward brings are added to the purse as they are read, and a reward takes nothing away.
TEST_F(WebReadersTest, WhatARewardGivesIsNeverBelowNothing) {
  // One reply carries the amount at the top and twice inside signinfo, so a single text feeds all
  // ten values. A new reader of reward money can be added to the vector without touching the
  // expectations.
  const auto gifts = [&](std::string_view money) {
    const std::string reply = fmt::format(R"({{"code":0,"money":{0},"signinfo":{{"money":{0},"tmoney":{0}}}}})", money);
    const SignInfoResult signIn = read(&W::doSign, reply);
    return std::vector<std::int64_t>{read(&W::doCommentApp, reply).money,
                                     read(&W::doGetShareRewards, reply).money,
                                     read(&W::doGetChargeRewards, reply).money,
                                     read(&W::doGuestUpgrade, reply).money,
                                     read(&W::doGetVIPAwardInfo, reply).money,
                                     read(&W::doGetRecommendReward, reply).money,
                                     read(&W::GetTaskAward, reply).money,
                                     read(&W::doNewUserGuideReward, reply).money,
                                     signIn.data.money,
                                     signIn.data.tmoney};
  };
  EXPECT_THAT(gifts("500"), testing::Each(500));
  EXPECT_THAT(gifts("-500"), testing::Each(0));
  // The lowest 64-bit number has no positive counterpart, so a floor made by changing the sign
  // would fail here while passing for -500.
  EXPECT_THAT(gifts("-9223372036854775808"), testing::Each(0));

  // Nor do the props that a reward, a chest, a code or a mail gives, or that the player holds, come to fewer than none.
  const auto props = [&](std::string_view num) {
    // The count is called num, prop_num or propnum depending on the request, and each line uses
    // the key its reader expects. Every lookup goes through at(0), so an entry that was dropped
    // instead of set to 0 would fail the test too.
    return std::vector<int>{
        read(&W::doGetMailAttach, listed("attach", fmt::format(R"({{"propid":4,"num":{}}})", num))).attach.at(0).num,
        read(&W::doSignStepAward, listed("awardlist", fmt::format(R"({{"prop_id":4,"prop_num":{}}})", num)))
            .awardlist.at(0)
            .num,
        read(&W::doGetChestAward, listed("awardcfg", fmt::format(R"({{"propid":4,"propnum":{}}})", num)))
            .awardcfg.at(0)
            .propnum,
        read(&W::doGiftExchange, listed("info", fmt::format(R"({{"id":4,"num":{}}})", num))).info.at(0).num,
        read(&W::doGetPropsInfo, listed("props", fmt::format(R"({{"id":4,"type":1,"num":{}}})", num))).props.at(0).num,
        read(&W::doGetTaskList,
             listed("tasks", fmt::format(R"({{"id":4,"rewardlist":[{{"propid":4,"propnum":{}}}]}})", num)))
            .tasks.at(0)
            .rewardlist.at(0)
            .propnum,
        read(&W::GetTaskAward, listed("rewardlist", fmt::format(R"({{"id":4,"type":1,"num":{}}})", num)))
            .rewardlist.at(0)
            .num};
  };
  EXPECT_THAT(props("3"), testing::Each(3));
  // The entry itself stays, with a count of 0.
  EXPECT_THAT(props("-3"), testing::Each(0));
}

// The coins that a chest's purchase leaves, and the chests it opens, are never fewer than none.
TEST_F(WebReadersTest, AChestsPurchaseLeavesNoFewerThanNone) {
  // Both negative amounts are raised to 0 separately: -40 coins and -3 chests.
  const auto bought = read(&W::doBuyChest, R"({"code":0,"totalcoin":-40,"num":-3,"chestid":1101})");
  EXPECT_EQ(std::pair(bought.totalcoin, bought.num), std::pair(std::int64_t{0}, 0));
  EXPECT_EQ(read(&W::doBuyChest, R"({"code":0,"totalcoin":40,"num":3})").totalcoin, 40);
}

TEST_F(WebReadersTest, NoviceDealAndRewards) {
  const auto deal = read(&W::doGetGreenHandGameInfo, under("cardinfo", "[[1,2],[3],5]")).info;
  // The 5 is not a list, yet it keeps its place as an empty hand, so the hands after a bad one
  // would not shift to another seat.
  EXPECT_THAT(deal.cardinfo, ElementsAre(ElementsAre(1, 2), ElementsAre(3), IsEmpty()));

  // The same show_prop entry goes out with each type, so whether it is read depends on the type
  // alone. The reply has no "code", and its contents are read all the same.
  const auto present = [&](int type, std::string_view reward) {
    return read(&W::doGetGreenHandPresent,
                fmt::format(R"({{"type":{},"reward":[{}],"show_prop":[{{}}]}})", type, reward));
  };
  // The wire key iconurl fills the field spelled iconeurl.
  EXPECT_EQ(present(1, R"({"iconurl":"u"})").rewards.at(0).iconeurl, "u");
  // For type 2 a lone reward becomes the chest.
  EXPECT_EQ(present(2, R"({"propid":4})").chest.propid, 4);
  // With two rewards neither is taken as the chest, and its propid stays 0.
  EXPECT_EQ(present(2, R"({"propid":4},{"propid":5})").chest.propid, 0);
  // The props to show do not depend on the rewards: type 2 reads them even when the reward list is
  // empty, while type 3 below leaves them out.
  EXPECT_THAT(present(2, "").showprops, SizeIs(1));
  EXPECT_THAT(present(3, "{}").showprops, IsEmpty());
}

TEST_F(WebReadersTest, PrivateRooms) {
  // One reply goes through three requests in this test, so each difference in the results comes
  // from the reader and not from the data.
  const auto joined = read(&W::doJoinTablePrivy, replies::privateRoom);
  EXPECT_THAT(joined.table, FieldsAre(201, 6, 0));
  EXPECT_EQ(joined.money, 5000000000);
  // The room's own id is not taken on a join and stays 0, though doGetPrivyRoomInfo reads 88 from
  // the same reply.
  EXPECT_THAT((std::array{joined.room.roomid, joined.room.main_type, joined.room.game_levels, joined.room.costmode}),
              ElementsAre(0, 0, 8, 1));
  EXPECT_THAT(joined.room.faces_must_done, ElementsAre(3));
  // Creating a room does not read the money that joining one does.
  EXPECT_EQ(read(&W::doCreatePrivy, replies::privateRoom).money, 0);

  const PKROOM shown = read(&W::doGetPrivyRoomInfo, replies::privateRoom).room;
  EXPECT_EQ(shown.roomid, 88);
  // The reverse of the join, which fills this list and leaves out the id.
  EXPECT_THAT(shown.faces_must_done, IsEmpty());
  // An id at the top of the reply does not count; the room stays at 0 although the code says
  // success.
  EXPECT_EQ(read(&W::doGetPrivyRoomInfo, under("roomid", "88")).room.roomid, 0);

  EXPECT_THAT(read(&W::doGetPrivyConfig, replies::privateChoices).config.rule,
              ElementsAre(FieldsAre(2, ElementsAre(1, 2), IsEmpty(), ElementsAre(0)),
                          FieldsAre(3, IsEmpty(), IsEmpty(), IsEmpty())));
}

TEST_F(WebReadersTest, TheReplayListAndTheAbstractDiffer) {
  const ZZPLAYBACKCONFIG entry = read(&W::doGetGameVideoList, listed("playinfolist", replies::replay)).configs.at(0);
  // The list fills doubled and iscardshuffle and leaves main5_river, washcard and double_type
  // unset. The single replay at the end of the test does the opposite from the same JSON, so code
  // that uses a room must know which request it came from.
  EXPECT_TRUE(entry.roominfo.doubled && entry.roominfo.iscardshuffle);
  EXPECT_FALSE(entry.roominfo.main5_river || entry.roominfo.washcard || entry.roominfo.double_type);
  ASSERT_THAT(entry.users, SizeIs(2));
  // Players are found by key and not by position: there are two of them, and 9 is one of the keys.
  const ZZVIDEOUSER& player = entry.users.at(9);
  EXPECT_EQ(player.nick, "first");
  EXPECT_EQ(std::pair(player.gender, player.awardmoney), std::pair(1, 40));
  EXPECT_THAT(player.propid, ElementsAre(1010, 1012));

  const ZZVIDEOROOMINFO room = read(&W::doGetGameVideo, under("playinfo", replies::replay)).config.roominfo;
  EXPECT_TRUE(room.main5_river && room.washcard && room.double_type && !room.doubled);
}

TEST_F(WebReadersTest, RankingsKeepLargeUserIds) {
  const RankResult ranking = read(&W::doGetRankList, replies::ranking);
  EXPECT_EQ(ranking.ranktype, 3);
  // The ids here are past 32 bits, and the 3,000,000,000 below is past the signed 32-bit range, so
  // either kind of narrowing shows up.
  EXPECT_EQ(ranking.myinfo.userid, 5000000001u);
  EXPECT_EQ(ranking.myinfo.gapscore20, 7);
  EXPECT_EQ(ranking.users.at(0).userid, 5000000002u);
  EXPECT_EQ(ranking.users.at(0).viplevel, 4);
  EXPECT_EQ(read(&W::doGetTarentoRank, listed("achievementlist", R"({"userid":3000000000})")).achievements.at(0).userid,
            3000000000u);
  // The rank is kept as text because one prize can cover a range, as "4-10" does. An entry whose
  // prizes read as nothing still stays in the list with zeros.
  EXPECT_THAT(read(&W::doRechargeAwardConfig, replies::rankingPrizes).awards,
              ElementsAre(FieldsAre("1", 0, 3, 4), FieldsAre("4-10", 0, 0, 0)));
}

TEST_F(WebReadersTest, APurchaseSetsTheCoinsOnlyWhenItNamesThem) {
  UserModel* users = models().getUserModel();
  // Reading a purchase also writes the coins into the user model, which is looked at in the last
  // line, so the user is set up before the first read.
  users->setMyUserId(1);
  const ZZBUYRESULT bought = read(&W::doShopbuyItem, replies::purchase).purchase;
  // The fields are id, count, type, time and a flag: the prop of type 1 has a count of 5, the one
  // of type 2 has a time of 9, and the one of type 3 has neither.
  EXPECT_THAT(bought.props,
              ElementsAre(FieldsAre(1, 5, 1, 0, false), FieldsAre(2, 1, 2, 9, false), FieldsAre(3, 0, 3, 0, false)));
  EXPECT_EQ(bought.vipinfo.viptype, ZZBUYRESULT::MembershipUnchanged);
  EXPECT_TRUE(bought.hasCfg);
  EXPECT_EQ(bought.cfg.content.at(0).firstdesc, "");
  EXPECT_EQ(std::pair(bought.vippackage.at(0).num, bought.xufei_reward.at(0).num), std::pair(6, 7));

  // Three ways to have no cfg: it is null, it is absent, or it is an object inside a refusal. The
  // last two also carry a totalcoin that must not be taken, one because it is a string and one
  // because of the code 3.
  for (const char* reply :
       {R"({"code":0,"cfg":null})", R"({"code":0,"totalcoin":"5"})", R"({"code":3,"totalcoin":5,"cfg":{}})"})
    EXPECT_FALSE(read(&W::doShopbuyItem, reply).purchase.hasCfg) << reply;
  // Still 70 and not 5, so neither the quoted amount nor the refused one reached the model.
  EXPECT_EQ(users->getMyUserInfo().coin, 70u);
}

TEST_F(WebReadersTest, Membership) {
  const ZZVIPCONFIGINFO config = read(&W::doGetVIPConfig, replies::membership).config;
  // The keys count from 1, not 0: bonus() below sends a single inner list and finds it under 1. A
  // list that reads as empty keeps its key, as 3 does here.
  EXPECT_THAT(config.detail, ElementsAre(Pair(1, ElementsAre(FieldsAre(9, 0, 0, 0, 0, 80, 0, 0))), Pair(3, IsEmpty())));
  EXPECT_THAT(config.giftbags, ElementsAre(Pair(1, FieldsAre(100, SizeIs(1)))));
  EXPECT_THAT(config.firstbuyreward, ElementsAre(Pair("pm_vip_mon", ElementsAre(FieldsAre(1012, 3, 0, 0, false)))));
  // A privilege's beans come on top of what is given: never fewer.
  const auto bonus = [&](std::string_view money) {
    return read(&W::doGetVIPConfig, under("detail", fmt::format(R"([[{{"privilegeid":2,"money":{}}}]])", money)))
        .config.detail.at(1)
        .at(0)
        .money;
  };
  EXPECT_EQ(bonus("-1000000000"), 0);
  EXPECT_EQ(bonus("500"), 500);
  // Privilege 4 goes to giftbags under the same key instead of into detail, where privilege 2
  // went, and its money is held in 64 bits.
  const auto bag = [&](std::string_view money) {
    return read(&W::doGetVIPConfig, under("detail", fmt::format(R"([[{{"privilegeid":4,"money":{}}}]])", money)))
        .config.giftbags.at(1)
        .money;
  };
  EXPECT_EQ(bag("-9223372036854775808"), 0);
  // Past 32 bits, and read without being capped.
  EXPECT_EQ(bag("3000000000"), 3'000'000'000);

  const auto trial = [&](std::string_view vipinfo) {
    return read(&W::doGetVIPExperience,
                fmt::format(R"({{"vipinfo":{},"yearflag":1,"privilege":{{"pausetime":2}}}})", vipinfo))
        .vipinfo;
  };
  // The result mixes three places in the reply: viplevel 4 from vipinfo, yearflag 1 from the top,
  // which wins over the 9 inside, and pausetime 2 from privilege.
  EXPECT_THAT(trial(R"({"viplevel":4,"yearflag":9})"), FieldsAre(4, 0, 0, 1, "", "", 2));
  // Without a vipinfo object the yearflag and the pausetime beside it are ignored as well, so no
  // half-filled membership comes out.
  EXPECT_THAT(trial("null"), FieldsAre(0, 0, 0, 0, "", "", 0));
}

TEST_F(WebReadersTest, TasksKeepTheirPlacesAroundAHiddenOne) {
  const auto orders = [](const std::vector<TaskList>& tasks) {
    std::vector<int> found;
    for (const TaskList& task : tasks) found.push_back(task.order);
    return found;
  };
  // Which task is hidden depends on this switch, so the test stops here if it is on, rather than
  // failing on the orders below.
  ASSERT_FALSE(AppProtection::getInstance()->isShowNewUserBox());
  const TaskResult lists = read(&W::doGetTaskList, replies::tasks);
  // Place 1 belongs to the task that is left out, and the one after it keeps its 2. Numbering
  // after the filter would give 0 and 1.
  EXPECT_THAT(orders(lists.tasks), ElementsAre(0, 2));
  EXPECT_THAT(orders(lists.viptasks), ElementsAre(0, 1));

  const GetTaskAwardResult claim = read(&W::GetTaskAward, replies::tasks);
  // The answer to a claim does not number its tasks, so each order stays at 0 even for the same
  // reply.
  EXPECT_THAT(orders(claim.tasks), ElementsAre(0, 0));
  // The timed prop 1009 keeps its 60 and has no count, while 800 reads as type 0 with a count of
  // 500.
  EXPECT_THAT(claim.rewardlist, ElementsAre(FieldsAre(1009, 0, 2, 60, false), FieldsAre(800, 500, 0, 0, false)));
}

TEST_F(WebReadersTest, WhatAChestGivesDependsOnItsKind) {
  struct Case {
    // The propid and type are what is sent. The readType and timeleft are what doOpenChest makes
    // of them, and countFromTask is the propnum that doGetChestAward reads from the same JSON.
    int propid, type, readType, timeleft, countFromTask;
  };
  // Each case sends propnum 5 and timeleft 60. Prop 800 becomes type 0 whatever type was sent,
  // only 1009 with type 2 keeps its 60, and type 3 is the one kind whose count doGetChestAward
  // drops to 0.
  for (const Case& each :
       {Case{800, 2, 0, 0, 5}, Case{1010, 1, 1, 0, 5}, Case{1009, 2, 2, 60, 5}, Case{7, 3, 3, 0, 0}}) {
    const std::string json =
        fmt::format(R"({{"propid":{},"type":{},"propnum":5,"timeleft":60}})", each.propid, each.type);
    const CHESTREWARDINFO opened = read(&W::doOpenChest, listed("awardinfo", json)).awardinfo.at(0);
    // An opened chest keeps the count of 5 for every kind, the timed one included.
    EXPECT_THAT((std::array{opened.type, opened.timeleft, opened.propnum}),
                ElementsAre(each.readType, each.timeleft, 5))
        << json;
    EXPECT_EQ(read(&W::doGetChestAward, under("awardinfo", json)).award.propnum, each.countFromTask) << json;
  }
  // A record without a chest id is given 1101, not 0.
  EXPECT_EQ(read(&W::doGetChestRecord, listed("record", "{}")).record.at(0).chestid, 1101);
}

TEST_F(WebReadersTest, Gifts) {
  // The same reply read through the request for the configuration yields no gifts, while the
  // request for the award below reads them.
  EXPECT_THAT(read(&W::doGetMeetingGiftCfg, replies::welcomeGifts).cfg, IsEmpty());
  // One of its privileges asks for more time than the field can hold; the span is capped, as it
  // could otherwise wrap round to a wrong or negative one.
  const MEETINGGIFT gift = read(&W::doGetMeetingGiftAward, replies::welcomeGifts).cfg.at(0);
  EXPECT_EQ(gift.privileges.at(0).timeleft, wire::LONGEST_SPAN) << "past 32 bits, the longest span";
  EXPECT_THAT(gift.rewards, SizeIs(2));

  const ZZUSERCOMEBACKINFO offer = read(&W::doGetUserComebackInfo, replies::comeback).info;
  EXPECT_EQ(offer.first.desc, "first");
  const TaskList& task = offer.second.tasks.at(0);
  EXPECT_THAT((std::array{task.id, task.total, task.extra, task.rewardlist.at(0).propnum}), ElementsAre(6, 10, 1, 9));

  // A chance of 1 gives false, and an entry that does not mention chance gives true, so the
  // default is the opposite of a plain zero.
  EXPECT_THAT(read(&W::doCheckExcusiveGift, listed("info", R"({"rewdid":3,"chance":1},{"rewdid":5})")).info,
              ElementsAre(FieldsAre(3, false, _), FieldsAre(5, true, _)));
}

TEST_F(WebReadersTest, HeldPropsAreCountedOrTimed) {
  // Each entry sends both a count and a time, and the type picks: 2 keeps the 7200 and drops the
  // 3, 1 keeps the 5 and drops the 60, and 3 drops both. The last field is true for status 1 but
  // not for status 2.
  const auto package = read(&W::doGetPropsInfo, listed("props", R"({"id":1009,"type":2,"time":7200,"num":3,"status":1},
      {"id":1010,"type":1,"num":5,"time":60,"status":2},{"id":1,"type":3,"num":5,"time":60})"));
  EXPECT_THAT(package.props, ElementsAre(FieldsAre(1009, 0, 2, 7200, true), FieldsAre(1010, 5, 1, 0, false),
                                         FieldsAre(1, 0, 3, 0, false)));
}

TEST_F(WebReadersTest, OfTwoEntriesWithOneKeyTheFirstStays) {
  const BetConfigResult wheel = read(&W::doGetBetConfig, replies::wheel);
  // A plain assignment into the map would let the later entry win; the first one has to stay.
  EXPECT_THAT(wheel.items, ElementsAre(Pair(7, FieldsAre(7, 900, 0))));
  EXPECT_EQ(wheel.grades.at(2).lefttime, 5000000000);
  // Method 11 is read as Alipay, and the 0.5 that comes second does not replace the 1.
  EXPECT_THAT(
      read(&W::doGetDiscounts, listed("list", R"({"method":11,"discount":1},{"method":11,"discount":0.5})")).discounts,
      ElementsAre(Pair(PayType::Alipay, 1.0f)));
}

TEST_F(WebReadersTest, MutatedRepliesAreStillRead) {
  // The fixed seed makes each run repeat the same mutations. All the calls below draw from this
  // one generator, so a call added in the middle changes what the later ones are given.
  engine::Random chance(7);
  // The broken fields may read as anything; what is asked is that the reply still counts as an
  // answer and that reading it does not crash.
  const auto mutate = [&](auto operation, const std::string& reply) {
    // Each round starts from the untouched original, so the damage does not pile up over the
    // rounds.
    const Value original = Value::parse(reply).value();
    // With the thirteen calls below, 25 rounds make 325 mutated replies.
    for (int round = 0; round < 25; ++round)
      EXPECT_NE(read(operation, support::mutated(original, chance)).code, WebResult::NoAnswer);
  };
  mutate(&W::doGuestLogin, replies::login);
  mutate(&W::doGetRoomInfo, listed("info", replies::tournament));
  mutate(&W::doJoinTablePrivy, replies::privateRoom);
  mutate(&W::doGetPrivyConfig, replies::privateChoices);
  mutate(&W::doGetGameVideo, under("playinfo", replies::replay));
  mutate(&W::doGetRankList, replies::ranking);
  mutate(&W::doRechargeAwardConfig, replies::rankingPrizes);
  mutate(&W::doShopbuyItem, replies::purchase);
  mutate(&W::doGetVIPConfig, replies::membership);
  mutate(&W::GetTaskAward, replies::tasks);
  mutate(&W::doGetMeetingGiftAward, replies::welcomeGifts);
  mutate(&W::doGetUserComebackInfo, replies::comeback);
  mutate(&W::doGetBetConfig, replies::wheel);
}

}  // namespace
