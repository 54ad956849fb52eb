// The files of an installed attached game that may be run: those that the manifest of the folder they lie in lists,
// as a plain file, with a digest that they match.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Updates/Manifest.h"

struct AttachedGameFolders;

class AttachedGameFiles {
 public:
  /// The manifests of the game's copy and of its update folder, as they are now.
  static AttachedGameFiles of(const AttachedGameFolders& folders);

  /// Empty when `file`, holding these bytes, may be run; otherwise why not.
  std::string refusal(const std::filesystem::path& file, std::string_view bytes) const;

 private:
  struct Root {
    std::filesystem::path folder;
    std::optional<engine::updates::Manifest> manifest;
  };
  std::vector<Root> roots_;
};
