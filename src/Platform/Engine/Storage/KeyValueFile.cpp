#include "Platform/Engine/Storage/KeyValueFile.h"

#include <charconv>
#include <utility>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Shared.h"

namespace engine {
namespace {

// Between these two lines stands one "key=value" a line, with awkward bytes written as %XX.
constexpr std::string_view firstLine = "[values]\n";
constexpr std::string_view lastLine = "[end]\n";

std::string escape(std::string_view text) {
  std::string escaped;
  for (unsigned char byte : text) {
    if (byte < ' ' || byte == '%' || byte == '=' || byte == '[')
      escaped += fmt::format("%{:02X}", byte);
    else
      escaped += static_cast<char>(byte);
  }
  return escaped;
}

std::string unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = text[i];
    if (byte == '%' && i + 2 < text.size()) {
      std::from_chars(&text[i + 1], &text[i + 1] + 2, byte, 16);
      i += 2;
    }
    plain += static_cast<char>(byte);
  }
  return plain;
}

/// What a file holds, and whether any of it was damaged. A damaged line costs that line only.
struct Parsed {
  KeyValueFile::Entries entries;
  bool damaged = false;
};

Parsed parse(std::string_view text) {
  Parsed parsed;
  if (text.starts_with(firstLine))
    text.remove_prefix(firstLine.size());
  else
    parsed.damaged = true;
  bool ended = false;
  while (!text.empty()) {
    if (text == lastLine) {
      ended = true;
      break;
    }
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == text.npos ? text.size() : end + 1);
    // A line cut short at the end of the file may have lost part of its value, and so is as damaged as one
    // without its sign.
    const auto equals = line.find('=');
    if (end == text.npos || equals == line.npos) {
      parsed.damaged = true;
      continue;
    }
    parsed.entries[unescape(line.substr(0, equals))] = unescape(line.substr(equals + 1));
  }
  if (!ended) parsed.damaged = true;
  return parsed;
}

std::filesystem::path gameFile() {
  const auto& folder = files().dataFolder();
  return folder.empty() ? folder : folder / "store.txt";
}

}  // namespace

KeyValueFile::KeyValueFile() : KeyValueFile(gameFile()) {}

KeyValueFile::KeyValueFile(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code error;
  if (!std::filesystem::exists(path_, error)) return;
  bool tooLarge = false;
  const std::optional<std::string> text = readFile(path_, fileBounds().store, &tooLarge);
  Parsed parsed = parse(text.value_or(""));
  entries_ = std::move(parsed.entries);
  damagedInPlace_ = (tooLarge || parsed.damaged) && !setAside();
}

std::filesystem::path KeyValueFile::asideName() const {
  std::error_code error;
  std::filesystem::path aside;
  int number = 0;
  do {
    aside = fmt::format("{}.damaged{}", path_.string(), ++number);
  } while (std::filesystem::exists(aside, error));
  return aside;
}

bool KeyValueFile::setAside() {
  std::error_code error;
  const std::filesystem::path aside = asideName();
  // One past the bound, of which nothing was read, is not copied either: it leaves its place at once.
  if (const auto size = std::filesystem::file_size(path_, error); !error && size > fileBounds().store) {
    std::filesystem::rename(path_, aside, error);
    log("KeyValueFile::setAside >>> {} is damaged, too large to read: {}", path_.string(),
        error ? "it cannot be moved aside: " + error.message() : "moved aside as " + aside.string());
    return !error;
  }

  // The file stays where it is, for what could be read of it; the next save writes it whole again. A save never
  // writes into the file but replaces it, so a second name keeps it as well as a copy, and needs no room.
  std::filesystem::copy_file(path_, aside, error);
  if (error) {
    std::filesystem::remove(aside, error);
    std::filesystem::create_hard_link(path_, aside, error);
  }
  log("KeyValueFile::setAside >>> {} is damaged: {} entries read, {}", path_.string(), entries_.size(),
      error ? "it cannot be kept aside: " + error.message() : "the whole file kept as " + aside.string());
  return !error;
}

std::optional<std::string> KeyValueFile::get(std::string_view key) const {
  const auto entry = entries_.find(key);
  if (entry == entries_.end()) return std::nullopt;
  return entry->second;
}

void KeyValueFile::set(std::string key, std::string value) {
  if (get(key) == value) return;
  entries_[std::move(key)] = std::move(value);
  changed_ = true;
}

bool KeyValueFile::flush() {
  if (!changed_) return true;
  if (path_.empty()) return false;
  std::string text(firstLine);
  for (const auto& [key, value] : entries_) text += escape(key) + '=' + escape(value) + '\n';
  text += lastLine;

  // The damaged file is tried once more before it is replaced; the saves matter more than it.
  if (damagedInPlace_ && setAside()) damagedInPlace_ = false;
  changed_ = !(makeFolder(path_.parent_path()) && writeFileDurably(path_, text));
  if (changed_) {
    log("KeyValueFile::flush >>> cannot write {}", path_.string());
    return false;
  }
  if (std::exchange(damagedInPlace_, false)) log("KeyValueFile::flush >>> {} replaced, damaged", path_.string());
  return true;
}

KeyValueFile& keyValueFile() { return shared<KeyValueFile>(); }

}  // namespace engine
