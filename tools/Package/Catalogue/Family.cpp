/*
 * Expands one catalogue line into its members in three steps. The value of 'each' becomes rows of
 * nodes, each row is written over the fields of a copy of the recipe, and the name goes through
 * the same filling. The rows are never empty as a set, which the check of the first member's name
 * relies on.
 */
#include "Package/Catalogue/Family.h"

#include <fmt/format.h>

namespace package {
namespace {

using Row = std::vector<Node>;

// The ends of a range are evaluated as formulas without names and cut to whole numbers, so "1..3"
// gives the rows 1, 2 and 3. A range that runs downwards gives no row and ends in the error below.
std::vector<Row> rowsOf(const Node& each) {
  std::vector<Row> rows;
  if (each.isList()) {
    for (const Node& item : each.items) rows.push_back(item.isList() ? item.items : Row{item});
  } else if (const size_t dots = each.text().find(".."); dots != std::string::npos) {
    const int first = Node::ofText(each.scalar.substr(0, dots)).number();
    const int last = Node::ofText(each.scalar.substr(dots + 2)).number();
    for (int i = first; i <= last; ++i) rows.push_back({Node::ofText(std::to_string(i))});
  } else {
    for (const char byte : each.scalar) {
      // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so they join the row
      // before them and a letter such as é stays whole.
      const bool continuesCharacter = (byte & 0xc0) == 0x80;
      if (!continuesCharacter) rows.push_back({Node()});
      rows.back()[0].scalar += byte;
    }
  }
  if (rows.empty()) throw Error("'each' is empty");
  return rows;
}

void fill(Node& node, const std::string& field, const Node& value) {
  // A scalar that is nothing but the field takes the whole node, so a list or table can be put in.
  // Inside longer text the value has to be a scalar, or text() throws.
  if (node.scalar == field) {
    node = value;
    return;
  }
  // The search goes on behind the inserted text, so a value that itself contains the field does
  // not loop for ever.
  for (size_t at = 0; (at = node.scalar.find(field, at)) != std::string::npos; at += value.scalar.size()) {
    node.scalar.replace(at, field.size(), value.text());
  }
  for (Node& item : node.items) fill(item, field, value);
}

Node filled(Node node, const Row& row) {
  fill(node, "{}", row.at(0));
  for (size_t column = 0; column < row.size(); ++column) fill(node, fmt::format("{{{}}}", column), row[column]);
  return node;
}

}  // namespace

std::vector<Member> membersOf(const std::string& name, const Node& recipe) {
  if (!recipe.isTable()) throw Error("expected a table such as { style = ... }");
  std::vector<Member> members;
  if (const Node* each = recipe.find("each")) {
    Node pattern = recipe;
    // Members must not carry 'each', as it would count as a key of their recipe.
    pattern.erase("each");
    for (const Row& row : rowsOf(*each))
      members.push_back({filled(Node::ofText(name), row).text(), filled(pattern, row)});
  } else {
    members.push_back({name, recipe});
  }
  // A brace left in the name means that its field had no column, such as {2} with rows of two
  // values.
  if (members[0].name.find('{') != std::string::npos) throw Error("'each' has no value for a field of the name");
  return members;
}

}  // namespace package
