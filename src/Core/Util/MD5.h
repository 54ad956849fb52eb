// The message digest of RFC 1321. It names cached downloads and protects nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class MD5 {
 public:
  explicit MD5(std::string_view message);
  /// 32 lower-case hexadecimal digits.
  std::string toString() const;

 private:
  void absorb(std::string_view block);

  std::array<std::uint32_t, 4> state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
};
