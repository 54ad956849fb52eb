#include "Platform/Engine/Script/DecodeCost.h"

#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine::script {
namespace {

/// Characters between two questions whether to go on.
constexpr std::size_t STEPS_A_LOOK = 4096;
/// The fewest chains of the state's strings.
constexpr std::size_t FEWEST_STRING_CHAINS = 32;

/// The chains of a hash table of the script engine as it fills: so many chains, a power of two, as the keys that it
/// holds, at least; a key's chain is its hash's lowest bits. Reckoned with the fewest chains that the table can have,
/// a chain holds all the keys that it would hold in the real table, and more.
class Chains {
 public:
  explicit Chains(std::size_t fewest) : fewest_(fewest) {}

  /// The keys that a look for the hash passes.
  std::size_t along(std::uint32_t hash) const { return counts_.empty() ? 0 : counts_[hash & (counts_.size() - 1)]; }
  /// A key that was not there.
  void add(std::uint32_t hash) {
    hashes_.push_back(hash);
    if (counts_.empty()) counts_.assign(fewest_, 0);
    if (hashes_.size() >= 2 * counts_.size()) {
      counts_.assign(2 * counts_.size(), 0);
      for (std::uint32_t each : hashes_) ++counts_[each & (counts_.size() - 1)];
    } else {
      ++counts_[hash & (counts_.size() - 1)];
    }
  }

 private:
  std::size_t fewest_;
  std::vector<std::uint32_t> hashes_;
  std::vector<std::uint32_t> counts_;
};

struct Container {
  bool object = false;
  /// In an object: the next string is a key.
  bool keyNext = false;
  std::unique_ptr<Chains> keyChains;
  std::unordered_set<std::string_view> keys;
};

bool isDelimiter(char c) {
  switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case ',':
    case ':':
    case '[':
    case ']':
    case '{':
    case '}':
    case '"':
      return true;
    default:
      return false;
  }
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// Four hex digits at `at`, or -1.
long hex4(std::string_view text, std::size_t at) {
  if (at + 4 > text.size()) return -1;
  long value = 0;
  for (std::size_t digit = at; digit < at + 4; ++digit) {
    const int each = hexValue(text[digit]);
    if (each < 0) return -1;
    value = value * 16 + each;
  }
  return value;
}

void appendUtf8(std::string& out, long point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

class Reckoning {
 public:
  Reckoning(std::string_view text, std::size_t most, const std::function<bool()>& goOn)
      : text_(text), most_(most), goOn_(goOn) {}

  DecodeCost run() {
    while (at_ < text_.size() && cost_.total() <= most_) {
      if (++looks_ % STEPS_A_LOOK == 0 && !goOn_()) {
        cost_.cut = true;
        break;
      }
      const char c = text_[at_];
      switch (c) {
        case '"':
          string();
          break;
        case '{':
        case '[':
          ++at_;
          ++cost_.values;
          open_.push_back({.object = c == '{', .keyNext = c == '{'});
          break;
        case '}':
        case ']':
          ++at_;
          if (!open_.empty()) open_.pop_back();
          break;
        case ',':
          ++at_;
          if (!open_.empty() && open_.back().object) open_.back().keyNext = true;
          break;
        case ' ':
        case '\t':
        case '\n':
        case '\r':
        case ':':
          ++at_;
          break;
        default:
          // A number, a literal or what the decoder refuses: one value.
          while (at_ < text_.size() && !isDelimiter(text_[at_])) ++at_;
          ++cost_.values;
          break;
      }
    }
    return cost_;
  }

 private:
  /// The string at `at_`, as the decoder makes it; `at_` moves past it.
  void string() {
    const std::size_t begin = ++at_;
    bool plain = true;
    std::string made;
    while (at_ < text_.size() && text_[at_] != '"') {
      if (text_[at_] != '\\') {
        if (!plain) made += text_[at_];
        ++at_;
        continue;
      }
      if (plain) {
        made.assign(text_.substr(begin, at_ - begin));
        plain = false;
      }
      escape(made);
    }
    const std::string_view content = plain ? text_.substr(begin, at_ - begin) : keep(std::move(made));
    ++at_;
    count(content);
  }

  /// The escape at `at_`, onto `made`.
  void escape(std::string& made) {
    const char kind = at_ + 1 < text_.size() ? text_[at_ + 1] : '\0';
    at_ += 2;
    switch (kind) {
      case 'b':
        made += '\b';
        return;
      case 'f':
        made += '\f';
        return;
      case 'n':
        made += '\n';
        return;
      case 'r':
        made += '\r';
        return;
      case 't':
        made += '\t';
        return;
      case 'u':
        break;
      default:
        made += kind;
        return;
    }
    long point = hex4(text_, at_);
    if (point < 0) return;
    at_ += 4;
    if (point >= 0xD800 && point <= 0xDBFF && at_ + 1 < text_.size() && text_[at_] == '\\' && text_[at_ + 1] == 'u') {
      const long low = hex4(text_, at_ + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        at_ += 6;
      }
    }
    appendUtf8(made, point);
  }

  std::string_view keep(std::string made) { return kept_.emplace_back(std::move(made)); }

  /// A string that the decoder makes: it is looked for among the state's strings, and a key among its table's too.
  void count(std::string_view content) {
    ++cost_.values;
    const std::uint32_t hash = stringHash(content);
    cost_.steps += strings_.along(hash);
    if (const auto [where, added] = distinct_.insert(content); added) strings_.add(hash);
    if (open_.empty() || !open_.back().keyNext) return;
    Container& object = open_.back();
    object.keyNext = false;
    if (!object.keyChains) object.keyChains = std::make_unique<Chains>(1);
    cost_.steps += object.keyChains->along(hash);
    if (object.keys.insert(content).second) object.keyChains->add(hash);
  }

  std::string_view text_;
  std::size_t most_;
  const std::function<bool()>& goOn_;
  std::size_t at_ = 0, looks_ = 0;
  DecodeCost cost_;
  std::vector<Container> open_;
  Chains strings_{FEWEST_STRING_CHAINS};
  std::unordered_set<std::string_view> distinct_;
  std::deque<std::string> kept_;
};

}  // namespace

std::uint32_t stringHash(std::string_view text) {
  auto hash = static_cast<std::uint32_t>(text.size());
  const std::size_t step = (text.size() >> 5) + 1;
  for (std::size_t left = text.size(); left >= step; left -= step)
    hash ^= (hash << 5) + (hash >> 2) + static_cast<unsigned char>(text[left - 1]);
  return hash;
}

DecodeCost decodeCost(std::string_view text, std::size_t most, const std::function<bool()>& goOn) {
  return Reckoning(text, most, goOn).run();
}

}  // namespace engine::script
