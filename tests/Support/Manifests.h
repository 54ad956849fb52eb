// Manifests of attached games' copies, written for the tests with the digests of the files they list.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace support {

struct GameRelease {
  std::string version = "1.0";
  std::string minUpdateVersion = "1.0";
  std::string packageUrl, remoteVersionUrl, remoteManifestUrl;
  std::vector<std::string> searchPaths = {"src/"};
  /// Each file with its contents; the manifest lists its size and digest.
  std::map<std::string, std::string> files;
  /// Files that are archives to unpack.
  std::set<std::string> compressed;
  /// Members added as they are, such as R"("engineVersion":"3")".
  std::string extra;
};

/// A "project.manifest".
std::string manifestJson(const GameRelease& release);
/// A "version.manifest": the same without the files.
std::string versionJson(const GameRelease& release);
/// A game's package: its files under `folder`, with the manifest of the release's files in "src/manifest/".
std::string packageOf(const std::string& folder, GameRelease release);
/// The entry that a manifest gives a file with these contents.
std::string assetEntry(const std::string& content, bool compressed = false);
/// The manifest with the file's entry set to `entry`, a JSON object, or taken out when `entry` is empty.
std::string withAsset(const std::string& manifest, const std::string& path, const std::string& entry);

}  // namespace support
