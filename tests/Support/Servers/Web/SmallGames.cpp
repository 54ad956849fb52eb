#include "Support/Servers/Web/SmallGames.h"

#include <fmt/format.h>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Value.h"
#include "Support/Manifests.h"
#include "Support/Paths.h"
#include "Support/ScriptCipher.h"
#include "Support/Servers/Web/WebStandIn.h"
#include "Support/Zips.h"

namespace support {
namespace fs = std::filesystem;
namespace {

constexpr const char* UPDATE = "/update";
constexpr const char* FILES = "/files/";

/// Every file under the folder, by its path there; folders of later versions left out.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
  std::map<std::string, std::string> found;
  if (!fs::exists(folder)) return found;
  for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
    const std::string path = fs::relative(entry->path(), folder).generic_string();
    if (entry->is_directory() && path.starts_with('v') && entry.depth() == 0) {
      entry.disable_recursion_pending();
    } else if (entry->is_regular_file()) {
      found[path] = engine::readFile(entry->path()).value_or("");
    }
  }
  return found;
}

}  // namespace

SmallGames::SmallGames(std::string host) : host_(std::move(host)) {}

std::map<std::string, std::string> SmallGames::files(const std::string& name, int version) const {
  const fs::path game = sourceRoot() / "tests/Support/Servers/Web/SmallGames" / name;
  std::map<std::string, std::string> found = filesUnder(game);
  for (int later = 2; later <= version; ++later)
    for (auto& [path, content] : filesUnder(game / fmt::format("v{}", later))) found[path] = std::move(content);
  // The scripts go out enciphered, as the games' servers ship them.
  for (auto& [path, content] : found)
    if (path.ends_with(".lua")) content = encipherScript(content, TEST_SCRIPT_KEY);
  return found;
}

std::string SmallGames::manifest(const std::string& name, int version) const {
  const std::string base = fmt::format("{}{}{}{}", host_, FOLDER, name, FILES);
  ManifestSpec spec{.version = fmt::format("{}.0.0", version),
                    .minUpdateVersion = "1.0.0",
                    .packageUrl = base,
                    .remoteVersionUrl = base + "version.manifest",
                    .remoteManifestUrl = base + "project.manifest",
                    .files = files(name, version)};
  if (fault_ == SmallGameFault::ParentSearchPath) spec.searchPaths = {"../"};
  return manifestJson(spec);
}

std::string SmallGames::versionFile(const std::string& name, int version) const {
  const auto parsed = engine::Value::parse(manifest(name, version));
  engine::ValueMap fields = parsed->asMap();
  fields.erase("assets");
  return engine::Value(fields).toJson();
}

std::string SmallGames::package(const std::string& name) const {
  std::vector<ZipEntry> entries;
  for (const auto& [path, content] : files(name, 1)) entries.push_back({name + "/" + path, content});
  entries.push_back({name + "/src/manifest/project.manifest", manifest(name, 1)});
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
                                                             {"version", fmt::format("{}.0.0", version_)},
                                                             {"minUpdateVersion", "1.0.0"}}}};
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
    return std::pair(200, found->second + "-- changed on the way\n");
  return std::pair(200, found->second);
}

}  // namespace support
