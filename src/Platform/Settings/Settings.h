// What an installation may configure. No key has a built-in value and no default leaves this computer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Platform/Engine/Script/ScriptState.h"
#include "Platform/Engine/Updates/Zip.h"

struct Settings {
  // [web]
  std::string webHost = "127.0.0.1:8750";
  std::string onlineVarsAddress = "http://127.0.0.1:8750";
  /// Receives the computer players' burials. Nothing is sent while it is empty.
  std::string burialLogAddress;
  /// The hosts that attached games are fetched from: "host[:port]" over HTTPS, "http://host[:port]" over plain HTTP
  /// too, divided by commas.
  std::string attachedGameHosts = "http://127.0.0.1:8750";

  // [attached_games], in bytes: how large what an attached game fetches and unpacks may be. A package past them is
  // refused as one that could not be downloaded.
  /// A package, or one file of an update, as it is fetched.
  std::int64_t attachedGameLargestDownload = 64 << 20;
  /// One file of a package, unpacked.
  std::int64_t attachedGameLargestFile = 64 << 20;
  /// All files of a package, unpacked.
  std::int64_t attachedGameLargestUnpacked = 256 << 20;
  /// Unpacked bytes for each byte of the package.
  std::int64_t attachedGameLargestRatio = 100;
  // What a game's scripts may take before they are stopped: the processor time of one call from the program, and of
  // all calls within a window, in milliseconds; the bytes that the scripts and the game's views hold.
  std::int64_t attachedGameScriptCall = 200;
  std::int64_t attachedGameScriptShare = 3000;
  std::int64_t attachedGameScriptWindow = 10000;
  std::int64_t attachedGameScriptMemory = 64 << 20;
  /// What one JSON decode of a game's scripts may take, in bytes, and make: its strings, numbers and tables, with
  /// each string that a string made passes in the chains of equal hashes.
  std::int64_t attachedGameScriptDecodeText = engine::script::ScriptLimits{}.decodedText;
  std::int64_t attachedGameScriptDecodeValues = engine::script::ScriptLimits{}.decodedValues;
  /// What one JSON encode of a game's scripts may write: the strings, numbers, booleans and tables of its value.
  std::int64_t attachedGameScriptEncodeValues = engine::script::ScriptLimits{}.encodedValues;
  /// The files and folders of a package, a count.
  std::int64_t attachedGameMostEntries = engine::updates::Limits{}.mostEntries;

  // [bounds]: how large the body of each kind of request may grow, in bytes, as it comes over the wire and once
  // unpacked from its content encoding; past either the request fails as a failed request does. And how much work
  // a picture may ask of its decoder.
  std::int64_t largestReply = engine::HttpBounds{}.reply.raw;
  std::int64_t largestReplyUnpacked = engine::HttpBounds{}.reply.unpacked;
  std::int64_t largestPicture = engine::HttpBounds{}.picture.raw;
  std::int64_t largestPictureUnpacked = engine::HttpBounds{}.picture.unpacked;
  std::int64_t largestUpdateAnswer = engine::HttpBounds{}.updateAnswer.raw;
  std::int64_t largestUpdateAnswerUnpacked = engine::HttpBounds{}.updateAnswer.unpacked;
  std::int64_t largestRecording = engine::HttpBounds{}.recording.raw;
  std::int64_t largestRecordingUnpacked = engine::HttpBounds{}.recording.unpacked;
  /// The scans of a progressive JPEG, a count: each one is a pass of the decoder over the whole picture.
  std::int64_t pictureMostScans = engine::PictureBounds{}.mostScans;
  /// The longest side of a picture from elsewhere once decoded, in pixels: a larger one is scaled down to it, and to
  /// twice the size of a view that gives its own.
  std::int64_t pictureSide = engine::PictureBounds{}.outsideSide;
  /// The pixels that the pictures from elsewhere hold together while they are shown: past them, one more is not.
  std::int64_t picturesHeld = engine::PictureBounds{}.outsideHeld;
  /// The pixels that the program's own pictures hold decoded together: past them, those drawn longest ago let go of
  /// theirs, and are decoded from their files again when next drawn.
  std::int64_t picturesDecoded = engine::PictureBounds{}.ownDecoded;

  // [files], in bytes: how large a file that the game reads may be. One past it is damaged: it is not read, but kept
  // aside. A file of a package is bounded as one unpacked, a cached download as one fetched.
  /// The values that the game keeps.
  std::int64_t largestStore = static_cast<std::int64_t>(engine::FileBounds{}.store);
  /// The guest's id and the installation's key.
  std::int64_t largestIdentity = static_cast<std::int64_t>(engine::FileBounds{}.identity);
  // [redirects]: where a redirect of each kind of request may lead beside the host that it was sent to, as hosts are
  // listed for the attached games. None: only to its own host.
  std::string redirectReply = engine::HttpRedirectHosts{}.reply;
  std::string redirectPicture = engine::HttpRedirectHosts{}.picture;
  std::string redirectUpdateAnswer = engine::HttpRedirectHosts{}.updateAnswer;
  std::string redirectRecording = engine::HttpRedirectHosts{}.recording;

  // [links]
  /// The game's page in shared links; "%s" stands for the query.
  std::string redirectLinkTemplate = "http://127.0.0.1:8750/game?%s";
  /// The terms of service.
  std::string contractLink = "http://127.0.0.1:8750/contract";
  std::string urlScheme = "pelmar";
  std::string qqGroup;
  std::string weChatPublicAccount;

  // [keys], of the outside services. They are never logged.
  std::string wxAppId;
  std::string wxAppSecret;
  std::string qqZoneAppId;
  std::string qqZoneAppKey;
  std::string sinaAppKey;
  std::string sinaAppSecret;
  std::string umengAppKey;
  std::string buglyAppId;
  std::string kvAppId;
  std::string kvPayId;
  /// The web game behind the partner promotion.
  std::string partnerPromotionId;
  /// Deciphers the scripts of the attached games.
  std::string scriptKey;

  // [kits], on the desktop only.
  /// The payment, sharing and WeChat kits report success instead of staying silent.
  bool kitsAnswer = false;
  /// The answering sharing kit reports that the share failed.
  bool kitsShareFails = false;
  /// The player whom the login kit signs in. It stays silent while this is empty.
  std::string kitAccount;

  /// Lays the TOML file over the current values and applies the bounds. Returns what is wrong with it, as
  /// "file:line: why".
  std::optional<std::string> load(const std::filesystem::path& file);
  /// Hands the bounds to the doors that they guard: the web client's, with its redirects, the pictures' decoder and
  /// the file reads.
  void applyBounds() const;
};

/// The settings of this run.
Settings& settings();
