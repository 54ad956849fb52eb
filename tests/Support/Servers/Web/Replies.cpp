#include "Support/Servers/Web/Replies.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "Platform/Engine/Base/Files.h"
#include "Support/Paths.h"
#include "Support/ReadFile.h"

namespace support {
using namespace engine;
namespace {

struct Files {
  ValueMap operations;
  Value shared;
};

Files load() {
  Files files;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(sourceRoot() / "tests/Support/Servers/Web/Replies")) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() != ".json") continue;
    const auto content = Value::parse(support::readFile(file).value_or(""));
    if (!content) throw std::runtime_error(file.string() + " is not JSON");
    if (file.parent_path().filename() == "shared") {
      files.shared.set(file.stem(), *content);
    } else {
      files.operations[(*content)["path"].asString()] = *content;
    }
  }
  return files;
}

const Files& replyFiles() {
  static const Files files = load();
  return files;
}

Value fillInText(const std::string& text, const ValueMap& variables) {
  const auto variable = [&](const std::string& name) {
    const auto found = variables.find(name);
    return found == variables.end() ? Value() : found->second;
  };
  if (text.starts_with('@')) return variable(text).asString();
  if (text.starts_with('#')) return variable('@' + text.substr(1)).asInt64();
  if (!text.starts_with('$')) return text;
  if (const auto slash = text.find('/'); slash != text.npos)
    return variable(text.substr(0, slash)).asString() + text.substr(slash);
  return variables.contains(text) ? variable(text) : fillIn(sharedReply(text.substr(1)), variables);
}

}  // namespace

const ValueMap& webOperations() { return replyFiles().operations; }

const Value& sharedReply(std::string_view name) { return replyFiles().shared[name]; }

std::optional<std::string> webPage(std::string_view path) {
  // A name of letters, digits and dashes only, so that no path leads out of the folder.
  const std::string_view name = path.substr(std::min<std::size_t>(1, path.size()));
  if (!path.starts_with('/') || name.empty() ||
      !std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }))
    return std::nullopt;
  const std::filesystem::path folder = sourceRoot() / "tests/Support/Servers/Web/Replies/pages";
  const std::optional<std::string> page = support::readFile(folder / (std::string(name) + ".html"));
  const std::optional<std::string> frame = support::readFile(folder / "frame.txt");
  if (!page || !frame) return std::nullopt;
  // A page is its body, after the rules of its own style if it has any; the frame that all share gives the rest, and
  // the page's first heading is its title.
  std::string_view body = *page, style;
  constexpr std::string_view STYLE_OPENS = "<style>\n", STYLE_CLOSES = "</style>\n";
  if (body.starts_with(STYLE_OPENS)) {
    const std::size_t end = body.find(STYLE_CLOSES);
    if (end == body.npos) throw std::runtime_error(fmt::format("the page {} leaves its style open", name));
    style = body.substr(STYLE_OPENS.size(), end - STYLE_OPENS.size());
    body.remove_prefix(end + STYLE_CLOSES.size());
  }
  const std::size_t heading = body.find("<h1>"), headingEnd = body.find("</h1>");
  if (heading == body.npos || headingEnd < heading)
    throw std::runtime_error(fmt::format("the page {} has no title", name));
  const std::string_view title = body.substr(heading + 4, headingEnd - heading - 4);
  std::string filled = *frame;
  for (const auto& [hole, text] : {std::pair{"$title", title}, {"$style", style}, {"$body", body}}) {
    const std::size_t at = filled.find(hole);
    if (at == filled.npos) throw std::runtime_error(fmt::format("the pages' frame lacks {}", hole));
    filled.replace(at, std::string_view(hole).size(), text);
  }
  return filled;
}

const Value& roomWithId(int roomId) {
  static const Value none;
  for (const Value& room : sharedReply("rooms").asList())
    if (room["roomid"].asInt() == roomId) return room;
  return none;
}

Purse judgePurse(std::int64_t beans, const Value& room) {
  if (beans < room["money_min"].asInt64()) return Purse::TooSmall;
  const std::int64_t most = room["money_max"].asInt64();
  return most >= 0 && beans > most ? Purse::TooLarge : Purse::Fits;
}

Value fillIn(const Value& pattern, const ValueMap& variables) {
  if (pattern.isString()) return fillInText(pattern.asString(), variables);
  if (pattern.isList()) {
    ValueList elements;
    for (const Value& element : pattern.asList()) elements.push_back(fillIn(element, variables));
    return elements;
  }
  if (!pattern.isMap()) return pattern;
  ValueMap members = fillIn(pattern["..."], variables).asMap();
  for (const auto& [key, member] : pattern.asMap())
    if (key != "...") members[key] = fillIn(member, variables);
  return members;
}

}  // namespace support
