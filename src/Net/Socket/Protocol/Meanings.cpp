/*
 * Walks a parsed protobuf message by reflection and rewrites in place the whole-number fields
 * whose `means` option gives them a range. readWithinMeanings goes through the fields and descends
 * into nested messages; readNumbers looks up a field's meaning and passes its values through
 * valueOf, within and setValue. Repeated cards are filtered instead, so their list may shrink,
 * while other lists keep their length.
 */
#include "Net/Socket/Protocol/Meanings.h"

#include <vector>

#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Records/Cards.h"
#include "Records/Seats.h"
#include "Records/WireRanges.h"

namespace {

using google::protobuf::FieldDescriptor;

std::int64_t within(Meaning meaning, std::int64_t value) {
  switch (meaning) {
    case MEANS_SEAT:
      // The comparison stops a value that fits only after narrowing: 4294967297 becomes 1 as an
      // int, differs from the original, and so gives NO_SEAT.
      return isSeat(static_cast<int>(value)) && value == static_cast<int>(value) ? value : NO_SEAT;
    case MEANS_COUNT:
      return wire::countOf(value);
    case MEANS_WAIT:
      return wire::waitOf(value);
    // A single card has no list to leave, so it comes back unchanged; readNumbers filters repeated
    // cards itself.
    case MEANS_CARD:
    case MEANS_NUMBER:
      break;
  }
  return value;
}

bool isWhole(const FieldDescriptor& field) {
  return field.cpp_type() == FieldDescriptor::CPPTYPE_INT32 || field.cpp_type() == FieldDescriptor::CPPTYPE_INT64;
}

// `at` counts only for a repeated field. The reflection getter has to match the field's C++ type,
// hence the branch on 32 or 64 bits.
std::int64_t valueOf(const google::protobuf::Message& message, const FieldDescriptor& field, int at) {
  const auto* reflection = message.GetReflection();
  const bool many = field.is_repeated();
  if (field.cpp_type() == FieldDescriptor::CPPTYPE_INT32)
    return many ? reflection->GetRepeatedInt32(message, &field, at) : reflection->GetInt32(message, &field);
  return many ? reflection->GetRepeatedInt64(message, &field, at) : reflection->GetInt64(message, &field);
}

/// The value fits the field: the meanings' ranges lie within 32 bits.
void setValue(google::protobuf::Message& message, const FieldDescriptor& field, int at, std::int64_t value) {
  const auto* reflection = message.GetReflection();
  if (field.cpp_type() == FieldDescriptor::CPPTYPE_INT32) {
    if (field.is_repeated())
      return reflection->SetRepeatedInt32(&message, &field, at, static_cast<std::int32_t>(value));
    return reflection->SetInt32(&message, &field, static_cast<std::int32_t>(value));
  }
  if (field.is_repeated()) return reflection->SetRepeatedInt64(&message, &field, at, value);
  reflection->SetInt64(&message, &field, value);
}

void readNumbers(google::protobuf::Message& message, const FieldDescriptor& field) {
  const Meaning meaning = field.options().GetExtension(means);
  if (meaning == MEANS_NUMBER) return;
  const auto* reflection = message.GetReflection();
  if (!field.is_repeated()) {
    // An unset field stays unset, since writing to it would mark it present.
    if (reflection->HasField(message, &field)) setValue(message, field, 0, within(meaning, valueOf(message, field, 0)));
    return;
  }
  const int count = reflection->FieldSize(message, &field);
  if (meaning != MEANS_CARD) {
    for (int at = 0; at < count; ++at) setValue(message, field, at, within(meaning, valueOf(message, field, at)));
    return;
  }
  // The cards keep their order.
  int kept = 0;
  // Valid cards move down over rejected ones: with the second of three invalid, the third is
  // written to index 1 and `kept` ends at 2, so the loop below removes one element.
  for (int at = 0; at < count; ++at) {
    const std::int64_t card = valueOf(message, field, at);
    if (card == static_cast<int>(card) && card::isCardId(static_cast<int>(card)))
      setValue(message, field, kept++, card);
  }
  for (int left = count; left > kept; --left) reflection->RemoveLast(&message, &field);
}

}  // namespace

void readWithinMeanings(google::protobuf::Message& message) {
  const auto* type = message.GetDescriptor();
  const auto* reflection = message.GetReflection();
  for (int index = 0; index < type->field_count(); ++index) {
    const FieldDescriptor& field = *type->field(index);
    if (isWhole(field)) {
      readNumbers(message, field);
    } else if (field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
      if (field.is_repeated()) {
        for (int at = 0; at < reflection->FieldSize(message, &field); ++at)
          readWithinMeanings(*reflection->MutableRepeatedMessage(&message, &field, at));
      } else if (reflection->HasField(message, &field)) {
        // MutableMessage would create an absent message, so presence is checked first.
        readWithinMeanings(*reflection->MutableMessage(&message, &field));
      }
    }
  }
}
