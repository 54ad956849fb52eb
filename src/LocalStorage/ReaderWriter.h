// The settings store: typed values under plain keys, kept as Base64 text in the engine's key-value file.
#pragma once

#include <string>
#include <string_view>

namespace util {

/// Every save reaches the disk before it returns, or with the others of its group (`Together`). An absent key reads
/// as the default given.
class ReaderWriter {
 public:
  /// Saves made while one lives are read back at once, as any save is, and reach the disk together, in one write of
  /// the file, before the outermost one ends: for the values that one step sets. Groups may nest.
  class Together {
   public:
    Together();
    ~Together();
    Together(const Together&) = delete;
    Together& operator=(const Together&) = delete;
  };

  static void SaveStringToXML(std::string_view key, std::string_view value);
  static void SaveIntegerToXML(std::string_view key, int value);
  static void SaveBooleanToXML(std::string_view key, bool value);
  /// Keeps one decimal.
  static void SaveFloatFromXML(std::string_view key, float value);

  static std::string LoadStringFromXML(std::string_view key, std::string_view fallback = "");
  /// Text that is no number reads as 0.
  static int LoadIntegerFromXML(std::string_view key, int fallback = 0);
  /// True only for a stored 1.
  static bool LoadBooleanFromXML(std::string_view key, bool fallback = false);
  static float LoadFloatFromXML(std::string_view key, float fallback = 0);

  static void Flush();

  static std::string Encode(std::string_view bytes);
  static std::string Decode(std::string_view text);
  static bool IsBase64Char(char character);

 private:
  static void SaveStringForKey(std::string encodedKey, std::string encodedValue);
  static std::string GetStringForKey(std::string_view encodedKey, std::string encodedFallback);
};

}  // namespace util
