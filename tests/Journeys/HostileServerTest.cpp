// A game server that sends what no honest one would: seats and users that are nobody at the table, card ids that are
// no card, negative counts and times, long repeated fields and nested bytes that hold anything. The table takes every
// message that the client hears there without a crash.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <climits>
#include <random>

#include "Journeys/OnlineJourney.h"
#include "Models/AppModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Models/UserShowInfoModel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Records/MessageIds.h"

namespace {

namespace pb = google::protobuf;

/// The messages that the client reads at a table and in the hall, under their ids.
struct Heard {
  MsgId id;
  // The full name under which the generated descriptor pool knows the message. The lookups use the
  // result unchecked, so a misspelt name breaks the run instead of being skipped.
  const char* type;
};

// Id and type are separate because they can differ: ACKShowMain carries an NTFShowMain. Rows are
// drawn with equal chance, both for the messages sent and for those nested in bytes fields, so a
// new row is enough to bring a message into the test.
constexpr Heard HEARD[] = {
    {MsgId::NTFTableEvent, "NTFTableEvent"},
    {MsgId::ACKJoinGame, "ACKJoinGame"},
    {MsgId::ACKRejoinGame, "ACKRejoinGame"},
    {MsgId::ACKReady, "ACKReady"},
    {MsgId::NTFContinueCount, "NTFContinueCount"},
    {MsgId::NTFWaitReadyLefttime, "NTFWaitReadyLefttime"},
    {MsgId::NTFGameInit, "NTFGameInit"},
    {MsgId::NTFDealCards, "NTFDealCards"},
    {MsgId::NTFToken, "NTFToken"},
    {MsgId::NTFShowMain, "NTFShowMain"},
    {MsgId::ACKShowMain, "NTFShowMain"},
    {MsgId::NTFGrabMain, "NTFGrabMain"},
    {MsgId::NTFButtomUp, "NTFButtomUp"},
    {MsgId::NTFBottom, "NTFBottom"},
    {MsgId::NTFCover, "NTFCover"},
    {MsgId::NTFButtomUpCover, "NTFButtomUpCover"},
    {MsgId::NTFPlayCards, "NTFPlayCards"},
    {MsgId::NTFFollowCards, "NTFFollowCards"},
    {MsgId::NTFScoreChange, "NTFScoreChange"},
    {MsgId::NTFDigOut, "NTFDigOut"},
    {MsgId::NTFSingleLastCards, "NTFSingleLastCards"},
    {MsgId::NTFSingleCoverCard, "NTFSingleCoverCard"},
    {MsgId::NTFMain5River, "NTFMain5River"},
    {MsgId::NTFTrusteeship, "NTFTrusteeship"},
    {MsgId::NTFThrowFail, "NTFThrowFail"},
    {MsgId::NTFBoardInfo, "NTFBoardInfo"},
    {MsgId::NTFResult, "NTFResult"},
    {MsgId::NTFPraFinalResult, "NTFPraFinalResult"},
    {MsgId::NTFOneByOneSchedule, "NTFOneByOneSchedule"},
    {MsgId::NTFMoneyChange, "NTFMoneyChange"},
    {MsgId::NTFFreeCharge, "NTFFreeCharge"},
    {MsgId::NTFCharmChg, "NTFCharmChg"},
    {MsgId::NTFChat, "NTFChat"},
    {MsgId::NTFVipChat, "NTFVipChat"},
    {MsgId::NTFUseProp, "NTFUseProp"},
    {MsgId::ACKUseProp, "ACKUseProp"},
    {MsgId::NTFKickOff, "NTFKickOff"},
    {MsgId::ACKGuessCards, "ACKGuessCards"},
    {MsgId::NTFGuessCards, "NTFGuessCards"},
    {MsgId::NTFGuessCardsList, "NTFGuessCardsList"},
    {MsgId::NTFHorn, "NTFHorn"},
    {MsgId::NTFRefreshChange, "NTFRefreshChange"},
    {MsgId::NTFSyncMatch, "NTFSyncMatch"},
    {MsgId::NTFCurPlays, "NTFCurPlays"},
    {MsgId::NTFMatchGameResult, "NTFMatchGameResult"},
    {MsgId::NTFPromotion, "NTFPromotion"},
    {MsgId::NTFMatchOut, "NTFMatchOut"},
    {MsgId::NTFMatchTable, "NTFMatchTable"},
};

/// Fills a message with values that a seeded chance draws: now one that means something here (a user at the table,
/// a card), now one that means nothing (a seat of 7, a card of 0xFFFF, a count below zero, the extremes).
class Filler {
 public:
  // The users must not be empty, since number() draws an index from them. With one build, the same
  // seed and the same users give the same messages in the same order, so a failing seed can be run
  // again.
  Filler(std::uint64_t seed, std::vector<std::int64_t> users) : random_(seed), users_(std::move(users)) {}

