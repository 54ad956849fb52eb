/*
 * Writes manifests with RapidJSON from a GameRelease, packs them with the files into a zip, and
 * swaps single entries in a finished manifest. Digests and sizes come from the contents at the
 * time of writing, so they match unless a test replaces an entry afterwards.
 */
#include "Support/Manifests.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Platform/Engine/Updates/Manifest.h"
#include "Support/Zips.h"

namespace support {
namespace {

std::string written(const GameRelease& release, bool withFiles) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> json(buffer);
  json.StartObject();
  auto text = [&](const char* key, const std::string& value) {
    json.Key(key);
    json.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
  };
  text("packageUrl", release.packageUrl);
  text("remoteVersionUrl", release.remoteVersionUrl);
  text("remoteManifestUrl", release.remoteManifestUrl);
  text("version", release.version);
  text("minUpdateVersion", release.minUpdateVersion);
  json.Key("searchPaths");
  json.StartArray();
  for (const std::string& folder : release.searchPaths) json.String(folder.c_str());
  json.EndArray();
  if (withFiles) {
    json.Key("assets");
    json.StartObject();
    for (const auto& [path, content] : release.files) {
      json.Key(path.c_str(), static_cast<rapidjson::SizeType>(path.size()));
      json.StartObject();
      text("sha256", engine::updates::sha256Hex(content));
      json.Key("size");
      json.Uint64(content.size());
      json.Key("compressed");
      // A path that stands in `compressed` but not in `files` never reaches the manifest.
      json.Bool(release.compressed.contains(path));
      json.EndObject();
    }
    json.EndObject();
  }
  json.EndObject();
  std::string result(buffer.GetString(), buffer.GetSize());
  // The text goes in before the closing brace. The object always has members by then, so the
  // leading comma is right, but nothing checks the added text itself.
  if (!release.extra.empty()) result.insert(result.size() - 1, "," + release.extra);
  return result;
}

}  // namespace

std::string manifestJson(const GameRelease& release) { return written(release, true); }
std::string versionJson(const GameRelease& release) { return written(release, false); }

std::string packageOf(const std::string& folder, GameRelease release) {
  std::vector<ZipEntry> entries;
  for (const auto& [path, content] : release.files) entries.push_back({folder + "/" + path, content});
  // The manifest lists paths without the folder, while the zip's entries carry it; it has no entry
  // for itself.
  entries.push_back({folder + "/src/manifest/project.manifest", manifestJson(release)});
  return makeZip(entries);
}

std::string assetEntry(const std::string& content, bool compressed) {
  return fmt::format(R"({{"sha256":"{}","size":{},"compressed":{}}})", engine::updates::sha256Hex(content),
                     content.size(), compressed);
}

std::string withAsset(const std::string& manifest, const std::string& path, const std::string& entry) {
  rapidjson::Document json;
  json.Parse(manifest.c_str());
  auto& allocator = json.GetAllocator();
  // The manifest must have "assets", so one from versionJson does not serve here.
  rapidjson::Value& assets = json["assets"];
  // AddMember does not look for a key of the same name, so the old entry goes first; a path that
  // is absent changes nothing.
  assets.RemoveMember(path.c_str());
  if (!entry.empty()) {
    // Sharing the allocator keeps the parsed entry's memory alive after this block, until the
    // document is written out.
    rapidjson::Document given(&allocator);
    given.Parse(entry.c_str());
    assets.AddMember(rapidjson::Value(path.c_str(), allocator), rapidjson::Value(given, allocator), allocator);
  }
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  json.Accept(writer);
  return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace support
