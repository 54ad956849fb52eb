/*
 * Checks what the offline game and the saved logins keep on disk, and what happens when that data
 * is damaged, old or in the clear. A test changes OfflineModel or LocalStorageModel, calls
 * reopen() to load everything again, and compares what came back. Some tests write to the store
 * directly, through saveMessage(), ReaderWriter or the file itself, to create states that the
 * models would not save. finish() and climb() play offline hands, and decodedStore() shows the
 * stored text for a search for secrets.
 */
#include <limits>

#include "LocalStorage/ReaderWriter.h"
#include "Models/LocalStorageModel.h"
#include "Models/OfflineModel.h"
#include "Models/Protocol/PelmarLocalDataProtocol.pb.h"
#include "Models/Protocol/StoredMessage.h"
#include "Models/SharedModelsTest.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Storage/KeyValueFile.h"
#include "Support/ReadFile.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Store = util::ReaderWriter;

struct StoredModels : SharedModelsTest {
  // Both models are fetched anew at each call, because reopen() initializes them again and a
  // reference kept from before might not outlive that.
  OfflineModel& offline() { return *models().getOfflineModel(); }
  LocalStorageModel& storage() { return *models().getLocalStorageModel(); }

  /// Records a two-deck hand; the cards are those with which the local player dug out the bottom.
  ZZROUNDRECORD finish(const ZZGAMERESULT& result, const std::vector<int>& digOutCards = {}) {
    bool done = false;
    ZZROUNDRECORD round;
    offline().updateResult(result, done, round, digOutCards, {3, 8}, !digOutCards.empty(), 2);
    // A completed climb is reported twice, by the flag and by a number above 0, and the two must
    // agree.
    EXPECT_EQ(done, round.roundComplete > 0);
    return round;
  }

  // Plays a whole climb of wins + losses hands: first the lost ones, then wins - 1 won hands, and
  // last the win that completes it, which has face 2 and no next banker.
  ZZROUNDRECORD climb(int wins, int losses) {
    for (int i = 0; i < losses; ++i) finish({.bankerLost = 1, .scoreTotal = 80});
    for (int i = 1; i < wins; ++i) finish({.bankerFace = FACE_A, .bankerLost = 0, .scoreTotal = 50});
    return finish({.bankerFace = FACE_2, .bankerLost = 0, .nextBankerSeat = NO_SEAT, .scoreTotal = 50});
  }

  int viewCards() { return offline().getProp(ZZOFFLINEPROP::ViewCards).count; }

  void saveAccount(int id) {
    storage().saveRecordAccountInfo({.accountName = "User" + std::to_string(id),
                                     .password = "hunter" + std::to_string(id),
                                     .userId = std::uint64_t(id)});
  }

  std::vector<std::uint64_t> savedIds() {
    std::vector<std::uint64_t> ids;
    for (const auto& account : storage().getRecordAccountInfo()) ids.push_back(account.userId);
    return ids;
  }

  // Joins the decoded values of all keys, so one search finds a text under whichever key it was
  // saved.
  static std::string decodedStore() {
    std::string all;
    for (const auto& [key, value] : engine::keyValueFile().entries()) all += Store::Decode(value);
    return all;
  }
};

