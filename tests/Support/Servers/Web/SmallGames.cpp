#include "Support/Servers/Web/SmallGames.h"

#include <fmt/format.h>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Value.h"
#include "Support/Paths.h"
#include "Support/ReadFile.h"
#include "Support/Servers/Web/WebStandIn.h"
#include "Support/Zips.h"

namespace support {
namespace fs = std::filesystem;
namespace {

constexpr const char* UPDATE = "/update";
constexpr const char* FILES = "/files/";

/// Where the build leaves the games: for each version its manifests and its files under "src/".
fs::path builtFolder(const std::string& name, int version) {
  return buildRoot() / "smallgame" / name / std::to_string(version);
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

SmallGames::SmallGames(std::string host) : host_(std::move(host)) {}

std::map<std::string, std::string> SmallGames::files(const std::string& name, int version) const {
  std::map<std::string, std::string> found;
  const fs::path root = builtFolder(name, version);
  if (!fs::exists(root / "src")) return found;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src"))
    if (entry.is_regular_file())
      found[fs::relative(entry.path(), root).generic_string()] = support::readFile(entry.path()).value_or("");
  return found;
}

std::string SmallGames::manifest(const std::string& name, int version) const {
  return served(support::readFile(builtFolder(name, version) / "project.manifest").value_or(""));
}

std::string SmallGames::versionFile(const std::string& name, int version) const {
  return served(support::readFile(builtFolder(name, version) / "version.manifest").value_or(""));
}

std::string SmallGames::served(std::string manifest) const {
  manifest = replaced(std::move(manifest), "$host", host_);
  if (fault_ == SmallGameFault::ParentSearchPath)
    manifest = replaced(std::move(manifest), R"("searchPaths":["src/"])", R"("searchPaths":["../"])");
  return manifest;
}

std::string SmallGames::package(const std::string& name) const {
  std::vector<ZipEntry> entries;
  for (const auto& [path, content] : files(name, 1)) entries.push_back({name + "/" + path, content});
  std::string listed = manifest(name, 1);
  // Its folder would be the one above the update folder.
  if (fault_ == SmallGameFault::ArchiveAbove)
    listed = replaced(
        std::move(listed), R"("assets":{)",
        fmt::format(R"("assets":{{"...zip":{{"sha256":"{}","size":1,"compressed":true}},)", std::string(64, 'a')));
  entries.push_back({name + "/src/manifest/project.manifest", listed});
  if (fault_ == SmallGameFault::ParentStep) entries.push_back({name + "/../x", "x"});
  if (fault_ == SmallGameFault::OutsideTop) entries.push_back({"other/x.lua", "x"});
  const std::string archive = makeZip(entries);
  return fault_ == SmallGameFault::DamagedEntry ? damaged(archive) : archive;
}

std::optional<std::pair<int, std::string>> SmallGames::serve(const WebCall& call) const {
  if (!call.path.starts_with(FOLDER)) return std::nullopt;
  const std::string rest = call.path.substr(std::string_view(FOLDER).size());
  const std::string name = rest.substr(0, rest.find('/'));
  if (std::ranges::none_of(GAMES, [&](const Game& game) { return game.name == name; })) return std::nullopt;
  const std::string path = rest.substr(name.size());
  const bool missing = fault_ == SmallGameFault::Missing;

  if (path == UPDATE) {
    for (const char* parameter : {"env_version", "zemlo_gameid"})
      if (call[parameter].empty()) throw std::invalid_argument(fmt::format("{} is missing", parameter));
    const std::string base = fmt::format("{}{}{}{}", host_, FOLDER, name, FILES);
    const engine::Value answer{{"code", 0},
                               {"pack_url", fmt::format("{}{}{}/{}-1.zip", host_, FOLDER, name, name)},
                               {"update_enable", true},
                               {"update_info", engine::Value{{"packageUrl", base},
                                                             {"remoteVersionUrl", base + "version.manifest"},
                                                             {"remoteManifestUrl", base + "project.manifest"},
                                                             {"version", fmt::format("{}.0", version_)},
                                                             {"minUpdateVersion", "1.0"}}}};
    return std::pair(200, answer.toJson());
  }
  if (path == fmt::format("/{}-1.zip", name)) return missing ? std::pair(404, "") : std::pair(200, package(name));
  if (!path.starts_with(FILES) || missing) return std::pair(404, std::string());
  const std::string file = path.substr(std::string_view(FILES).size());
  if (file == "project.manifest") return std::pair(200, manifest(name, version_));
  if (file == "version.manifest") return std::pair(200, versionFile(name, version_));
  auto content = files(name, version_);
  const auto found = content.find(file);
  if (found == content.end()) return std::pair(404, std::string());
  if (fault_ == SmallGameFault::WrongDigest && version_ > 1 && files(name, 1)[file] != found->second)
    return std::pair(200, found->second + "\n");
  return std::pair(200, found->second);
}

}  // namespace support
