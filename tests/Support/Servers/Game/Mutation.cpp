#include "Support/Servers/Game/Mutation.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>

namespace support {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

/// The edges of the numbers' kinds, of 32 and 64 bits, and numbers just past what a count, a seat, a card or a face may
/// be.
constexpr std::int64_t EDGES[] = {-1,
                                  0,
                                  1,
                                  2,
                                  3,
                                  4,
                                  5,
                                  7,
                                  8,
                                  13,
                                  54,
                                  99,
                                  108,
                                  255,
                                  256,
                                  65'535,
                                  std::numeric_limits<std::int32_t>::max(),
                                  std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::uint32_t>::max(),
                                  std::int64_t{1} << 40,
                                  -(std::int64_t{1} << 40),
                                  std::int64_t{1} << 53,
                                  std::numeric_limits<std::int64_t>::max(),
                                  std::numeric_limits<std::int64_t>::min()};

/// Nested messages deeper than this are left as they are.
constexpr int DEEPEST = 6;
/// What a list of messages grows by, in copies of its first.
constexpr int MORE_MESSAGES = 40;
/// The most numbers that a list of them grows by.
constexpr int MORE_NUMBERS = 120;
/// The longest text made, in bytes.
constexpr int LONG_TEXT = 2'000;

bool once(engine::Random& chance, int in) { return chance.between(1, in) == 1; }

/// A third of them small, near the range of a seat, a card's face or a count; the rest at an edge.
std::int64_t unfitNumber(engine::Random& chance) {
  if (once(chance, 3)) return chance.between(-20, 179);
  return EDGES[chance.next() % std::size(EDGES)];
}

/// Well-formed texts that are hard to lay out: many wide characters, marks stacked on one letter, lines and
/// controls, and the characters that turn a line's direction.
std::string awkwardText(engine::Random& chance) {
  static const char* const PIECES[] = {"长",           "\xcc\x81",         "\n",           "\r\n", "\t", "\x7f",
                                       "\xe2\x80\xae", "\xf0\x9f\x82\xa1", "\xef\xbf\xbf", " "};
  const char* piece = PIECES[chance.next() % std::size(PIECES)];
  std::string text = "a";
  while (text.size() < static_cast<std::size_t>(LONG_TEXT)) text += piece;
  return text;
}

std::string unfitText(engine::Random& chance) {
  switch (chance.between(0, 3)) {
    case 0:
      return {};
    case 1:
      // Bytes that begin no character
      return std::string(chance.between(0, LONG_TEXT), static_cast<char>(0x80 | chance.between(0, 0x3f)));
    case 2:
      return awkwardText(chance);
    default:
      return "\xe4\xb8";  // the first two bytes of a character of three
  }
}

void mutateRepeated(Message& message, const FieldDescriptor& field, engine::Random& chance) {
  const Reflection& reflection = *message.GetReflection();
  const int size = reflection.FieldSize(message, &field);
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: {
      for (int at = 0; at < size; ++at)
        if (once(chance, 3))
          reflection.SetRepeatedInt32(&message, &field, at, static_cast<std::int32_t>(unfitNumber(chance)));
      const int more = once(chance, 3) ? chance.between(0, MORE_NUMBERS) : 0;
      for (int added = 0; added < more; ++added)
        reflection.AddInt32(&message, &field, static_cast<std::int32_t>(unfitNumber(chance)));
      if (size > 0 && once(chance, 5)) reflection.ClearField(&message, &field);
      break;
    }
    case FieldDescriptor::CPPTYPE_INT64:
      for (int at = 0; at < size; ++at) reflection.SetRepeatedInt64(&message, &field, at, unfitNumber(chance));
      break;
    case FieldDescriptor::CPPTYPE_UINT32:
      for (int at = 0; at < size; ++at)
        reflection.SetRepeatedUInt32(&message, &field, at, static_cast<std::uint32_t>(unfitNumber(chance)));
      break;
    case FieldDescriptor::CPPTYPE_STRING:
      for (int at = 0; at < size; ++at) reflection.SetRepeatedString(&message, &field, at, unfitText(chance));
      break;
    default:
      break;
  }
}

void mutateSingle(Message& message, const FieldDescriptor& field, engine::Random& chance) {
  const Reflection& reflection = *message.GetReflection();
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      reflection.SetInt32(&message, &field, static_cast<std::int32_t>(unfitNumber(chance)));
      break;
    case FieldDescriptor::CPPTYPE_INT64:
      reflection.SetInt64(&message, &field, unfitNumber(chance));
      break;
    case FieldDescriptor::CPPTYPE_UINT32:
      reflection.SetUInt32(&message, &field, static_cast<std::uint32_t>(unfitNumber(chance)));
      break;
    case FieldDescriptor::CPPTYPE_UINT64:
      reflection.SetUInt64(&message, &field, static_cast<std::uint64_t>(unfitNumber(chance)));
      break;
    case FieldDescriptor::CPPTYPE_BOOL:
      reflection.SetBool(&message, &field, once(chance, 2));
      break;
    case FieldDescriptor::CPPTYPE_STRING:
      reflection.SetString(&message, &field, unfitText(chance));
      break;
    default:
      // An enumeration keeps its value: the parser would keep an unknown one apart, unread.
      return;
  }
  // A required field stays, or the message would not parse at all.
  if (!field.is_required() && once(chance, 10)) reflection.ClearField(&message, &field);
}

void mutate(Message& message, int percent, engine::Random& chance, int depth) {
  const Reflection& reflection = *message.GetReflection();
  const google::protobuf::Descriptor& kind = *message.GetDescriptor();
  for (int index = 0; index < kind.field_count(); ++index) {
    const FieldDescriptor& field = *kind.field(index);
    const bool struck = chance.between(1, 100) <= percent;
    const bool nested = field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
    if (nested && field.is_repeated()) {
      const int size = reflection.FieldSize(message, &field);
      if (depth < DEEPEST)
        for (int at = 0; at < size; ++at)
          mutate(*reflection.MutableRepeatedMessage(&message, &field, at), percent, chance, depth + 1);
      if (struck && size > 0 && once(chance, 4)) {
        for (int added = 0; added < MORE_MESSAGES; ++added)
          reflection.AddMessage(&message, &field)->CopyFrom(reflection.GetRepeatedMessage(message, &field, 0));
      }
      if (struck && size > 0 && once(chance, 4)) reflection.RemoveLast(&message, &field);
    } else if (nested) {
      if (reflection.HasField(message, &field) && depth < DEEPEST)
        mutate(*reflection.MutableMessage(&message, &field), percent, chance, depth + 1);
    } else if (struck) {
      field.is_repeated() ? mutateRepeated(message, field, chance) : mutateSingle(message, field, chance);
    }
  }
}

}  // namespace

std::string mutated(const Message& message, int percent, engine::Random& chance) {
  const std::unique_ptr<Message> copy(message.New());
  copy->CopyFrom(message);
  mutate(*copy, percent, chance, 0);
  return copy->SerializePartialAsString();
}

}  // namespace support