TEST_F(StoredModels, OfflineGameAndStatisticsSurviveARestart) {
  // The local player's team wins this hand as banker, loses the second as defender, and wins the
  // last two by beating the banker: 3 wins and 1 loss.
  finish({.items = {{0, {.scoreChange = 5}}}, .bankerLost = 0, .bankerSeat = 2, .scoreTotal = 0});
  finish({.bankerLost = 0, .bankerSeat = 1, .scoreTotal = 35});
  finish({.bankerLost = 1, .bankerSeat = 3, .scoreEight = 15, .scoreTotal = 130, .multipleDigOut = 4}, {12, 12});
  finish({.bankerFace = FACE_4,
          .otherFace = FACE_7,
          .bankerLost = 1,
          .nextBankerSeat = 2,
          .bankerSeat = 1,
          .scoreEight = 40,
          .scoreTotal = 90,
          .multipleDigOut = 2},
         {9});
  offline().recordMainSucc();
  reopen();

  // The last hand decides the levels: its banker, seat 1, is on team B with a 4, and the other
  // team has a 7.
  EXPECT_EQ(offline().getDataFaces().faceTeamA, FACE_7);
  EXPECT_EQ(offline().getDataFaces().faceTeamB, FACE_4);
  EXPECT_EQ(offline().getBankerLast(), 1);
  EXPECT_EQ(offline().getBankerCurr(), 2);
  const ZZOFFLINERECORD record = offline().getRecord();
  EXPECT_THAT((std::vector{record.total, record.win, record.lose, record.exp, record.main_succ}),
              ElementsAre(4, 3, 1, 5, 1));
  EXPECT_THAT((std::vector{record.fail_other.fail_more_count, record.fail_self.fail_less_count, record.break_other}),
              ElementsAre(1, 1, 2));
  // The bottom brought 15 × 4 = 60 and then 40 × 2 = 80, so the best multiple and the best score
  // come from different hands, each with its own cards below.
  EXPECT_THAT((std::vector{record.max_score, record.dig_out_count, record.dig_out_max_score, record.dig_out_max_mul}),
              ElementsAre(130, 2, 80, 4));
  EXPECT_THAT(record.max_mul_dig_out, ElementsAre(12, 12));
  EXPECT_THAT(record.max_score_dig_out, ElementsAre(9));
}

TEST_F(StoredModels, OfflineExperienceNeverFallsBelowNothing) {
  // A loss beyond zero is not remembered: 3 - 5 gives 0, and the later gain of 2 gives 2, not a
  // smaller number.
  const std::pair<int, int> hands[] = {{3, 3}, {-5, 0}, {-1, 0}, {2, 2}, {-2, 0}};
  for (const auto& [change, kept] : hands) {
    finish({.items = {{0, {.scoreChange = change}}}, .bankerLost = change < 0});
    EXPECT_EQ(offline().getRecord().exp, kept) << change;
  }
  // A record saved below nothing starts from nothing.
  OfflineRecord stored = loadMessage<OfflineRecord>("KEY_OFFLINE_RECORD").value();
  stored.set_exp(-9);
  // This goes past the model straight to the store, so the value is seen after the next opening.
  saveMessage("KEY_OFFLINE_RECORD", stored);
  reopen();
  EXPECT_EQ(offline().getRecord().exp, 0);
  EXPECT_EQ(offline().getRecord().win, 2);
}

TEST_F(StoredModels, TheShorterClimbIsTheBetterAndThenTheOneWithMoreWins) {
  const struct {
    int wins, losses;
    bool best;
  } climbs[] = {{4, 3, true}, {4, 3, false}, {5, 2, true}, {8, 0, false}, {4, 2, true}};
  int number = 0;
  for (const auto& each : climbs) {
    const ZZROUNDRECORD round = climb(each.wins, each.losses);
    EXPECT_THAT(round, testing::FieldsAre(++number, each.losses, each.wins, each.best));
  }
}

