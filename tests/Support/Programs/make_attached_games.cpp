// Builds the stand-ins' script games from their sources: the scripts enciphered with the test key, the package
// with its manifest, and the files of versions 1 and 2 as the update host serves them.
//
//   make_attached_games SOURCES OUTPUT NAME:ID...
//
// For each game OUTPUT/NAME/ gets NAME-1.zip (the top folder NAME/ with src/ and src/manifest/project.manifest),
// and the folders 1/ and 2/, each with version.manifest, project.manifest and the game's files under src/.
// Version 2 takes the files of SOURCES/version2/ over those of SOURCES/src/. The manifests' addresses begin with
// "$host", which the web stand-in replaces by its own address.
#include <fmt/format.h>
#include <sodium.h>

#include <filesystem>
#include <iostream>
#include <map>

#include "Platform/Engine/Base/Files.h"
#include "Support/ReadFile.h"
#include "Support/ScriptCipher.h"
#include "Support/Zips.h"

namespace {

namespace fs = std::filesystem;

/// Relative path under src/ to content.
using Files = std::map<std::string, std::string>;

Files readTree(const fs::path& root) {
  Files files;
  if (!fs::exists(root)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    files[fs::relative(entry.path(), root).generic_string()] = support::readFile(entry.path()).value();
  }
  return files;
}

std::string sha256(const std::string& content) {
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(content.data()), content.size());
  std::string hex;
  for (unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
  return hex;
}

std::string manifest(const std::string& name, const std::string& version, const Files* assets) {
  const std::string base = fmt::format("$host/smallgame/{}/files/", name);
  std::string text = fmt::format(
      "{{\"packageUrl\":\"{0}\",\"remoteVersionUrl\":\"{0}version.manifest\",\"remoteManifestUrl\":\"{0}"
      "project.manifest\",\"version\":\"{1}\",\"minUpdateVersion\":\"1.0\",\"searchPaths\":[\"src/\"]",
      base, version);
  if (assets) {
    text += ",\"assets\":{";
    const char* comma = "";
    for (const auto& [path, content] : *assets) {
      text += fmt::format("{}\"src/{}\":{{\"sha256\":\"{}\",\"size\":{},\"compressed\":false}}", comma, path,
                          sha256(content), content.size());
      comma = ",";
    }
    text += "}";
  }
  return text + "}";
}

void write(const fs::path& file, const std::string& content) {
  fs::create_directories(file.parent_path());
  if (!engine::writeFile(file, content)) throw std::runtime_error("cannot write " + file.string());
}

void makeGame(const fs::path& sources, const fs::path& output, const std::string& name, const std::string& id) {
  Files plain = readTree(sources / "src");
  plain["game/config.lua"] = fmt::format("return {{ id = {}, name = \"{}\" }}\n", id, name);
  Files second = plain;
  for (auto& [path, content] : readTree(sources / "version2")) second[path] = content;

  const fs::path folder = output / name;
  fs::remove_all(folder);
  for (const auto& [version, files] : {std::pair{"1", &plain}, std::pair{"2", &second}}) {
    Files enciphered;
    for (const auto& [path, content] : *files)
      enciphered[path] = support::encipherScript(content, support::TEST_SCRIPT_KEY);
    const std::string number = std::string(version) + ".0";
    const fs::path served = folder / version;
    for (const auto& [path, content] : enciphered) write(served / "src" / path, content);
    write(served / "project.manifest", manifest(name, number, &enciphered));
    write(served / "version.manifest", manifest(name, number, nullptr));
    if (std::string(version) != "1") continue;

    std::vector<support::ZipEntry> entries{{name + "/"}, {name + "/src/"}, {name + "/src/manifest/"}};
    for (const auto& [path, content] : enciphered) entries.push_back({name + "/src/" + path, content});
    entries.push_back({name + "/src/manifest/project.manifest", manifest(name, number, &enciphered)});
    write(folder / (name + "-1.zip"), support::makeZip(entries));
  }
}

}  // namespace

int main(int count, char** arguments) {
  if (count < 4 || sodium_init() < 0) {
    std::cerr << "make_attached_games SOURCES OUTPUT NAME:ID...\n";
    return 2;
  }
  try {
    for (int at = 3; at < count; ++at) {
      const std::string game = arguments[at];
      const std::size_t colon = game.find(':');
      if (colon == std::string::npos) throw std::runtime_error("a game is NAME:ID, not " + game);
      makeGame(arguments[1], arguments[2], game.substr(0, colon), game.substr(colon + 1));
    }
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << "\n";
    return 1;
  }
  return 0;
}
