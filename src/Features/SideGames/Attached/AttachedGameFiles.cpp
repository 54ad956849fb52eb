/*
 * Decides whether a file of an attached game may be run by comparing the SHA-256 digest of its
 * bytes with the one its folder's manifest lists. of() loads both manifests up front, and
 * refusal() judges against these copies, so a manifest that changes later needs a new object.
 */
#include "Features/SideGames/Attached/AttachedGameFiles.h"

#include <fmt/format.h>

#include "Features/SideGames/Attached/AttachedGameController.h"
#include "Platform/Engine/Updates/Zip.h"

namespace fs = std::filesystem;

AttachedGameFiles AttachedGameFiles::of(const AttachedGameFolders& folders) {
  AttachedGameFiles files;
  // Each folder's files are the ones that its own manifest lists: the updated copy's beside them, the package's in
  // "src/manifest/".
  files.roots_.push_back({folders.update, engine::updates::Manifest::load(folders.update + "project.manifest")});
  files.roots_.push_back({folders.local, engine::updates::Manifest::load(folders.manifest)});
  return files;
}

std::string AttachedGameFiles::refusal(const fs::path& file, std::string_view bytes) const {
  for (const Root& root : roots_) {
    // The first root that holds the file decides: a failed check there is final and does not move
    // on to the other folder.
    if (!engine::updates::liesInside(root.folder, file)) continue;
    if (!root.manifest) return "its folder has no usable manifest";
    std::error_code fileFailed, folderFailed;
    // Both paths are resolved before they are compared, so the key names the real file:
    // "<folder>/src/../src/a.lua" is looked up as "src/a.lua".
    const fs::path resolved = fs::weakly_canonical(file, fileFailed);
    const fs::path inside = fs::relative(resolved, fs::weakly_canonical(root.folder, folderFailed));
    if (fileFailed || folderFailed || inside.empty()) return "it cannot be found";
    const auto listed = root.manifest->assets().find(inside.generic_string());
    if (listed == root.manifest->assets().end()) return fmt::format("{} is not in the manifest", inside.string());
    const engine::updates::ManifestAsset& asset = listed->second;
    if (asset.compressed) return fmt::format("{} is listed as an archive", inside.string());
    if (asset.sha256.empty()) return fmt::format("{} has no digest", inside.string());
    if (engine::updates::sha256Hex(bytes) != asset.sha256)
      return fmt::format("{} does not match its digest", inside.string());
    return {};
  }
  return "it lies outside the game's folders";
}