TEST_F(StoredModels, OfflinePropsAreToppedUpOnceADay) {
  EXPECT_EQ(viewCards(), 3);
  // Taking 5 from 3 leaves 0.
  offline().delProp(ZZOFFLINEPROP::ViewCards, 5);
  // Neither a reopening on the same day, nor a clock set back three days, nor its return to today
  // counts as a new day. The next day raises the stock to 2.
  for (auto [day, count] : {std::pair{0, 0}, {-3, 0}, {0, 0}, {1, 2}}) {
    reopen(day);
    EXPECT_EQ(viewCards(), count) << "day " << day;
  }
  // The first reply uses up the chosen product whether it was paid or not, so the second one, with
  // no product chosen, must deliver nothing. The paid round brings 2 packs of 10 cards: 2 + 20 =
  // 22, and the new day adds nothing to a stock already above 2.
  for (bool paid : {false, true}) {
    offline().setCurrentBuyProductId("pm_kanpai");
    offline().buySuccess(paid, 2);
    offline().buySuccess(true, 1);
  }
  reopen(2);
  EXPECT_EQ(viewCards(), 22);

  // A shop's reply of a billion packs, or of more cards than an int holds, fills the stock and no further.
  offline().setCurrentBuyProductId("pm_kanpai");
  offline().buySuccess(true, 1'000'000'000);
  EXPECT_EQ(viewCards(), std::numeric_limits<int>::max());
  offline().addProp(ZZOFFLINEPROP::ViewCards, 1);
  EXPECT_EQ(viewCards(), std::numeric_limits<int>::max());
  offline().setCurrentBuyProductId("pm_kanpai");
  // A negative number of packs empties the stock and does not wrap around.
  offline().buySuccess(true, std::numeric_limits<int>::min());
  EXPECT_EQ(viewCards(), 0);
}

TEST_F(StoredModels, ADamagedRecordReadsAsItsDefaultAndCostsNoOtherKey) {
  const std::vector<std::string> keys{"KEY_OFFLINE_DATA", "KEY_OFFLINE_RECORD", "KEY_OFFLINE_PROP",
                                      "RecordAccountInfo"};
  for (const std::string& key : keys) {
    // Each round rebuilds the same state, one win, banker 2, nine cards and one account, so that
    // nothing left from the key before can hide a loss.
    offline().clearRecord();
    finish({.bankerLost = 0, .nextBankerSeat = 2});
    offline().addProp(ZZOFFLINEPROP::ViewCards, 9 - viewCards());
    saveAccount(1);
    const std::string sound = Store::LoadStringFromXML(key);
    // One character is cut off the end, so this record no longer reads as a whole.
    Store::SaveStringToXML(key, sound.substr(0, sound.size() - 1));
    reopen();

    SCOPED_TRACE(key);
    EXPECT_EQ(offline().getBankerCurr(), key == keys[0] ? NO_SEAT : 2);
    EXPECT_EQ(offline().getRecord().win, key == keys[1] ? 0 : 1);
    // A lost stock begins again with the 2 cards of a day.
    EXPECT_EQ(viewCards(), key == keys[2] ? 2 : 9);
    EXPECT_EQ(storage().hasAccountInfo(1), key != keys[3]);
  }
}

TEST_F(StoredModels, LoginsAndSettingsSurviveARestartWithNoSecretInTheClear) {
  storage().setRecordLogin("User1", "hunter1");
  storage().setWeChatVerifyToken("hunter-token");
  storage().saveRecordAccountInfo(
      {.accountName = "User1", .userId = 1, .headFrameType = -1, .privileges = {{.id = 11, .deadlinetime = 99}}});
  // The name is matched without regard to case. This changes the password of the account but not
  // that of the recorded login, which stays hunter1.
  storage().refreshRecordAccount("user1", "hunter2");
  storage().setRecordRoomId(12);
  // Room 0 is not recorded, so 12 remains.
  storage().setRecordRoomId(0);
  storage().setShowVideo(true);
  storage().setFreeMoneyReddotInfo({ZZFREEMONEYREDDOTINFO::Share, 20240603});
  reopen();

  // The name must be found first; otherwise the search for secrets below would also pass on a
  // store that decodes to nothing.
  EXPECT_THAT(decodedStore(), HasSubstr("User1"));
  // The passwords and the token all contain this word, so one search covers them.
  EXPECT_THAT(decodedStore(), Not(HasSubstr("hunter")));
  EXPECT_EQ(storage().getRecordPassword(), "hunter1");
  EXPECT_EQ(storage().getWeChatVerifyToken(), "hunter-token");
  const ZZACCOUNTINFO account = storage().getAccountInfo(1);
  EXPECT_EQ(account.password, "hunter2");
  EXPECT_EQ(account.headFrameType, -1);
  EXPECT_EQ(account.privileges.at(0).deadlinetime, 99);
  EXPECT_EQ(storage().getRecordRoomId(), 12);
  EXPECT_TRUE(storage().getShowVideo());
  EXPECT_THAT(storage().getFreeMoneyReddotInfo(),
              ElementsAre(testing::FieldsAre(1001, -1), testing::FieldsAre(1002, 20240603)));

  // Removing the account that is the recorded login clears that login too.
  storage().removeRecordAccountInfo(1);
  EXPECT_EQ(storage().getRecordUserName() + storage().getRecordPassword(), "");
}

TEST_F(StoredModels, ADamagedLineOfTheFileCostsNoLoginAccountOrRecord) {
  storage().setRecordLogin("User1", "hunter1");
  saveAccount(1);
  finish({.bankerLost = 0, .nextBankerSeat = 2});
  const std::filesystem::path file = engine::keyValueFile().path();
  // The file is changed between closing and reopening, so that the store reads the changed text.
  restart();
  std::string text = support::readFile(file).value();
  // The broken line goes after the first one, which leaves sound lines following it that must
  // still be read.
  text.insert(text.find('\n') + 1, "a line that lost its sign\n");
  engine::writeFile(file, text);
  reopen();

  EXPECT_EQ(storage().getRecordUserName(), "User1");
  EXPECT_EQ(storage().getRecordPassword(), "hunter1");
  EXPECT_TRUE(storage().hasAccountInfo(1));
  EXPECT_EQ(offline().getRecord().win, 1);
  EXPECT_EQ(offline().getBankerCurr(), 2);
  // The damaged file is kept beside the new one under another name.
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged1"));
}

TEST_F(StoredModels, KeepsTheThreeNewestAccounts) {
  // Id 0 is not saved, 4 pushes out 1, and saving 2 again moves it to the end: 3, 4, 2.
  for (int id : {1, 2, 3, 0, 4, 2}) saveAccount(id);
  EXPECT_THAT(savedIds(), ElementsAre(3, 4, 2));
}

TEST_F(StoredModels, ALongClearListOfAnEarlierInstallationIsCutAndProtectedAtTheNextSave) {
  saveAccount(1);
  // A copy of a truly saved entry fills the remaining fields, so that just the id and the clear
  // password differ.
  const AccountInfo sample = loadMessage<AccountVector>("RecordAccountInfo").value().account_vector(0);
  AccountVector old;
  for (int id = 1; id <= 5; ++id) {
    AccountInfo& account = *old.add_account_vector() = sample;
    account.set_user_id(id);
    account.set_account_password("hunter");
  }
  saveMessage("RecordAccountInfo", old);
  reopen();
  // Reading alone neither shortens the list nor rejects clear passwords; the next save does the
  // cutting and the protecting.
  EXPECT_THAT(savedIds(), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(storage().getAccountInfo(5).password, "hunter");

  saveAccount(6);
  EXPECT_THAT(savedIds(), ElementsAre(4, 5, 6));
  EXPECT_THAT(decodedStore(), Not(HasSubstr("hunter")));
}

TEST_F(StoredModels, OfflineCountersStartANewDayAtZero) {
  storage().setContinusWinNum(4);
  storage().setViewCardGuidNum(2);
  reopen();
  EXPECT_EQ(storage().getContinusWinNum(), 4);
  reopen(1);
  // The count of wins belongs to a day, while the number of guides shown stays.
  EXPECT_EQ(storage().getContinusWinNum(), 0);
  EXPECT_EQ(storage().getViewCardGuidNum(), 2);
}

}  // namespace
