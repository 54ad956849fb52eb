// What the web stand-in does beyond reading a reply off its file: profiles, choosing a room, orders and deliveries,
// the mailbox and the recharge board's prize.
#pragma once

#include <ctime>
#include <map>
#include <optional>
#include <set>

#include "Support/Servers/Web/WebStandIn.h"

namespace support {

bool isTimedProp(int id);
/// A membership that has a level and has not lapsed.
bool isValidMember(const Membership& membership);
/// What a privilege gives at the member's level; nothing without a membership.
engine::Value privilegeOf(const Membership& membership, int privilegeId);
/// Puts units of a prop into the bag, two hours each of a timed one, and returns the number or the seconds held.
int stock(Person& player, int propId, int units);

class Backend {
 public:
  /// Where the packages of recorded hands are served, one file a hand.
  static constexpr std::string_view REPLAYS = "/replays/";

  /// `variables` are those that never change.
  Backend(Account& account, engine::ValueMap variables) : account_(account), constants_(std::move(variables)) {
    tasksDay_ = dayNumber();
  }

  engine::Value perform(const engine::Value& operation, const WebCall& call);
  /// The bytes of a picture that was uploaded to that path.
  std::optional<std::string> picture(const std::string& path) const;
  /// The package file of a recorded hand, at the address that its entry gives.
  std::optional<std::string> replayPackage(const std::string& path) const;

  /// What "/firstcharge/check" answers until a first purchase is delivered; 0 offers nothing.
  void setFirstChargeStatus(int status) { firstChargeStatus_ = status; }
  void offerWelcomeGifts() { welcomeGiftsOffered_ = true; }
  void offerUploadingReplay() { uploadingOffered_ = true; }
  /// The account is new: it has signed in on no day yet.
  void openNewAccount() { signedDays_.emplace(); }
  /// So many reliefs from now on, and again each midnight.
  void offerDailyReliefs(int count);
  /// Dates of the membership count from the real today rather than from the game's first day.
  void useRealCalendar();
  /// Of each mail in the box, by its id, the whole days left before it is deleted; nothing before the box was first
  /// read, whose mails are dated from that day.
  std::map<std::string, int> mailDaysLeft() const;
  /// Of the game's time, on the thread that runs the game server: the entry that is still uploading is done a
  /// while after it was first given out, and its hand is played then.
  void passTime(double seconds);

 private:
  /// One call being worked on. What is put into `keys` takes the place of the reply's own.
  struct Work {
    const WebCall& call;
    engine::ValueMap variables;
    engine::ValueMap keys;

    void refuse(int code, const char* reason) { keys = {{"code", code}, {"reason", reason}}; }
  };
  struct Order {
    std::string id;
    std::string productId;
  };

