/*
 * Checks the lookups and formatters that turn plain numbers into what the player sees and hears:
 * amounts of money, degrees, faces, nameplates and card sounds. Most tests run a table of inputs
 * and expected texts through config functions, with rows placed at the limits where the answer
 * changes. The sound tests also ask the engine's file system whether the chosen file exists, so
 * they depend on the game's resources as well as on the code.
 */
#include "Models/Config/Decorations.h"
#include "Models/Config/Degrees.h"
#include "Models/Config/Faces.h"
#include "Models/Config/GameConfig.h"
#include "Models/Config/Money.h"
#include "Support/RunTest.h"

namespace {

using Config = support::RunTest;

TEST_F(Config, CutsMoneyAndNeverRounds) {
  // The columns start shortening at different amounts: brief from 1000, fromWan from 10000, full
  // and onePoint from 100000. Digits past the last one shown are cut, so 99999 is "9.9万" and
  // 99999999 stays "9999.99万" instead of becoming "1亿". Zeros at the end are dropped except in
  // onePoint, which keeps one decimal: 100000 is "10.0万".
  const struct {
    std::uint64_t amount;
    std::string full, brief, fromWan, onePoint;
  } cases[] = {{0, "0", "0", "0", "0"},
               {1500, "1500", "1.5千", "1500", "1500"},
               {2000, "2000", "2千", "2000", "2000"},
               {9999, "9999", "9.9千", "9999", "9999"},
               {10000, "10000", "1万", "1万", "10000"},
               {15000, "15000", "1.5万", "1.5万", "15000"},
               {99999, "99999", "9.9万", "9.9万", "99999"},
               {100000, "10万", "10万", "10万", "10.0万"},
               {100100, "10.01万", "10.01万", "10.01万", "10.0万"},
               {163000, "16.3万", "16.3万", "16.3万", "16.3万"},
               {99999999, "9999.99万", "9999.99万", "9999.99万", "9999.9万"},
               {100000000, "1亿", "1亿", "1亿", "1.0亿"},
               {123456789, "1.2345亿", "1.2345亿", "1.2345亿", "1.2亿"},
               {1000010000, "10.0001亿", "10.0001亿", "10.0001亿", "10.0亿"}};
  for (const auto& each : cases) {
    EXPECT_EQ(config::getCalculateMoney(each.amount), each.full);
    EXPECT_EQ(config::getCalculateMoneyMillion(each.amount), each.brief);
    EXPECT_EQ(config::getCalculateMoneyWan(each.amount), each.fromWan);
    EXPECT_EQ(config::getOnePointCalculateMoney(each.amount), each.onePoint);
  }
}

TEST_F(Config, DegreesBeginAtTheirThresholds) {
  // A threshold belongs to the level it opens: 9 is still level 1 and 10 is level 2. A negative
  // score stays at level 1.
  for (auto [score, level] : {std::pair{-5, 1}, {9, 1}, {10, 2}, {2699999, 19}, {2700000, 20}})
    EXPECT_EQ(config::getDegreeLevel(score), level);
  EXPECT_EQ(config::getDegreeName(0), "临时工");
  EXPECT_EQ(config::getDegreeName(21), "退休");
  // Level 21 lies past the 20 that the highest score above reaches, yet it has a name and a score,
  // the threshold of level 20.
  EXPECT_EQ(config::getDegreeScore(21), 2700000);
}

TEST_F(Config, FindsFacesByIdAndByAvatarName) {
  EXPECT_EQ(config::getFaceFilename(0), "face/face0.jpg");
  // The number in the file name is not the id's distance from 301: 316 - 301 is 15, but the
  // picture is face14.
  EXPECT_EQ(config::getFaceFilename(316), "face/face14.jpg");
  EXPECT_EQ(config::getFaceFilename(351), "");
  EXPECT_EQ(config::getFaceFilename(config::OFFLINE_FACE_ID), "face/face_offline.jpg");
  // The way back from name to index works only while no two faces share an avatar name.
  for (int index = 0; index < config::getTotalFaces(); ++index)
    EXPECT_EQ(config::getFaceIdByAvatarName(config::getFaceAvatarName(301 + index)), index);
  EXPECT_FALSE(config::isHaveAvatarName(""));
}

TEST_F(Config, NameplatesTellRunningFromLapsedMemberships) {
  // Type 0 with a level above 0 is a lapsed membership and gets an "invalid" plate; a yearStatus
  // other than 0, be it 1 or -1, picks the year plate. Level 9 shows plate 7, the privilege alone
  // gives month plate 1, and type 3 gets no plate even with the privilege.
  const struct {
    int type, level, yearStatus;
    bool privileged;
    std::string name;
  } cases[] = {{0, 0, 0, false, ""},
               {0, 0, 0, true, "month_nameplate1"},
               {1, 9, 1, false, "year_nameplate7"},
               {2, 3, 0, false, "month_nameplate3"},
               {3, 3, 0, true, ""},
               {0, 2, -1, false, "invalid_year_nameplate2"},
               {0, 2, 0, false, "invalid_month_nameplate2"}};
  for (const auto& each : cases) {
    EXPECT_EQ(config::getVIPNameplate(each.type, each.level, each.yearStatus, each.privileged),
              each.name.empty() ? "" : "vip/nameplate/" + each.name + ".png");
  }
}

TEST_F(Config, APlaySoundsAfterItsPlaceInTheTrick) {
  // The same play sounds different by its place: a trump pair of PLAY_BIGGER is "trump" when it
  // leads and "bigger" when it does not, while a throw that merely follows sounds like a discard.
  const struct {
    PLAY_TYPE type;
    CARD_PATTERN pattern;
    bool lead, trump;
    std::string start;
  } cases[] = {{PLAY_FOLLOW, PATTERN_SINGLE, false, false, "card/sfx_card_1_2_14"},
               {PLAY_FOLLOW, PATTERN_THROW, false, false, "sfx_1_attach"},
               {PLAY_BIGGER, PATTERN_THROW, true, false, "sfx_1_thow"},
               {PLAY_BIGGER, PATTERN_PAIR, true, true, "sfx_1_trump"},
               {PLAY_BIGGER, PATTERN_PAIR, false, true, "sfx_bigger_1_"},
               {PLAY_SHOOT, PATTERN_TRACTOR, false, true, "sfx_1_tractor"},
               {PLAY_COVER_SHOOT, PATTERN_PAIR, false, true, "sfx_1_cover_shoot"}};
  for (const auto& each : cases) {
    const std::string file =
        game::GameConfig::getCardPlayMusicEffect(each.type, each.pattern, FACE_A, 1, each.lead, each.trump);
    // Just the start of the name is compared, which leaves its ending open; the existence check
    // then covers the whole name.
    EXPECT_TRUE(file.starts_with("music/" + each.start)) << file;
    EXPECT_TRUE(engine::files().exists(file)) << file;
  }
}

TEST_F(Config, APlayAsksOnlySoundsThatExistWhateverItsFace) {
  // The faces of the deck, none for a play whose cards were all refused, and what no card has.
  const CARD_FACE faces[] = {FACE_NONE,          FACE_2, FACE_A, FACE_SMALL_JOKER, FACE_BIG_JOKER,
                             FACE_BIG_JOKER + 1, 255,    -300};
  // Eight faces, four plays, five patterns and both places in the trick make 320 calls, none of
  // them with trump.
  for (CARD_FACE face : faces)
    for (PLAY_TYPE type : {PLAY_ATTACH, PLAY_FOLLOW, PLAY_BIGGER, PLAY_SHOOT})
      for (CARD_PATTERN pattern : {PATTERN_ATTACH, PATTERN_THROW, PATTERN_SINGLE, PATTERN_PAIR, PATTERN_TRACTOR})
        for (bool lead : {false, true}) {
          const std::string file = game::GameConfig::getCardPlayMusicEffect(type, pattern, face, 1, lead, false);
          // An empty name is a valid answer and means no sound; a name without a file behind it is
          // not.
          EXPECT_TRUE(file.empty() || engine::files().exists(file)) << file << " for face " << face;
        }
}

}  // namespace