  // Walks the fields by descriptor and reflection, so no message type needs code of its own. The
  // depth is 0 for a message that is sent and grows by one with each message nested in it, which
  // limits both recursion and size.
  void fill(pb::Message& message, int depth = 0) {
    const pb::Descriptor* type = message.GetDescriptor();
    const pb::Reflection* reflection = message.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
      const pb::FieldDescriptor* field = type->field(i);
      // An optional or repeated field is left out one time in four. A required one is never
      // skipped here, because protobuf treats a message that lacks it as uninitialized.
      if (!field->is_required() && below(4) == 0) continue;
      // Long lists occur only at the top level. A nested repeated field gets 0 to 3 elements, as
      // lists of thousands inside lists of thousands would multiply beyond use.
      const int count = !field->is_repeated() ? 1 : depth > 0 ? below(4) : repeats();
      for (int n = 0; n < count; ++n) {
        if (field->cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE) {
          // Ends the recursion for types that contain themselves or each other: a message at depth
          // 3 gets no further messages. The depth is the same for the remaining repeats, so the
          // loop can stop.
          if (depth > 2) break;
          pb::Message* inner = field->is_repeated() ? reflection->AddMessage(&message, field)
                                                    : reflection->MutableMessage(&message, field);
          // The outer message owns the inner one, so the pointer is only filled and not deleted.
          fill(*inner, depth + 1);
        } else {
          set(message, *reflection, *field, depth);
        }
      }
    }
  }

 private:
  // Gives 0 to n - 1, as the distribution includes both ends. n must be at least 1, since 0 would
  // make the range run backwards.
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  // Mixes empty, single, short (2 to 5), middling (20 to 39) and long lists. The longest, 3000,
  // needs the last of six cases and then one chance in three, so about one repeated field in 18
  // among those not left out.
  int repeats() {
    switch (below(6)) {
      case 0:
        return 0;
      case 1:
        return 1;
      case 2:
        return 2 + below(4);
      case 3:
        return 20 + below(20);
      case 4:
        return 100;
      default:
        return below(3) == 0 ? 3000 : 4;
    }
  }

  // Five sources with equal chance: a listed user, 0 to 3, a card id built by the game's own
  // makeId, 0 to 99, or an odd value. The field's meaning plays no part, so a seat may receive a
  // user's id and a count may receive a card.
  std::int64_t number() {
    // Held in 64 bits so that values just past the 32-bit range can be listed too. Narrower fields
    // receive them cut down by the casts in set().
    static constexpr std::int64_t ODD[] = {-1,
                                           -2,
                                           4,
                                           5,
                                           7,
                                           255,
                                           256,
                                           1000,
                                           0xFFFF,
                                           0x10000,
                                           INT_MAX,
                                           INT_MIN,
                                           static_cast<std::int64_t>(INT_MAX) + 1,
                                           LLONG_MAX,
                                           LLONG_MIN};
    switch (below(5)) {
      case 0:
        return users_[below(static_cast<int>(users_.size()))];
      case 1:
        return below(4);
      case 2:
        return card::makeId(below(6), below(15));
      case 3:
        return below(100);
      default:
        return ODD[below(std::size(ODD))];
    }
  }

  std::string bytes(const pb::FieldDescriptor& field, int depth) {
    std::string text;
    // A bytes field mostly holds a message; here, a message of some type or anything at all.
    if (field.type() == pb::FieldDescriptor::TYPE_BYTES && depth < 2 && below(2) == 0) {
      // Depth rises with every message packed into bytes, so the chain ends: a field at depth 0
      // may hold a message at depth 1, whose bytes may hold one at depth 2, whose bytes are plain.
      const HostileMessage inner = anyMessage(depth + 1);
      return inner->SerializeAsString();
    }
    // A text must be UTF-8, which the wire checks; its letters are anything.
    const bool raw = field.type() == pb::FieldDescriptor::TYPE_BYTES;
    // One time in three the text is empty outright, otherwise it has 0 to 39 characters.
    const int length = below(3) == 0 ? 0 : below(40);
    // Raw bytes take any value from 0 to 255. Text stays within 32 to 126, the printable ASCII
    // characters, each of which is valid UTF-8 by itself.
    for (int i = 0; i < length; ++i) text.push_back(static_cast<char>(raw ? below(256) : 32 + below(95)));
    return text;
  }

