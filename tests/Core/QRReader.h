// Reads a QR code back from grey pixels with an independent decoder.
#pragma once

#include <zbar.h>

#include <cstdint>
#include <string>
#include <vector>

/// Rows from the top. Empty when no symbol is found.
inline std::string readQR(const std::vector<std::uint8_t>& grey, int width) {
  zbar::Image image(width, grey.size() / width, "Y800", grey.data(), grey.size());
  zbar::ImageScanner scanner;
  scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
  scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
  return scanner.scan(image) > 0 ? image.symbol_begin()->get_data() : "";
}
