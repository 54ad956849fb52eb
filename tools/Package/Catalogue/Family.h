// One catalogue line with `each` stands for a family of files.
#pragma once

#include "Package/Catalogue/Node.h"

namespace package {

struct Member {
  std::string name;
  Node recipe;
};

// `each` is a range ("1..7"), a text (its characters), a list of values or a list of rows. A member has its value
// in place of every {} and its row's columns in place of {0}, {1}, ... A line without `each` is its only member.
std::vector<Member> membersOf(const std::string& name, const Node& recipe);

}  // namespace package