  using HostileMessage = std::unique_ptr<pb::Message>;
  // The type is drawn without regard to the field that will hold it, so the client may find one
  // message's bytes where it expects another's. Callers pass a depth of at least 1, which keeps
  // the lists inside short.
  HostileMessage anyMessage(int depth) {
    const Heard& heard = HEARD[below(std::size(HEARD))];
    const pb::Descriptor* type = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(heard.type);
    // The factory's prototype is shared and stays with the factory; New() makes a separate
    // message, which the unique pointer then owns.
    HostileMessage message(pb::MessageFactory::generated_factory()->GetPrototype(type)->New());
    fill(*message, depth);
    return message;
  }

  // Reflection has separate calls for repeated and single fields, and using the wrong one is a
  // fatal error in protobuf, so each case chooses by the field's label. fill() calls this once per
  // element.
  void set(pb::Message& message, const pb::Reflection& reflection, const pb::FieldDescriptor& field, int depth) {
    using T = pb::FieldDescriptor;
    const bool many = field.is_repeated();
    // Drawn even for enum and string fields, which do not use it. Moving it into the cases would
    // shift every later draw and change what each seed produces.
    const std::int64_t value = number();
    switch (field.cpp_type()) {
      // The cast keeps the low 32 bits: INT_MAX + 1 arrives as INT_MIN, LLONG_MAX as -1 and
      // LLONG_MIN as 0.
      case T::CPPTYPE_INT32:
        many ? reflection.AddInt32(&message, &field, static_cast<std::int32_t>(value))
             : reflection.SetInt32(&message, &field, static_cast<std::int32_t>(value));
        break;
      case T::CPPTYPE_INT64:
        many ? reflection.AddInt64(&message, &field, value) : reflection.SetInt64(&message, &field, value);
        break;
      case T::CPPTYPE_UINT32:
        many ? reflection.AddUInt32(&message, &field, static_cast<std::uint32_t>(value))
             : reflection.SetUInt32(&message, &field, static_cast<std::uint32_t>(value));
        break;
      case T::CPPTYPE_UINT64:
        many ? reflection.AddUInt64(&message, &field, static_cast<std::uint64_t>(value))
             : reflection.SetUInt64(&message, &field, static_cast<std::uint64_t>(value));
        break;
      case T::CPPTYPE_BOOL:
        // Only the lowest bit counts, so -1 gives true and 4 gives false.
        many ? reflection.AddBool(&message, &field, value & 1) : reflection.SetBool(&message, &field, value & 1);
        break;
      case T::CPPTYPE_DOUBLE:
        many ? reflection.AddDouble(&message, &field, static_cast<double>(value))
             : reflection.SetDouble(&message, &field, static_cast<double>(value));
        break;
      case T::CPPTYPE_FLOAT:
        many ? reflection.AddFloat(&message, &field, static_cast<float>(value))
             : reflection.SetFloat(&message, &field, static_cast<float>(value));
        break;
      case T::CPPTYPE_ENUM: {
        // Picks one of the enum's declared values, so enum fields stay within their type. Unknown
        // kinds can reach the client only through fields declared as plain integers.
        const pb::EnumValueDescriptor* each = field.enum_type()->value(below(field.enum_type()->value_count()));
        many ? reflection.AddEnum(&message, &field, each) : reflection.SetEnum(&message, &field, each);
        break;
      }
      case T::CPPTYPE_STRING:
        many ? reflection.AddString(&message, &field, bytes(field, depth))
             : reflection.SetString(&message, &field, bytes(field, depth));
        break;
      case T::CPPTYPE_MESSAGE:
        // fill() handles nested messages itself and does not call this for them; the case is here
        // to complete the switch.
        break;
    }
  }

 public:
  /// A message of the kind and its id.
  std::pair<MsgId, HostileMessage> next() {
    const Heard& heard = HEARD[below(std::size(HEARD))];
    const pb::Descriptor* type = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(heard.type);
    HostileMessage message(pb::MessageFactory::generated_factory()->GetPrototype(type)->New());
    fill(*message);
    return {heard.id, std::move(message)};
  }

 private:
  // All draws come from this one generator, so an extra draw anywhere changes everything that
  // follows it for the same seed.
  std::mt19937_64 random_;
  std::vector<std::int64_t> users_;
};

class HostileServer : public OnlineJourney, public testing::WithParamInterface<std::uint64_t> {};

