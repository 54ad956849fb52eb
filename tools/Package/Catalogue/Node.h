// A value of a TOML source. Every scalar is kept as text, since any of them may be a formula.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace package {

// A fault in the sources. Whoever knows the file and line puts them in front of the reason.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Node {
  enum class Kind { Scalar, List, Table };

  Kind kind = Kind::Scalar;
  std::string scalar;
  std::vector<Node> items;        // of a list, or the values of a table
  std::vector<std::string> keys;  // of a table
  int line = 0;

  static Node ofText(std::string text) { return {.scalar = std::move(text)}; }

  bool isList() const { return kind == Kind::List; }
  bool isTable() const { return kind == Kind::Table; }

  // These throw when the value is of another kind or the field is absent.
  const std::string& text() const;
  double number() const;
  const std::vector<Node>& list() const;
  const std::vector<Node>& list(size_t length) const;
  const Node& at(std::string_view key) const;
  void allowOnly(std::initializer_list<std::string_view> known) const;

  const Node* find(std::string_view key) const;
  Node* find(std::string_view key);
  std::string text(std::string_view key, std::string_view otherwise) const;
  double number(std::string_view key, double otherwise) const;
  bool flag(std::string_view key, bool otherwise = false) const;
  void set(std::string_view key, Node value);
  void erase(std::string_view key);

  // The same text for equal values, wherever they stand.
  std::string canonical() const;
};

bool isTrue(std::string_view text);
Node readToml(const std::filesystem::path& file);
std::string readFile(const std::filesystem::path& file);
// The files below a folder that have one of the endings, sorted.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder,
                                              std::initializer_list<std::string_view> endings);

}  // namespace package