  void describeUsers(Work& work);
  void describeBoard(Work& work);
  void placeRecharges(Work& work) const;
  void describeGifts(Work& work);
  void describeUser(Work& work);
  void changeProfile(Work& work);
  void takePicture(Work& work);
  void pickRoom(Work& work);
  void signUpForMatch(Work& work);
  void tellRunningMatch(Work& work);
  void storePrizeContact(Work& work);
  void describePrizeContact(Work& work);
  void enterRoom(Work& work);
  void takeOrder(Work& work);
  void deliver(Work& work);
  void sellItem(Work& work);
  void spinWheel(Work& work);
  void listSpins(Work& work);
  void rememberProp(Work& work);
  void handBackProp(Work& work);
  void checkFirstCharge(Work& work);
  void checkVerifyCode(Work& work);
  void checkAuthCode(Work& work);
  void submitRealName(Work& work);
  void describeRealName(Work& work);
  void checkSafety(Work& work);
  void bind(Work& work);
  void unbindEmail(Work& work);
  void setUpUserName(Work& work);
  // The prize exchange: Exchange.cpp
  void describeCatalogue(Work& work);
  void exchangeForBeans(Work& work);
  void exchangeForFee(Work& work);
  void exchangeForGoods(Work& work);
  void buyWithBeans(Work& work);
  void describeRecords(Work& work);
  /// Spends the goods' price in tickets, takes one from its stock and records the order; false after a refusal.
  bool sellForTickets(Work& work, engine::Value& goods, int status);
  void record(Work& work, const engine::Value& goods, int status, std::int64_t tickets);
  engine::ValueList& ticketGoods();
  engine::ValueList& records();
  // The membership.
  void describeMembershipConfig(Work& work);
  void giveMembersAward(Work& work);
  void grantTrialWeek(Work& work);
  void describeTrial(Work& work);
  void grantTrial(Work& work);
  void describeTrialPrivileges(Work& work);
  void sellMembership(Work& work, int propId, int count);
  void countMail(Work& work);
  void listMail(Work& work);
  void showMail(Work& work);
  void takeAttachments(Work& work);
  void awardRecharge(Work& work);
  // The chest shop and the gift codes: Chests.cpp
  void sellChest(Work& work);
  void openChests(Work& work);
  void openTaskChest(Work& work);
  void sellOtherChests(Work& work);
  void redeemGiftCode(Work& work);
  // The private rooms: Privy.cpp
  void createPrivyRoom(Work& work);
  void describePrivyRoom(Work& work);
  void joinPrivyRoom(Work& work);
  void describePrivyHistory(Work& work);
  void tellRunningTable(Work& work);
  std::optional<PrivyRoom> privyRoomAsked(Work& work);
  // The novice course: Novice.cpp
  void describeCourse(Work& work);
  void dealNoviceHand(Work& work);
  void rewardNoviceHand(Work& work);
  // The bag: Bag.cpp
  void describeBag(Work& work);
  void erase(Work& work);
  void pauseTimers(Work& work);
  void describeSignIn(Work& work);
  void signIn(Work& work);
  void resign(Work& work);
  void claimSignStep(Work& work);
  /// The week as signed so far, in the shape of the replies' "signinfo"; its day's beans are those given, if any.
  engine::Value liveSignIn(std::optional<std::int64_t> paid = std::nullopt) const;
  /// Whether the day of the sign-in record is among the days signed, as the login reports it.
  bool signedToday() const;
  /// The days signed, by their number.
  std::vector<std::int64_t> signedDays() const;
  // The red-packet invitations: Invitations.cpp
  void describeInviteStatus(Work& work);
  void describeInvitations(Work& work);
  void payRedPackets(Work& work);
  void describeInviteTotals(Work& work);
  void checkInviteCode(Work& work);
  // The reward offers.
  void describeOffers(Work& work);
  void checkOffer(Work& work);
  void listTasks(Work& work);
  void rewardTask(Work& work);
  /// The day's tasks as the hands that the player has played since the start have moved them on.
  engine::Value liveTasks();
  /// Once the calendar has turned, every task starts again from the account as it stands: the day's hands count from
  /// its midnight, not from when the list is next asked for.
  void turnTasksDay();
  void describeActivities(Work& work);
  void describeComeback(Work& work);
  void rewardComeback(Work& work);
  /// The returning player's groups of tasks, with the rewards taken so far marked.
  engine::Value liveComeback() const;
  // Free beans, the relief and the welcome gifts: FreeBeans.cpp
  void describeFreeBeans(Work& work);
  void takeFreeBeans(Work& work);
  void describeRelief(Work& work);
  void giveRelief(Work& work);
  engine::Value liveWelcomeGifts() const;
  void describeWelcomeGifts(Work& work);
  void giveWelcomeGift(Work& work);
  // The recorded hands
  void listReplays(Work& work);
  void listPlayedMatches(Work& work);
  void describeReplay(Work& work);
  engine::Value replayEntry(const Recording& recording) const;
  /// The hand of the entry that the list offers as still uploading, played as the entry is first asked for.
  const Recording* uploadingHand();
  /// That entry as the list and the abstract give it: the hand that it holds, still uploading until it has ended.
  engine::Value uploadingEntry(const engine::Value& fixed);
  Person personWithId(const std::string& id) const;
  engine::Value mailNow(const engine::Value& mail) const;
  /// The prizes of the matches that the purse does not take at once, a mail a match, then the mails of the file.
  engine::Value allMails() const;

