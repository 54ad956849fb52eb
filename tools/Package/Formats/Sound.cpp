// A sound, encoded as MP3, or as plain 16-bit samples in a WAVE file when its path ends in ".wav".
#include <lame/lame.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>

#include "Package/Formats/Formats.h"
#include "Package/Formats/Synthesiser.h"

namespace package {
namespace {

// Little-endian, as WAVE files are.
template <class Number>
void append(std::string& bytes, Number value) {
  // The bytes are copied as they lie in memory, which is only right on a little-endian machine.
  static_assert(std::endian::native == std::endian::little);
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Builds the parts from the inside out, because each chunk states its size before its content.
std::string wave(const std::vector<float>& samples) {
  constexpr uint16_t kPcm = 1, kChannels = 1, kBytesPerSample = sizeof(int16_t);
  constexpr int16_t kLoudest = std::numeric_limits<int16_t>::max();

  // The order and width of these six fields are fixed by the format; together they take 16 bytes.
  std::string format;
  append(format, kPcm);
  append(format, kChannels);
  append<uint32_t>(format, kSampleRate);
  append<uint32_t>(format, kSampleRate * kChannels * kBytesPerSample);
  append<uint16_t>(format, kChannels * kBytesPerSample);
  append<uint16_t>(format, CHAR_BIT * kBytesPerSample);
  std::string data;
  // Clamping keeps loud samples from overflowing 16 bits. 1 becomes 32767, -1 becomes -32767 and
  // 0.5 becomes 16384.
  for (const float sample : samples)
    append(data, static_cast<int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * kLoudest)));

  std::string chunks = "WAVEfmt ";
  append(chunks, static_cast<uint32_t>(format.size()));
  chunks += format + "data";
  append(chunks, static_cast<uint32_t>(data.size()));
  std::string bytes = "RIFF";
  // This size counts all that follows it: 36 bytes of headers and the samples, so 236 for 100
  // samples.
  append(bytes, static_cast<uint32_t>(chunks.size() + data.size()));
  return bytes + chunks + data;
}

std::string mp3(const std::vector<float>& samples) {
  constexpr int kKilobitsPerSecond = 80;
  constexpr int kQuickQuality = 7;
  constexpr size_t kEncoderReserve = 16384;

  // LAME fills tables that all its encoders share while one is set up.
  static std::mutex oneAtATime;
  // The lock is declared before the encoder, so it is released only after lame_close() has run, on
  // errors too.
  const std::lock_guard lock(oneAtATime);
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
  lame_set_num_channels(lame.get(), 1);
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_out_samplerate(lame.get(), kSampleRate);
  lame_set_brate(lame.get(), kKilobitsPerSecond);
  lame_set_quality(lame.get(), kQuickQuality);
  // With the tag LAME reserves a first frame that has to be filled in after encoding, which is not
  // done here.
  lame_set_bWriteVbrTag(lame.get(), false);
  if (lame_init_params(lame.get()) < 0) throw Error("cannot set up the MP3 encoder");

  // Two bytes a sample and the reserve leave room for the encoded sound and for what the flush
  // adds; 1000 samples get 18384 bytes.
  std::vector<unsigned char> file(samples.size() * 2 + kEncoderReserve);
  // The encoder has one channel, so the same samples are passed for left and right.
  const int body = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), samples.size(),
                                                 file.data(), file.size());
  // A negative result is an error code. It is carried over into tail, so one check covers both
  // calls and the flush never gets a bad offset.
  const int tail = body < 0 ? body : lame_encode_flush(lame.get(), file.data() + body, file.size() - body);
  if (tail < 0) throw Error("cannot encode the sound");
  // Only the bytes that were written are kept, not the rest of the buffer.
  return {file.begin(), file.begin() + body + tail};
}

}  // namespace

// The ending of the path alone chooses the encoding; the samples are made in the same way for
// both.
std::string makeSound(const Entry& entry) {
  const std::vector<float> samples = synthesise(entry.recipe);
  return entry.path.ends_with(".wav") ? wave(samples) : mp3(samples);
}

}  // namespace package
