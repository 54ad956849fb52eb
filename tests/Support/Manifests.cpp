#include "Support/Manifests.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Platform/Engine/Updates/Manifest.h"
#include "Support/Zips.h"

namespace support {
namespace {

std::string written(const ManifestSpec& spec, bool withFiles) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> json(buffer);
  json.StartObject();
  auto text = [&](const char* key, const std::string& value) {
    json.Key(key);
    json.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
  };
  text("packageUrl", spec.packageUrl);
  text("remoteVersionUrl", spec.remoteVersionUrl);
  text("remoteManifestUrl", spec.remoteManifestUrl);
  text("version", spec.version);
  text("minUpdateVersion", spec.minUpdateVersion);
  json.Key("searchPaths");
  json.StartArray();
  for (const std::string& folder : spec.searchPaths) json.String(folder.c_str());
  json.EndArray();
  if (withFiles) {
    json.Key("assets");
    json.StartObject();
    for (const auto& [path, content] : spec.files) {
      json.Key(path.c_str(), static_cast<rapidjson::SizeType>(path.size()));
      json.StartObject();
      text("sha256", engine::updates::sha256Hex(content));
      json.Key("size");
      json.Uint64(content.size());
      json.Key("compressed");
      json.Bool(spec.compressed.contains(path));
      json.EndObject();
    }
    json.EndObject();
  }
  json.EndObject();
  std::string result(buffer.GetString(), buffer.GetSize());
  if (!spec.extra.empty()) result.insert(result.size() - 1, "," + spec.extra);
  return result;
}

}  // namespace

std::string manifestJson(const ManifestSpec& spec) { return written(spec, true); }
std::string versionJson(const ManifestSpec& spec) { return written(spec, false); }

std::string packageOf(const std::string& folder, ManifestSpec spec) {
  std::vector<ZipEntry> entries;
  for (const auto& [path, content] : spec.files) entries.push_back({folder + "/" + path, content});
  entries.push_back({folder + "/src/manifest/project.manifest", manifestJson(spec)});
  return makeZip(entries);
}

}  // namespace support
