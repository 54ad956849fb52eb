// A test reads what it wrote, and what the game wrote, whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "Platform/Engine/Base/Files.h"

namespace support {

inline std::optional<std::string> readFile(const std::filesystem::path& path) {
  return engine::readFile(path, UINT64_MAX);
}

}  // namespace support