  Account& account_;
  engine::ValueMap constants_;
  int ordersTaken_ = 0;
  /// Whether the red packets that the invited friends have earned are collected, and the beans they paid so far.
  bool redPacketsPaid_ = false;
  std::int64_t redPacketBeans_ = 0;
  /// 3 once the player has entered a friend's code.
  int inviteVerifyStatus_ = 0;
  /// The spins of each grade, which gives its prizes in turn, as often each as the odds' page says.
  std::map<int, std::size_t> betsPlaced_;
  /// The records of the spins, newest first.
  engine::ValueList spins_;
  /// By the path at which they are served: the latest few of those uploaded.
  std::map<std::string, std::string> pictures_;
  int picturesTaken_ = 0;
  int exchanges_ = 0;
  /// Seeds the deals of the novice course, one after another.
  int dealsMade_ = 0;
  bool noviceChestTaken_ = false;
  /// The goods for tickets with their stock, and the player's records, newest first.
  engine::ValueList ticketGoods_;
  engine::ValueList records_;
  bool recordsRead_ = false;
  /// Every order counts as paid by the time its delivery is asked for.
  std::vector<Order> undelivered_;
  /// The prop to be bought once the coins for it are delivered, and how many of it.
  std::string willBuy_;
  int willBuyCount_ = 0;
  int firstChargeStatus_ = 0;
  /// Null until a real name is submitted.
  engine::Value realName_;
  /// The contact details for physical prizes; none until the player has sent them.
  engine::Value prizeContact_;
  /// Of the members' day: the gift bag taken, and the privileges chosen to try.
  bool awardTaken_ = false;
  /// The stand-ins' one calendar, in seconds of Beijing: it starts on the game's first day, or on the real day, and
  /// moves on as time passes, so that its days turn at midnight.
  std::optional<double> calendarStart_;
  std::time_t today() const;
  /// Days counted from 1970-01-01 in Beijing.
  std::int64_t dayNumber() const;
  std::vector<int> trial_;
  /// When the mails of the file were first read, on the calendar.
  mutable std::optional<std::time_t> mailsRead_;
  /// The mails read and those whose attachments were taken, by id; the rest are as their file has them.
  std::set<std::string> mailRead_, attachmentsTaken_;
  bool rechargeAwarded_ = false;
  /// Tasks by id: whether their reward has been taken today. Progress comes from the account's hands: on the day
  /// that the servers started from the replies' figures and the hands played since, on a later day from the hands
  /// played since its midnight, when the account stood as `tasksFrom_`.
  std::map<int, bool> tasksTaken_;
  std::int64_t tasksDay_ = 0;
  std::optional<Person> tasksFrom_;
  /// The days signed, by their number: none kept until the player signs or makes one up, while the record has the
  /// days of the week before yesterday. The days on which a card made up a missed one; the steps claimed, by the
  /// Monday of their week.
  std::optional<std::vector<std::int64_t>> signedDays_;
  std::vector<std::int64_t> resignedOn_;
  std::vector<std::pair<std::int64_t, int>> stepsClaimed_;
  /// The prizes of the chest shop are drawn in turn for each kind of chest; a code pays once.
  std::map<int, std::size_t> chestsOpened_;
  std::set<std::string> codesUsed_;
  /// The returning player's gifts taken, by group and task.
  std::set<std::pair<int, int>> comebackTaken_;
  /// The free-beans items paid, each with the day it was paid on; the reliefs of a day and the day they were last
  /// counted out for; the welcome gifts taken so far, one a day: the day of the last.
  std::map<int, std::int64_t> freeBeansTaken_;
  /// The day of the last top-up delivered, which the day's first top-up bonus asks for.
  std::optional<std::int64_t> toppedUpDay_;
  int dailyReliefs_ = 0;
  std::int64_t reliefsDay_ = 0;
  /// The day's reliefs are counted out anew once the calendar has turned.
  void refillReliefs();
  int welcomeGiftsTaken_ = 0;
  std::optional<std::int64_t> welcomeGiftDay_;
  bool welcomeGiftsOffered_ = false;
  /// The privileges that gifts have granted, by id, with the moment when each runs out.
  std::map<int, std::time_t> giftedPrivileges_;
  /// The game's seconds since the server started, and when it first gave out the entry that is still uploading.
  double secondsPassed_ = 0;
  std::optional<double> uploadSeen_;
  bool uploadingOffered_ = false;
  bool uploadEnded_ = false;
  std::optional<Recording> uploaded_;
};

}  // namespace support
