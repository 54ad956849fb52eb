/*
 * Builds archives and pictures in memory, makes files that are mostly a hole, and measures how far
 * the process's memory peak rises. The makers of the gzip of zeros and of the JPEG of many scans
 * let the library encode a small input, then repeat a finished piece of its output. The peak is
 * one for the whole process, so each new MemoryPeak also resets it for those already living.
 */
#include "Support/Hostile.h"

#include <jpeglib.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace support {
namespace {

constexpr std::size_t MEBIBYTE = 1 << 20;

/// What the deflater gives for `input`, flushed as `flush` says.
std::string deflated(z_stream& stream, std::string_view input, int flush) {
  // deflate runs just once here, so the buffer must hold the whole output from the start. The
  // stream keeps its window between calls, which lets gzipOfZeros take a second block that follows
  // on the first.
  std::string out(deflateBound(&stream, input.size()) + 64, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
  stream.avail_in = static_cast<uInt>(input.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, flush);
  // What is left of avail_out was never written, so cutting it off leaves the packed bytes alone.
  out.resize(out.size() - stream.avail_out);
  return out;
}

/// Past its four bytes, a value goes on as zeros.
void putLittle(std::string& bytes, std::uint32_t value, int length) {
  // The test for four comes before the shift because shifting 32 bits by 32 or more is undefined.
  // The value 3 << 8 | 20 at length 2 gives the bytes 20 and 3.
  for (int byte = 0; byte < length; ++byte) bytes += static_cast<char>(byte < 4 ? value >> (8 * byte) & 0xFF : 0);
}

// The kernel gives the figure in kibibytes, hence the 1024; stoull skips the blanks before the
// number and stops at the unit after it.
std::uint64_t peakBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stoull(line.substr(6)) * 1024;
  throw std::runtime_error("no peak of the memory in /proc/self/status");
}

}  // namespace

std::string deflatedOnce(std::string_view body, int windowBits) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
  std::string packed = deflated(stream, body, Z_FINISH);
  deflateEnd(&stream);
  return packed;
}

std::string gzipOfZeros(std::uint64_t unpacked) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  const std::string zeros(MEBIBYTE, '\0');
  // Once the window is all zeros, every further mebibyte packs to the very same block.
  std::string body = deflated(stream, zeros, Z_SYNC_FLUSH);
  const std::string block = deflated(stream, zeros, Z_SYNC_FLUSH);
  // The first mebibyte is already in the body, so it is taken off: ten mebibytes give nine copies.
  // A part of a mebibyte is dropped, and the least result is two mebibytes.
  const std::uint64_t blocks = std::max<std::uint64_t>(unpacked / MEBIBYTE, 2) - 1;
  body.reserve(body.size() + blocks * block.size() + 32);
  for (std::uint64_t count = 0; count < blocks; ++count) body += block;
  // The deflater itself saw two mebibytes only, so the check and length it writes here cover
  // those, however many copies went in between.
  body += deflated(stream, "", Z_FINISH);
  deflateEnd(&stream);
  return body;
}

std::string jpegHeaderBefore(const std::string& other, int side) {
  // The length is given because the bytes hold a zero, at which a plain literal would end.
  std::string header("\xFF\xD8\xFF\xC0\x00\x11\x08", 7);
  for (int twice = 0; twice < 2; ++twice) {
    // The high byte goes first, and both passes write the same side: 257 gives 1 and 1 each time.
    // Bits above the sixteenth are lost.
    header += static_cast<char>(side >> 8);
    header += static_cast<char>(side & 0xFF);
  }
  header += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
  return header + other;
}