TEST_P(HostileServer, ATableThatHearsNonsenseDoesNotFall) {
  playToTheFirstLead();
  // Eight entries in all: the player, three fixed numbers and the four users seated. The seats are
  // read only once play has begun, when the server has them filled.
  std::vector<std::int64_t> users{static_cast<std::int64_t>(account.player().id), 0, -1, 42};
  for (int seat = 0; seat < 4; ++seat) users.push_back(static_cast<std::int64_t>(gameServer.seatedAt(seat)));
  Filler filler(GetParam(), users);
  for (int i = 0; i < 300; ++i) {
    auto [id, message] = filler.next();
    // Adds the position, seed, id and type to any failure reported while this message is being
    // handled, which is enough to find it again.
    SCOPED_TRACE(fmt::format("message {} of seed {}: {:#x} {}", i, GetParam(), static_cast<std::uint32_t>(id),
                             message->GetTypeName()));
    gameServer.send(id, *message);
    // Gives the client time to take in one message before the next is sent, about 30 seconds for
    // the whole run. The loop holds no expectation of its own: getting through it is the test.
    wait(0.1f);
  }
  // The client took the turns that the server handed out, however absurd; the stand-in's referee saw them as fouls.
  gameServer.forgetFouls();
}

// The end of the range is excluded, so the seeds are 1 to 8 and the suite sends 2,400 messages.
INSTANTIATE_TEST_SUITE_P(Seeds, HostileServer, testing::Range<std::uint64_t>(1, 9));

using Strangers = OnlineJourney;

// Each message names thousands of users who are nobody the table has seen: they join, describe themselves and get
// ready. The models hold the table's own, and the hand is played with its seats as they were.
TEST_F(Strangers, ATableThatIsToldOfThousandsOfStrangersKeepsItsOwn) {
  constexpr int MESSAGES = 10, NAMED = 2'500;
  sitDown(CLASSIC);
  // Starts far above small ids and still fits a signed 64-bit field after the cast. The suffix
  // matters, since shifting a plain int by 50 is undefined.
  std::uint64_t stranger = 1ULL << 50;
  for (int message = 0; message < MESSAGES; ++message) {
    NTFTableEvent event;
    for (int item = 0; item < NAMED; ++item) {
      const TABLE_EVENT kinds[] = {TABLE_EVENT::JoinTable, TABLE_EVENT::UserInfoChange, TABLE_EVENT::TableInfoShow,
                                   TABLE_EVENT::Ready};
      // The kinds take turns, so each message holds 625 of each. Every item uses a fresh id, which
      // makes 25,000 strangers with one event apiece.
      const TABLE_EVENT kind = kinds[item % std::size(kinds)];
      TableEventItem* named = event.add_event_list();
      named->set_event_type(static_cast<int>(kind));
      named->set_user_id(static_cast<std::int64_t>(stranger++));
      // These two kinds carry a serialized message of their own in the buffer; joining and getting
      // ready need just the kind and the user.
      if (kind == TABLE_EVENT::UserInfoChange) {
        UserInfo profile;
        profile.set_nick("陌生人");
        named->set_pb_buffer(profile.SerializeAsString());
      } else if (kind == TABLE_EVENT::TableInfoShow) {
        UserShow show;
        show.set_viplevel(3);
        named->set_pb_buffer(show.SerializeAsString());
      }
    }
    gameServer.send(MsgId::NTFTableEvent, event);
    wait(0.1f);
  }
  // Well below the 625 strangers of one kind in a single message, so a model that kept even one
  // message's worth would fail, while the table's own users have ample room.
  constexpr std::size_t FEW = 300;
  EXPECT_LT(models().getTableModel()->getUsers().size(), FEW);
  EXPECT_LT(models().getUserModel()->knownUsers(), FEW);
  EXPECT_LT(models().getUserShowInfoModel()->knownUsers(), FEW);
  for (int seat = 0; seat < 4; ++seat) {
    const std::uint64_t seated = gameServer.seatedAt(seat);
    // The server's seating is the measure: a stranger who joined must not have taken over a seat
    // in the client's model.
    EXPECT_EQ(models().getTableModel()->getUserInRealSeat(seat), seated);
    // Whatever keeps the strangers out must not drop the profiles of those seated, so each must
    // still have a nick.
    EXPECT_FALSE(models().getUserModel()->getUserInfo(seated).nick.empty()) << "seat " << seat;
  }
  // The player gets ready only now, so the whole hand is dealt and played on models that have
  // already been through the flood.
  tap("准 备");
  player->playUntil([&] { return gameServer.handsFinished() == 1; }, "the hand's end");
}

}  // namespace
