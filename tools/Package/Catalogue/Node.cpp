/*
 * Reads TOML into a tree of Node values and gives checked access to it. convert() reduces every
 * scalar to text, and number() evaluates that text only when it is asked for. Since number() knows
 * no names, they have to be substituted beforehand. In a table keys[i] belongs to items[i], which
 * the lookups, set() and erase() all depend on. A value of the wrong kind ends in an Error that
 * shows it in its canonical form.
 */
#include "Package/Catalogue/Node.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "Package/Catalogue/Formula.h"

namespace package {
namespace {

Node convert(const toml::node& source) {
  Node node{.line = static_cast<int>(source.source().begin.line)};
  if (const auto* table = source.as_table()) {
    node.kind = Node::Kind::Table;
    // toml++ keeps the keys of a table sorted, so the items follow that order and not the order in
    // the source.
    for (const auto& [key, value] : *table) {
      node.keys.emplace_back(key.str());
      node.items.push_back(convert(value));
    }
  } else if (const auto* array = source.as_array()) {
    node.kind = Node::Kind::List;
    for (const auto& value : *array) node.items.push_back(convert(value));
  } else if (source.is_number()) {
    node.scalar = fmt::format("{}", source.value_or(0.0));
  } else if (source.is_boolean()) {
    // Booleans become 1 and 0 so that they work in formulas as well as in isTrue().
    node.scalar = source.value_or(false) ? "1" : "0";
  } else {
    // A value that is no string either, such as a date, becomes an empty text.
    node.scalar = source.value_or(std::string());
  }
  return node;
}

}  // namespace

const std::string& Node::text() const {
  if (kind != Kind::Scalar) throw Error("expected a text or a number, not " + canonical());
  return scalar;
}

// The text is parsed anew at each call, and any name left in it throws.
double Node::number() const { return evaluate(text(), noNames); }

const std::vector<Node>& Node::list() const {
  if (!isList()) throw Error("expected a list, not " + canonical());
  return items;
}

const std::vector<Node>& Node::list(size_t length) const {
  // The inner list() rejects other kinds first, so the count is only compared for real lists.
  if (list().size() != length) throw Error(fmt::format("expected {} values in {}", length, canonical()));
  return items;
}

const Node& Node::at(std::string_view key) const {
  if (const Node* value = find(key)) return *value;
  throw Error(fmt::format("'{}' is missing", key));
}

void Node::allowOnly(std::initializer_list<std::string_view> known) const {
  if (!isTable()) throw Error("expected a table, not " + canonical());
  for (const auto& key : keys) {
    if (std::ranges::find(known, key) == known.end()) {
      throw Error(fmt::format("unknown key '{}' (known: {})", key, fmt::join(known, ", ")));
    }
  }
}

// A scalar or list has no keys, so a lookup in it gives null instead of an error. The pointer
// leads into items and is no longer valid after set() or erase().
const Node* Node::find(std::string_view key) const {
  const auto found = std::ranges::find(keys, key);
  return found == keys.end() ? nullptr : &items[found - keys.begin()];
}

Node* Node::find(std::string_view key) { return const_cast<Node*>(std::as_const(*this).find(key)); }

// The fallback is for an absent key only; a present value of the wrong kind still throws.
std::string Node::text(std::string_view key, std::string_view otherwise) const {
  const Node* value = find(key);
  return value ? value->text() : std::string(otherwise);
}

double Node::number(std::string_view key, double otherwise) const {
  const Node* value = find(key);
  return value ? value->number() : otherwise;
}

bool Node::flag(std::string_view key, bool otherwise) const {
  const Node* value = find(key);
  return value ? isTrue(value->text()) : otherwise;
}

void Node::set(std::string_view key, Node value) {
  // Removing the old value first keeps the key unique. The new one goes to the end, which also
  // changes its place in canonical().
  erase(key);
  kind = Kind::Table;
  keys.emplace_back(key);
  items.push_back(std::move(value));
}

void Node::erase(std::string_view key) {
  const auto found = std::ranges::find(keys, key);
  if (found == keys.end()) return;
  // The items go first, because erasing from keys would invalidate the iterator that gives the
  // position.
  items.erase(items.begin() + (found - keys.begin()));
  keys.erase(found);
}

// The quotes and the two sorts of bracket keep the kinds apart, as in {size = ["1", "2"]}. The
// line is left out, so the same value from two places gives the same text.
std::string Node::canonical() const {
  if (kind == Kind::Scalar) return '"' + scalar + '"';
  std::string result = isTable() ? "{" : "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) result += ", ";
    if (isTable()) result += keys[i] + " = ";
    result += items[i].canonical();
  }
  return result + (isTable() ? "}" : "]");
}

// The comparison is by text, so "0.0" counts as true.
bool isTrue(std::string_view text) { return !text.empty() && text != "0"; }

Node readToml(const std::filesystem::path& file) {
  try {
    // An Error from readFile() is not a parse_error and passes through unchanged.
    return convert(toml::parse(readFile(file)));
  } catch (const toml::parse_error& error) {
    throw Error(fmt::format("{}:{}: {}", file.string(), error.source().begin.line, error.description()));
  }
}

std::string readFile(const std::filesystem::path& file) {
  // Binary mode keeps the bytes as they are, which pictures need.
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw Error("cannot read " + file.string());
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder,
                                              std::initializer_list<std::string_view> endings) {
  std::vector<std::filesystem::path> files;
  // A missing folder counts as an empty one.
  if (!std::filesystem::exists(folder)) return files;
  for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
    const auto ends = [&](std::string_view ending) { return item.path().native().ends_with(ending); };
    if (item.is_regular_file() && std::ranges::any_of(endings, ends)) files.push_back(item.path());
  }
  // The order in which a directory is walked is unspecified; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

}  // namespace package