std::string jpegOfManyScans(int side, int scans) {
  jpeg_compress_struct encoder;
  jpeg_error_mgr errors;
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* data = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&encoder, &data, &length);
  encoder.image_width = encoder.image_height = static_cast<JDIMENSION>(side);
  encoder.input_components = 3;
  encoder.in_color_space = JCS_RGB;
  jpeg_set_defaults(&encoder);
  // This must follow jpeg_set_defaults, which clears the scan script, and precede the start of
  // compression, which reads it.
  jpeg_simple_progression(&encoder);
  jpeg_start_compress(&encoder, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(side) * 3);
  while (encoder.next_scanline < encoder.image_height) {
    // One colour all over, so that a scan that refines it costs a few bytes and the decoder a pass.
    for (int x = 0; x < side; ++x) {
      row[3 * x] = 200;
      row[3 * x + 1] = 60;
      row[3 * x + 2] = 128;
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&encoder, rows, 1);
  }
  jpeg_finish_compress(&encoder);
  // The library allocated the buffer and sets its final address and length on finishing, so it is
  // copied after that and freed by us.
  std::string picture(reinterpret_cast<char*>(data), length);
  jpeg_destroy_compress(&encoder);
  std::free(data);

  // Within the coded data a 0xFF byte is always followed by a zero, so the last start of a scan is the marker's.
  const std::size_t end = picture.size() - 2, last = picture.rfind("\xFF\xDA");
  // The piece runs from the last scan's marker up to the two closing bytes, which are left out
  // here and put back once at the end.
  const std::string scan = picture.substr(last, end - last);
  std::string many = picture.substr(0, end);
  many.reserve(many.size() + scan.size() * scans);
  // Counting starts at one because the picture already holds the scan: five scans add four copies.
  for (int count = 1; count < scans; ++count) many += scan;
  return many + "\xFF\xD9";
}

std::string zipOfEmptyFiles(int count) {
  std::string local, directory;
  for (int index = 0; index < count; ++index) {
    const std::string name = "game/" + std::to_string(index);
    // The directory must say where each local entry starts, so this is taken before the entry is
    // added. The entry for "game/0" takes 30 bytes and its name 6, so the next offset is 36.
    const auto offset = static_cast<std::uint32_t>(local.size());
    local += "PK\x03\x04";
    putLittle(local, 20, 2);                     // the version needed
    putLittle(local, 0, 2 + 2 + 4 + 4 + 4 + 4);  // flags, stored, time, CRC, sizes
    putLittle(local, static_cast<std::uint32_t>(name.size()), 2);
    putLittle(local, 0, 2);
    local += name;
    directory += "PK\x01\x02";
    putLittle(directory, 3 << 8 | 20, 2);  // made on Unix
    putLittle(directory, 20, 2);
    putLittle(directory, 0, 2 + 2 + 4 + 4 + 4 + 4);
    putLittle(directory, static_cast<std::uint32_t>(name.size()), 2);
    putLittle(directory, 0, 2 + 2 + 2 + 2);  // extra, comment, disk, internal attributes
    putLittle(directory, 0100644u << 16, 4);
    putLittle(directory, offset, 4);
    directory += name;
  }
  std::string archive = local + directory + "PK\x05\x06";
  putLittle(archive, 0, 2 + 2);
  // The field has two bytes, so 70000 files are counted as 65535 while the directory still lists
  // them all.
  putLittle(archive, static_cast<std::uint32_t>(std::min(count, 0xFFFF)), 2);
  putLittle(archive, static_cast<std::uint32_t>(std::min(count, 0xFFFF)), 2);
  putLittle(archive, static_cast<std::uint32_t>(directory.size()), 4);
  // The directory follows the local entries directly, so their size is its offset.
  putLittle(archive, static_cast<std::uint32_t>(local.size()), 4);
  putLittle(archive, 0, 2);
  return archive;
}

bool makeSparseFile(const std::filesystem::path& path, std::uint64_t bytes, std::string_view head) {
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << head;
    if (!file) return false;
  }
  std::error_code error;
  // The inner scope has closed the file by now, so the head is written out before the size
  // changes. A size below the head's length would cut the head short.
  std::filesystem::resize_file(path, bytes, error);
  return !error;
}

MemoryPeak::MemoryPeak() {
  // "5" sets the peak back to what the process holds now.
  std::ofstream("/proc/self/clear_refs") << "5";
  // The temporary stream above is closed at the end of its statement, so the reset has reached the
  // kernel before this reading.
  start_ = peakBytes();
}

std::uint64_t MemoryPeak::grownBytes() const {
  const std::uint64_t now = peakBytes();
  // A later reset can leave the peak below the start, and the unsigned difference would then wrap
  // round.
  return now > start_ ? now - start_ : 0;
}

}  // namespace support
