#include "Support/Servers/Web/Mutation.h"

#include <fmt/format.h>

namespace support {
using namespace engine;
namespace {

const std::string UNFIT[] = {"null",
                             "true",
                             R"("x")",
                             "[]",
                             "{}",
                             R"([1,"x",null,[{}]])",
                             "-1",
                             "0.5",
                             "-2147483649",
                             "18446744073709551615",
                             "-9223372036854775808",
                             "99999999999999999999999",
                             "1e308",
                             "0.001e-2147483647",
                             std::string(20'000, '[') + std::string(20'000, ']')};

std::string unfitOrMutated(const Value& value, Random& chance) {
  return chance.between(1, 6) == 1 ? UNFIT[chance.next() % std::size(UNFIT)] : mutated(value, chance);
}

}  // namespace

std::string mutated(const Value& reply, Random& chance) {
  std::vector<std::string> members;
  for (const Value& element : reply.asList()) members.push_back(unfitOrMutated(element, chance));
  for (const auto& [key, member] : reply.asMap())
    members.push_back(fmt::format(R"("{}":{})", key, unfitOrMutated(member, chance)));
  if (reply.isList()) return fmt::format("[{}]", fmt::join(members, ","));
  return reply.isMap() ? fmt::format("{{{}}}", fmt::join(members, ",")) : reply.toJson();
}

}  // namespace support
