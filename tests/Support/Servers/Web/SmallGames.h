// The web stand-in's two script games, as the build makes them: their packages, their update answers and the files
// of their updates, with the stand-in's own address in their manifests.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace support {

struct WebCall;

enum class SmallGameFault {
  None,
  ParentStep,        ///< The package holds an entry "<name>/../x".
  OutsideTop,        ///< The package holds an entry outside the game's folder.
  DamagedEntry,      ///< An entry of the package fails its CRC.
  WrongDigest,       ///< The changed scripts of version 2 do not match their manifest.
  ParentSearchPath,  ///< Both manifests search "../".
  Missing,           ///< The package and the update's files answer 404.
  ArchiveAbove,      ///< The package's manifest lists an archive "...zip" that it does not hold.
};

class SmallGames {
 public:
  static constexpr const char* FOLDER = "/smallgame/";
  /// The games as "/small/gameinfo" lists them.
  struct Game {
    int id;
    const char* name;
  };
  static constexpr Game GAMES[] = {{101, "flipcard"}, {102, "stackup"}};

  /// `host` is the stand-in's own address with its scheme.
  explicit SmallGames(std::string host);

  /// The status and body for a path of the games; nothing for any other path. Throws a 400 for an update
  /// request that lacks a parameter.
  std::optional<std::pair<int, std::string>> serve(const WebCall& call) const;

  /// 1 or 2: the version that the update answers and the manifests name.
  void setVersion(int version) { version_ = version; }
  void spoil(SmallGameFault fault) { fault_ = fault; }

  /// Version 1's package of the game, as it is served.
  std::string package(const std::string& name) const;
  /// The files of that version of the game, by path in its folder.
  std::map<std::string, std::string> files(const std::string& name, int version) const;
  std::string manifest(const std::string& name, int version) const;
  std::string versionFile(const std::string& name, int version) const;

 private:
  /// With this stand-in's address, and spoilt as the fault says.
  std::string served(std::string manifest) const;

  std::string host_;
  int version_ = 1;
  SmallGameFault fault_ = SmallGameFault::None;
};

}  // namespace support
