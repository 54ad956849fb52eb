/*
 * Reads a TOML file into the settings and hands the limits on to the engine. `load` fills a copy:
 * `readTable` walks the tables, finds each dotted name in `KEYS`, and `assign` checks the type and
 * stores the value. A `Fault` thrown on the way becomes the message `load` returns. Only a file
 * that passes whole replaces the present settings, after which `applyBounds` passes sizes,
 * redirect hosts and picture limits to the engine's shared objects.
 */
#include "Platform/Settings/Settings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <variant>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Shared.h"

namespace {

// Ties a name in the file to a member of `Settings`. The kind of member pointer held also decides
// which type the value must have.
struct Key {
  std::string_view name;
  std::variant<std::string Settings::*, bool Settings::*, std::int64_t Settings::*> field;
};

// A new setting needs a line here, or a file that uses it is refused as having an unknown setting.
constexpr Key KEYS[] = {
    {"web.host", &Settings::webHost},
    {"web.online_variables", &Settings::onlineVarsAddress},
    {"web.burial_log", &Settings::burialLogAddress},
    {"web.attached_game_hosts", &Settings::attachedGameHosts},
    {"attached_games.largest_download", &Settings::attachedGameLargestDownload},
    {"attached_games.largest_file", &Settings::attachedGameLargestFile},
    {"attached_games.largest_unpacked", &Settings::attachedGameLargestUnpacked},
    {"attached_games.largest_ratio", &Settings::attachedGameLargestRatio},
    {"attached_games.script_call", &Settings::attachedGameScriptCall},
    {"attached_games.script_share", &Settings::attachedGameScriptShare},
    {"attached_games.script_window", &Settings::attachedGameScriptWindow},
    {"attached_games.script_memory", &Settings::attachedGameScriptMemory},
    {"attached_games.script_decode_text", &Settings::attachedGameScriptDecodeText},
    {"attached_games.script_decode_values", &Settings::attachedGameScriptDecodeValues},
    {"attached_games.script_encode_values", &Settings::attachedGameScriptEncodeValues},
    {"attached_games.most_entries", &Settings::attachedGameMostEntries},
    {"bounds.reply", &Settings::largestReply},
    {"bounds.reply_unpacked", &Settings::largestReplyUnpacked},
    {"bounds.picture", &Settings::largestPicture},
    {"bounds.picture_unpacked", &Settings::largestPictureUnpacked},
    {"bounds.update_answer", &Settings::largestUpdateAnswer},
    {"bounds.update_answer_unpacked", &Settings::largestUpdateAnswerUnpacked},
    {"bounds.recording", &Settings::largestRecording},
    {"bounds.recording_unpacked", &Settings::largestRecordingUnpacked},
    {"bounds.picture_scans", &Settings::pictureMostScans},
    {"bounds.picture_side", &Settings::pictureSide},
    {"bounds.pictures_held", &Settings::picturesHeld},
    {"bounds.pictures_decoded", &Settings::picturesDecoded},
    {"files.store", &Settings::largestStore},
    {"files.identity", &Settings::largestIdentity},
    {"redirects.reply", &Settings::redirectReply},
    {"redirects.picture", &Settings::redirectPicture},
    {"redirects.update_answer", &Settings::redirectUpdateAnswer},
    {"redirects.recording", &Settings::redirectRecording},
    {"links.redirect_template", &Settings::redirectLinkTemplate},
    {"links.contract", &Settings::contractLink},
    {"links.url_scheme", &Settings::urlScheme},
    {"links.qq_group", &Settings::qqGroup},
    {"links.wechat_account", &Settings::weChatPublicAccount},
    {"keys.wechat_app_id", &Settings::wxAppId},
    {"keys.wechat_app_secret", &Settings::wxAppSecret},
    {"keys.qq_app_id", &Settings::qqZoneAppId},
    {"keys.qq_app_key", &Settings::qqZoneAppKey},
    {"keys.sina_app_key", &Settings::sinaAppKey},
    {"keys.sina_app_secret", &Settings::sinaAppSecret},
    {"keys.umeng_app_key", &Settings::umengAppKey},
    {"keys.bugly_app_id", &Settings::buglyAppId},
    {"keys.kavrel_app_id", &Settings::kvAppId},
    {"keys.kavrel_pay_id", &Settings::kvPayId},
    {"keys.partner_promotion_id", &Settings::partnerPromotionId},
    {"keys.script_key", &Settings::scriptKey},
    {"kits.answer", &Settings::kitsAnswer},
    {"kits.share_fails", &Settings::kitsShareFails},
    {"kits.account", &Settings::kitAccount},
};

// What is wrong and on which line. `why` names the setting and, for a wrong value, the type
// wanted, but not the value found.
struct Fault {
  toml::source_index line;
  std::string why;
};

template <class T>
void assign(T& field, const std::string& name, const toml::node& node) {
  // `value_exact` does not convert, so 3.0 or "3" is refused where a whole number is wanted.
  auto value = node.value_exact<T>();
  constexpr bool number = std::is_same_v<T, std::int64_t>;
  bool wrong = !value;
  // Only whole numbers are compared: a text has no such comparison, and `false` would be refused
  // as not above 0.
  if constexpr (number) wrong = wrong || *value <= 0;
  if (wrong) {
    auto wanted = std::is_same_v<T, bool> ? "true or false" : number ? "a whole number above 0" : "a text in quotes";
    throw Fault{node.source().begin.line, fmt::format("{} must be {}", name, wanted)};
  }
  field = *value;
}

// The prefix grows with each nested table: `reply` under `[bounds]` is looked up as
// "bounds.reply", and so is a dotted `bounds.reply` at the top.
void readTable(Settings& settings, const toml::table& table, const std::string& prefix) {
  for (const auto& [key, node] : table) {
    const std::string name = prefix + std::string(key.str());
    if (node.is_table()) {
      readTable(settings, *node.as_table(), name + ".");
      continue;
    }
    const Key* known = std::ranges::find(KEYS, name, &Key::name);
    // An unknown name stops the load, so a misspelt setting is reported instead of silently
    // keeping its old value.
    if (known == std::end(KEYS)) throw Fault{node.source().begin.line, "unknown setting " + name};
    // The member pointer held by the variant gives `assign` its type, so one line serves texts,
    // switches and numbers.
    std::visit([&](auto field) { assign(settings.*field, name, node); }, known->field);
  }
}

}  // namespace

