// A sound, encoded as MP3.
#include <lame/lame.h>

#include <memory>
#include <mutex>

#include "Package/Formats/Formats.h"
#include "Package/Formats/Synthesiser.h"

namespace package {

std::string makeSound(const Entry& entry) {
  constexpr int kKilobitsPerSecond = 80;
  constexpr int kQuickQuality = 7;
  constexpr size_t kEncoderReserve = 16384;
  const std::vector<float> samples = synthesise(entry.recipe);

  // LAME fills tables that all its encoders share while one is set up.
  static std::mutex oneAtATime;
  const std::lock_guard lock(oneAtATime);
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
  lame_set_num_channels(lame.get(), 1);
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_out_samplerate(lame.get(), kSampleRate);
  lame_set_brate(lame.get(), kKilobitsPerSecond);
  lame_set_quality(lame.get(), kQuickQuality);
  lame_set_bWriteVbrTag(lame.get(), false);
  if (lame_init_params(lame.get()) < 0) throw Error("cannot set up the MP3 encoder");

  std::vector<unsigned char> file(samples.size() * 2 + kEncoderReserve);
  const int body = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), samples.size(),
                                                 file.data(), file.size());
  const int tail = body < 0 ? body : lame_encode_flush(lame.get(), file.data() + body, file.size() - body);
  if (tail < 0) throw Error("cannot encode the sound");
  return {file.begin(), file.begin() + body + tail};
}

}  // namespace package
