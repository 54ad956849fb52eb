/*
 * Wraps a Cairo image surface and converts it from and to picture files. Cairo may hold drawing
 * back and cache what it knows of a surface, so the methods that read its memory flush it first,
 * and decode marks it dirty after writing. The context keeps the surface alive, and the methods
 * reach it through the context.
 */
#include "Package/Pictures/Canvas.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>
// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>

#include "Package/Catalogue/Node.h"

namespace package {

Canvas::Canvas(Size size) {
  constexpr int kLongestSide = 16384;
  if (!(std::min(size.width, size.height) >= 1 && std::max(size.width, size.height) <= kLongestSide)) {
    throw Error("a picture's sides are 1 to " + std::to_string(kLongestSide) + " pixels long");
  }
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::lround(size.width), std::lround(size.height));
  context_.reset(cairo_create(surface));
  // The context holds its own reference, so this gives up ours and the surface lives as long as
  // context_.
  cairo_surface_destroy(surface);
}

Canvas Canvas::decode(const std::string& file) {
  const Owned<GdkPixbufLoader, g_object_unref> loader(gdk_pixbuf_loader_new());
  gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(file.data()), file.size(), nullptr);
  if (!gdk_pixbuf_loader_close(loader.get(), nullptr)) throw Error("the file is not a picture");
  // The copy has four bytes a pixel even if the file has no alpha, which the loop below relies on.
  const Owned<GdkPixbuf, g_object_unref> rgba(
      gdk_pixbuf_add_alpha(gdk_pixbuf_loader_get_pixbuf(loader.get()), false, 0, 0, 0));

  Canvas canvas({1.0 * gdk_pixbuf_get_width(rgba.get()), 1.0 * gdk_pixbuf_get_height(rgba.get())});
  auto* target = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(canvas.surface()));
  const guint8* source = gdk_pixbuf_read_pixels(rgba.get());
  // One running pointer on each side is enough, as rows of four-byte pixels have no padding here.
  // Colours are premultiplied as Cairo expects: red 200 at alpha 128 is stored as 200 * 128 / 255
  // = 100.
  for (int left = canvas.width() * canvas.height(); left > 0; --left, source += 4) {
    const uint32_t alpha = source[3];
    *target++ = alpha << 24 | source[0] * alpha / 255 << 16 | source[1] * alpha / 255 << 8 | source[2] * alpha / 255;
  }
  cairo_surface_mark_dirty(canvas.surface());
  return canvas;
}

std::span<const uint32_t> Canvas::pixels() const {
  cairo_surface_flush(surface());
  return {reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface())),
          static_cast<size_t>(width() * height())};
}

Box Canvas::ink() const {
  const int columns = width();
  // The edges start inverted, so the first visible pixel sets them; `right` still 0 at the end
  // means an empty picture.
  int left = columns, top = height(), right = 0, bottom = 0, index = 0;
  for (const uint32_t pixel : pixels()) {
    const int x = index % columns, y = index / columns;
    ++index;
    if (pixel >> 24 == 0) continue;
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x + 1);
    // Rows come from top to bottom, so the latest is the lowest.
    bottom = y + 1;
  }
  return right == 0 ? Box{} : Box{1.0 * left, 1.0 * top, 1.0 * right - left, 1.0 * bottom - top};
}

std::string Canvas::png() const {
  std::string file;
  const auto append = [](void* target, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(target)->append(data, data + length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(surface(), append, &file) != CAIRO_STATUS_SUCCESS)
    throw Error("cannot encode the picture");
  return file;
}

std::string Canvas::jpeg() const {
  constexpr int kQuality = 96;
  jpeg_compress_struct encoder;
  jpeg_error_mgr errors;
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* data = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&encoder, &data, &length);
  encoder.image_width = width();
  encoder.image_height = height();
  encoder.input_components = 4;
  // Matches ARGB32 in little-endian memory. The alpha byte is ignored, so clear parts, being
  // premultiplied, come out black.
  encoder.in_color_space = JCS_EXT_BGRX;
  // Needs the input colour space, and resets quality and sampling, so it stands between them.
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, kQuality, true);
  encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;  // colour at full resolution
  jpeg_start_compress(&encoder, true);
  cairo_surface_flush(surface());
  while (encoder.next_scanline < encoder.image_height) {
    JSAMPROW row =
        cairo_image_surface_get_data(surface()) + encoder.next_scanline * cairo_image_surface_get_stride(surface());
    jpeg_write_scanlines(&encoder, &row, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  std::string file(data, data + length);
  // The library allocated the buffer with malloc, and the string above has its own copy.
  std::free(data);
  return file;
}

void setSource(cairo_t* context, Colour colour) {
  cairo_set_source_rgba(context, colour.red, colour.green, colour.blue, colour.alpha);
}

}  // namespace package