// Returns nothing on success, otherwise a message with the file and, when the content is at fault,
// the line, such as "settings.toml:12: unknown setting web.hots".
std::optional<std::string> Settings::load(const std::filesystem::path& file) {
  const auto text = engine::readFile(file, engine::FileBounds::SETTINGS);
  if (!text) return fmt::format("{}: cannot be read", file.string());
  try {
    // Starting from the present values lets a file name only what it changes. A fault halfway
    // leaves the real settings as they were, since only the copy has been touched.
    Settings loaded = *this;
    readTable(loaded, toml::parse(*text), "");
    *this = loaded;
    // Needed after each load, because the engine works from its own copies of these limits.
    applyBounds();
    return std::nullopt;
  } catch (const toml::parse_error& error) {
    // The parser's own description may quote the line, and so a key.
    return fmt::format("{}:{}: not valid TOML", file.string(), error.source().begin.line);
  } catch (const Fault& fault) {
    return fmt::format("{}:{}: {}", file.string(), fault.line, fault.why);
  }
}

// Numbers taken from a file are above 0, as `assign` demands, so the casts to unsigned keep their
// value.
void Settings::applyBounds() const {
  const auto bound = [](std::int64_t raw, std::int64_t unpacked) {
    return engine::BodyBound{static_cast<std::uint64_t>(raw), static_cast<std::uint64_t>(unpacked)};
  };
  engine::http().setBounds({.reply = bound(largestReply, largestReplyUnpacked),
                            .picture = bound(largestPicture, largestPictureUnpacked),
                            .updateAnswer = bound(largestUpdateAnswer, largestUpdateAnswerUnpacked),
                            .recording = bound(largestRecording, largestRecordingUnpacked)});
  const auto bytes = [](std::int64_t most) { return static_cast<std::uint64_t>(most); };
  // Cached files have no settings of their own: a cached picture may be as large as a downloaded
  // one, and any other cached file as large as a recording.
  engine::fileBounds() = {.store = bytes(largestStore),
                          .identity = bytes(largestIdentity),
                          .packageFile = bytes(attachedGameLargestFile),
                          .cachedPicture = bytes(largestPicture),
                          .cachedFile = bytes(largestRecording)};
  engine::http().setRedirectHosts({.reply = redirectReply,
                                   .picture = redirectPicture,
                                   .updateAnswer = redirectUpdateAnswer,
                                   .recording = redirectRecording});
  // Cut down before narrowing to `int`: 3000000000 becomes 2147483647 and does not wrap to a
  // negative limit. The two limits stored last are passed on without a cut.
  engine::pictureBounds().mostScans = static_cast<int>(std::min<std::int64_t>(pictureMostScans, INT32_MAX));
  engine::pictureBounds().outsideSide = static_cast<int>(std::min<std::int64_t>(pictureSide, INT32_MAX));
  engine::pictureBounds().outsideHeld = picturesHeld;
  engine::pictureBounds().ownDecoded = picturesDecoded;
}

// Every caller gets the same object, so a load through one reference is seen by all.
Settings& settings() { return engine::shared<Settings>(); }
