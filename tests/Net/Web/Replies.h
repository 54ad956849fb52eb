// Replies of the operations whose readers hold real logic, with the awkward cases built in.
#pragma once

namespace replies {

// The ids and sums of 5000000000 and 6000000000 do not fit in 32 bits, and 70000 is above 65535,
// the highest port there is. The list of faces has a string among its numbers, and the list of
// rooms ends in a bare 7 where an object would stand.
inline constexpr char login[] = R"({"code":0,"session_key":"key","isplay":2,"roomtype":4,
  "userinfo":{"id":5000000000,"user":"ming","nick":"小明","coin":30,"avatarurl":"a.png","mobiletime":60,
              "realnameinfo":{"status":1,"freshtime":"2024-01-01"}},
  "connsvrd":{"ip":"127.0.0.1","port":70000},
  "gameinfo":{"userid":5000000000,"score":-3,"money":6000000000,"cardage":9},
  "roominfo":[{"roomid":101,"bottomup":2,"faces_must_done":[3,"x",11],"game_levels":4,"dynamic_score":1},7],
  "newuserinfo":{"newuser":1,"presentinfo":{"money":500,"propinfo":[{"propid":1010,"num":2}]}},
  "vipinfo":{"viplevel":2,"privilege":{"pausetime":3}},"wxuserinfo":{"verifytoken":"token"}})";

// game_levels and main_type stand at the top as 3 and 1 and inside roominfo as 9 and 2, so a value
// taken from the wrong level shows. One cost has nothing but its type, and the rewards hold an
// empty list and a bare 5 beside the filled one.
inline constexpr char tournament[] = R"({"matchid":8,"hasrankinfo":2,"washcard":1,"game_levels":3,"main_type":1,
  "roominfo":{"roomid":401,"roomtype":4,"game_levels":9,"dynamic_score":1,"double_type":1,"main_type":2},
  "cost":[{"type":1,"id":800,"num":100},{"type":4,"id":7,"name":"门票"},{"type":5,"name":"手机"},{"type":7}],
  "reward":[[{"type":1,"id":3,"num":2}],[],5],"processcfg":[{"processid":1,"processname":"预赛"}]})";

// Three different room ids, 88, 201 and 1, sit at three levels, which keeps them apart in a test.
inline constexpr char privateRoom[] =
    R"({"code":0,"roomid":88,"money":5000000000,"matchinfo":{"roomid":201,"tableid":6},
  "roominfo":{"roomid":1,"base_point":50,"costmode":1,"main_type":1,"game_levels":2,"faces_must_done":[3]},
  "ruleinfo":{"main5river":1,"playgames":8}})";

// The keys of the rules come out of order, 3 before 2 before 4, and no two of them hold the same
// set of lists.
inline constexpr char privateChoices[] = R"({"code":0,"plays":{"games":[4,8],"btmoneys":[{"btmoney":50,"cost":5}],
  "rule":{"3":{"rivertype":[0,1]},"2":{"maintype":[1,2],"cptype":[0]},"4":{"maintype":[1]}}}})";

// User 9 is listed twice under two nicks, and user 2 has an id and nothing else.
inline constexpr char replay[] = R"({"url":"42.dat","gameinfo":{"playtime":"12:00","bankerseat":3},
  "roominfo":{"main5_river":2,"double_type":1,"washcard":1,"iscardshuffle":1},
  "userinfo":[{"userid":9,"nick":"first","grender":1,"propid":[{"propid":1010},{"propid":1012}],
               "guesscard":{"awardmoney":40}},{"userid":9,"nick":"second"},{"userid":2}]})";

// The rank type is text that merely begins with a digit, and the two user ids differ by one,
// beyond 32 bits.
inline constexpr char ranking[] = R"({"ranktype":"3rd","userid":5000000001,"gapscore20":7,"frame":2,
  "users":[{"userid":5000000002,"vipinfo":{"viplevel":4},"exper":[11],"gapscore20":7}]})";

// The second entry repeats the key of the first level with a rank that is not a number; the third
// matches its own place but has an empty list of props.
inline constexpr char rankingPrizes[] = R"({"isaward":1,"award_info":[
  {"AWARD_LEVEL_1":{"AWARD_RANK":"1","AWARD_PROP":[{"prop_id":1,"prop_num":2},{"prop_id":3,"prop_num":4}]}},
  {"AWARD_LEVEL_1":{"AWARD_RANK":"misplaced"}},{"AWARD_LEVEL_3":{"AWARD_RANK":"4-10","AWARD_PROP":[]}}]})";

// Prop 800 comes in two lists that count it under different keys, 6 as propnum and 7 as num. The
// prop of type 3 has no time left to read.
inline constexpr char purchase[] = R"({"code":0,"totalcoin":70,"vipinfo":{"viplevel":3},
  "props":[{"propid":1,"type":1,"propnum":5,"timeleft":9},{"propid":2,"type":2,"propnum":1,"timeleft":9},
           {"propid":3,"type":3,"propnum":5}],
  "cfg":{"ver":4,"content":[{"id":"horn","firstdesc":"x","zhekou":1}]},
  "vippackage":[{"propid":800,"propnum":6}],"xufei_reward":[{"propid":800,"num":7}]})";

// Privilege 4 is given twice in one level, with 100 and then 1, and a string stands between the
// levels.
inline constexpr char membership[] = R"({"haveaward":1,"isindays":true,"vippoint":[0,600],
  "detail":[[{"privilegeid":4,"money":100,"props":[{"id":1010,"num":2}]},{"privilegeid":4,"money":1},
             {"privilegeid":9,"discount":80,"rate":5}],"gap",[]],
  "firstbuyreward":{"pm_vip_mon":[{"propid":1012,"propnum":3}],"other":[{}]}})";

inline constexpr char tasks[] = R"({"tasks":[{"id":1,"rewardlist":[{"propid":1101,"roomlist":[101]}]},
  {"id":2,"type":23},{"id":3}],"viptasks":[{"id":4},{"id":5,"type":23}],"yearviptasks":[5],
  "rewardlist":[{"id":1009,"type":2,"num":3,"timeleft":60},{"id":800,"num":500,"timeleft":60}]})";

// 4294967297 is 2^32 + 1, so a time cut down to 32 bits would read as 1.
inline constexpr char welcomeGifts[] = R"({"code":0,"auto_in":true,"hasgift":1,
  "cfg":[{"giftid":1,"benable":true,"prop":[{"id":8,"type":6,"timeleft":4294967297},{"id":800},{"id":9,"type":5}]}]})";

// Two entries have no task id, one before and one after the entry of task 2. The list of task 1
// nests a further task, 6.
inline constexpr char comeback[] = R"({"content":[{"desc":"replaced"},{"taskid":2,"desc":"dropped"},{"desc":"first"},
  {"taskid":1,"content":[{"taskid":6,"request":10,"canget":2,"reward":[{"propid":800,"propnum":9}]}]}]})";

// Grade 2 and award 7 each come twice with different contents, so it matters which of the two a
// reader keeps.
inline constexpr char wheel[] = R"({"code":0,"grades":[{"type":2,"cost":{"id":800,"num":5},"lefttime":5000000000,
  "awards":[7]},{"type":2}],"awards":[{"seq":7,"id":900},{"seq":7,"id":800}]})";

}  // namespace replies
