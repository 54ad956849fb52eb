#include "Platform/Engine/Audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <mpg123.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Scheduler.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Base/Threads.h"

namespace engine {
namespace {

constexpr int CHANNELS = 16;
constexpr int ALL_CHANNELS = -1;
constexpr int ENDLESSLY = -1;

/// What loading one effect may allocate, its decoding and its change to the device's rate and channels together:
/// some seconds of sound. A file that makes more, as a few kilobytes of silence or of sound at a low rate do, is
/// refused before it holds that memory, and on the main thread so long.
constexpr std::size_t MOST_EFFECT_BYTES = std::size_t{32} << 20;
/// What the loaded effects may hold together; past it, those that are not playing are let go, and while those that
/// play hold it, no other is loaded.
constexpr std::size_t MOST_EFFECTS_BYTES = std::size_t{64} << 20;

int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

/// SDL's own allocation functions, which ours hand their work to.
struct Allocation {
  SDL_malloc_func malloc = nullptr;
  SDL_calloc_func calloc = nullptr;
  SDL_realloc_func realloc = nullptr;
  SDL_free_func free = nullptr;
};
Allocation sdlAllocation;
/// While this thread loads an effect, what it may still allocate through SDL.
thread_local std::size_t* allocationLeft = nullptr;

/// Whether this thread may allocate `bytes` more; every allocation of a load counts, whatever it frees between.
bool mayAllocate(std::size_t bytes) {
  if (!allocationLeft) return true;
  if (bytes > *allocationLeft) return false;
  *allocationLeft -= bytes;
  return true;
}

void* SDLCALL countedMalloc(std::size_t size) { return mayAllocate(size) ? sdlAllocation.malloc(size) : nullptr; }
void* SDLCALL countedCalloc(std::size_t count, std::size_t size) {
  if (size != 0 && count > static_cast<std::size_t>(-1) / size) return nullptr;
  return mayAllocate(count * size) ? sdlAllocation.calloc(count, size) : nullptr;
}
void* SDLCALL countedRealloc(void* block, std::size_t size) {
  return mayAllocate(size) ? sdlAllocation.realloc(block, size) : nullptr;
}
void SDLCALL plainFree(void* block) { sdlAllocation.free(block); }

/// Ours hand every allocation to SDL's own, so blocks from before and after are freed alike.
void countSdlAllocations() {
  static const bool counting = [] {
    SDL_GetMemoryFunctions(&sdlAllocation.malloc, &sdlAllocation.calloc, &sdlAllocation.realloc, &sdlAllocation.free);
    return SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, plainFree) == 0;
  }();
  if (!counting) log("Audio >>> the effects' memory is not counted: {}", SDL_GetError());
}

/// An effect decoded whole, and what its loading allocated.
struct LoadedEffect {
  /// Null when the file cannot be read, or would take more than its bound.
  Mix_Chunk* chunk = nullptr;
  std::size_t bytes = 0;
};

/// The device's rate, sample format and channels, which every effect is changed to as it is loaded.
struct DeviceForm {
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
};

/// What a file holds, by its first bytes: an MP3 begins with its tags or with a frame.
enum class Kind { Mp3, Wave, Other };

Kind kindOf(const std::filesystem::path& file) {
  std::array<unsigned char, 4> start{};
  SDL_RWops* read = SDL_RWFromFile(file.c_str(), "rb");
  if (!read) return Kind::Other;
  const bool whole = SDL_RWread(read, start.data(), 1, start.size()) == start.size();
  SDL_RWclose(read);
  const auto begins = [&start](std::string_view with) { return std::equal(with.begin(), with.end(), start.begin()); };
  if (!whole) return Kind::Other;
  if (begins("ID3") || (start[0] == 0xFF && (start[1] & 0xE0) == 0xE0)) return Kind::Mp3;
  if (begins("RIFF") || begins("FORM") || begins("Crea")) return Kind::Wave;
  return Kind::Other;
}

/// An MP3 decoded here rather than by the mixer, which holds the device's lock while it decodes one: every play and
/// every look at the channels on the game's thread would wait for it. The same decoder, and the same bound: what the
/// decoded samples and their change to the device's form would take together.
LoadedEffect loadMp3(const std::filesystem::path& file, const DeviceForm& form, std::string& failure) {
  int error = MPG123_OK;
  const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> decoder(mpg123_new(nullptr, &error), mpg123_delete);
  if (!decoder) {
    failure = mpg123_plain_strerror(error);
    return {};
  }
  mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  // Samples of 16 bits at the file's own rate, which SDL changes to the device's.
  const long* rates = nullptr;
  std::size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  mpg123_format_none(decoder.get());
  for (std::size_t at = 0; at < rateCount; ++at)
    mpg123_format(decoder.get(), rates[at], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  long rate = 0;
  int channels = 0, encoding = 0;
  SDL_AudioCVT change;
  if (mpg123_open(decoder.get(), file.c_str()) != MPG123_OK ||
      mpg123_getformat(decoder.get(), &rate, &channels, &encoding) != MPG123_OK) {
    failure = mpg123_strerror(decoder.get());
    return {};
  }
  // It keeps that form to its end.
  mpg123_format_none(decoder.get());
  mpg123_format(decoder.get(), rate, channels, encoding);
  if (SDL_BuildAudioCVT(&change, AUDIO_S16SYS, static_cast<Uint8>(channels), static_cast<int>(rate), form.format,
                        static_cast<Uint8>(form.channels), form.rate) < 0) {
    failure = SDL_GetError();
    return {};
  }
  const std::size_t frameBytes = static_cast<std::size_t>(channels) * 2;
  std::vector<unsigned char> samples;
  std::array<unsigned char, 32768> block;
  for (;;) {
    std::size_t decoded = 0;
    const int result = mpg123_read(decoder.get(), block.data(), block.size(), &decoded);
    if ((samples.size() + decoded) * (1 + static_cast<std::size_t>(change.len_mult)) > MOST_EFFECT_BYTES) {
      failure = "it would take more memory than an effect may";
      return {};
    }
    samples.insert(samples.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(decoded));
    if (result == MPG123_DONE) break;
    if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
      failure = mpg123_strerror(decoder.get());
      return {};
    }
  }
  samples.resize(samples.size() / frameBytes * frameBytes);
  if (samples.empty()) {
    failure = "no sound in it";
    return {};
  }
  change.len = static_cast<int>(samples.size());
  const std::size_t bytes = samples.size() * static_cast<std::size_t>(change.len_mult);
  auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes));
  auto* effect = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  const auto fail = [&](std::string why) {
    failure = std::move(why);
    SDL_free(buffer);
    SDL_free(effect);
    return LoadedEffect{};
  };
  if (!buffer || !effect) return fail("out of memory");
  std::copy(samples.begin(), samples.end(), buffer);
  change.buf = buffer;
  if (change.needed && SDL_ConvertAudio(&change) < 0) return fail(SDL_GetError());
  // It keeps the buffer that it was changed to the device's form in, which is larger than its samples, as the mixer's
  // own effects do, and is freed as they are.
  *effect = {.allocated = 1,
             .abuf = buffer,
             .alen = static_cast<Uint32>(change.needed ? change.len_cvt : change.len),
             .volume = MIX_MAX_VOLUME};
  return {effect, bytes};
}

/// What went wrong is said on the game's thread. Only an MP3 or a wave may be decoded on another: the mixer readies its
/// decoders of other files, and those of music, on first use, and not for two threads at once.
LoadedEffect loadEffect(const std::filesystem::path& file, Kind kind, const DeviceForm& form, std::string& failure) {
  if (kind == Kind::Mp3) return loadMp3(file, form, failure);
  std::size_t left = MOST_EFFECT_BYTES;
  allocationLeft = &left;
  Mix_Chunk* effect = Mix_LoadWAV(file.c_str());
  allocationLeft = nullptr;
  if (!effect) failure = Mix_GetError();
  // It keeps the buffer that it was changed to the device's form in, which is larger than its samples.
  return {effect, effect ? MOST_EFFECT_BYTES - left : 0};
}

/// Decodes one effect at a time on a thread of its own, started for the first, so that the game's step never waits
/// for a decoder. Each is handed back on the game's thread, through its mailbox.
class EffectLoader {
 public:
  struct Done {
    std::filesystem::path file;
    LoadedEffect loaded;
    std::string failure;
    /// False for a file that is to be decoded on the game's thread.
    bool decoded = true;
  };

  EffectLoader(DeviceForm form, std::function<void()> whenDone) : form_(form), whenDone_(std::move(whenDone)) {}
  ~EffectLoader() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    for (Done& done : done_) Mix_FreeChunk(done.loaded.chunk);
  }

  /// False where the thread cannot start, as on a computer that has no thread to spare: the effect is then decoded
  /// where it is asked for, and a later one tries again.
  bool load(std::filesystem::path file) {
    {
      const std::lock_guard lock(mutex_);
      if (!startUnlessRunning(thread_, [this] { run(); })) return false;
      waiting_.push_back(std::move(file));
    }
    wake_.notify_one();
    return true;
  }

  std::optional<Done> takeDone() {
    const std::lock_guard lock(mutex_);
    if (done_.empty()) return std::nullopt;
    Done done = std::move(done_.front());
    done_.pop_front();
    return done;
  }

 private:
  void run() {
    for (;;) {
      std::filesystem::path file;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        file = std::move(waiting_.front());
        waiting_.pop_front();
      }
      Done done{.file = file};
      if (const Kind kind = kindOf(file); kind == Kind::Other) {
        done.decoded = false;
      } else {
        done.loaded = loadEffect(file, kind, form_, done.failure);
      }
      {
        const std::lock_guard lock(mutex_);
        done_.push_back(std::move(done));
      }
      whenDone_();
    }
  }

  const DeviceForm form_;
  const std::function<void()> whenDone_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::filesystem::path> waiting_;
  std::deque<Done> done_;
  bool stopping_ = false;
  std::thread thread_;
};

std::optional<std::filesystem::path> findSound(std::string_view path) {
  auto file = files().find(path);
  if (!file && !path.empty()) files().reportMissing(path);
  return file;
}

}  // namespace

struct Audio::Device {
  struct Play {
    EffectId id;
    bool loop;
  };

  Mix_Music* music = nullptr;
  /// A file that could not be loaded keeps its null, so that it is not decoded again at every play.
  std::map<std::filesystem::path, LoadedEffect> effects;
  std::size_t effectsBytes = 0;
  std::array<EffectId, CHANNELS> playing{};
  /// What is to be decoded, those asked for by a play first, and the one being decoded.
  std::deque<std::filesystem::path> toLoad;
  std::optional<std::filesystem::path> loading;
  /// The plays that wait for their effect, which start once it is decoded.
  std::map<std::filesystem::path, std::vector<Play>> waitingPlays;
  const DeviceForm form = [] {
    DeviceForm opened;
    Mix_QuerySpec(&opened.rate, &opened.format, &opened.channels);
    return opened;
  }();
  /// Made last, to go first: its thread may be decoding.
  std::unique_ptr<EffectLoader> loader = std::make_unique<EffectLoader>(form, [mailbox = scheduler().mailbox()] {
    mailbox->post([] {
      if (Audio* audio = sharedIfAny<Audio>()) audio->takeLoadedEffects();
    });
  });

  /// Decoded aside, and a play's ahead of those asked for ahead.
  void load(const std::filesystem::path& file, bool forPlay) {
    if (effects.contains(file) || loading == file) return;
    const auto queued = std::ranges::find(toLoad, file);
    if (queued != toLoad.end()) {
      if (!forPlay) return;
      toLoad.erase(queued);
    }
    if (forPlay) {
      toLoad.push_front(file);
    } else {
      toLoad.push_back(file);
    }
    loadNext();
  }

  /// One at a time, so that what is held and what may still be decoded stay within the effects' bound.
  void loadNext() {
    while (!loading && !toLoad.empty()) {
      std::filesystem::path file = std::move(toLoad.front());
      toLoad.pop_front();
      // Room is made for the most that one effect may take before it is loaded; while the effects that play hold the
      // rest, a new one is not heard, nor kept, so that it is tried again at a later play.
      if (effectsBytes + MOST_EFFECT_BYTES > MOST_EFFECTS_BYTES) letGoOfIdleEffects();
      if (effectsBytes + MOST_EFFECT_BYTES > MOST_EFFECTS_BYTES) {
        log("Audio::playEffect >>> not playing {}: the effects that play hold too much", file.string());
        waitingPlays.erase(file);
        continue;
      }
      if (loader->load(file)) {
        loading = std::move(file);
        return;
      }
      loadHere(file);
    }
  }

  void loadHere(const std::filesystem::path& file) {
    std::string failure;
    const LoadedEffect loaded = loadEffect(file, kindOf(file), form, failure);
    keep(file, loaded, failure);
  }

  void keep(const std::filesystem::path& file, const LoadedEffect& loaded, std::string_view failure) {
    if (!loaded.chunk) log("Audio::playEffect >>> cannot load {}: {}", file.string(), failure);
    effectsBytes += loaded.bytes;
    effects[file] = loaded;
    const auto waiting = waitingPlays.find(file);
    if (waiting == waitingPlays.end()) return;
    for (const Play& play : waiting->second) start(loaded.chunk, play);
    waitingPlays.erase(waiting);
  }

  void start(Mix_Chunk* effect, const Play& play) {
    const int channel = effect ? Mix_PlayChannel(ALL_CHANNELS, effect, play.loop ? ENDLESSLY : 0) : -1;
    if (channel >= 0) playing[channel] = play.id;
  }

  void letGoOfIdleEffects() {
    std::erase_if(effects, [this](const auto& entry) {
      Mix_Chunk* effect = entry.second.chunk;
      for (int channel = 0; effect && channel < CHANNELS; ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect) return false;
      effectsBytes -= entry.second.bytes;
      Mix_FreeChunk(effect);
      return true;
    });
  }

  void dropMusic() {
    Mix_HaltMusic();
    Mix_FreeMusic(std::exchange(music, nullptr));
  }

  ~Device() {
    loader.reset();
    dropMusic();
    Mix_HaltChannel(ALL_CHANNELS);
    for (auto& [file, effect] : effects) Mix_FreeChunk(effect.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

Audio& audio() { return shared<Audio>(); }

Audio::Audio() = default;
Audio::~Audio() = default;

Audio::Device* Audio::openedDevice() {
  if (!std::exchange(wantsDevice_, false) || device_) return device_.get();
  countSdlAllocations();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log("Audio::openedDevice >>> silent: {}", SDL_GetError());
    return nullptr;
  }
  device_ = std::make_unique<Device>();
  Mix_AllocateChannels(CHANNELS);
  setMusicVolume(musicVolume_);
  setEffectsVolume(effectsVolume_);
  return device_.get();
}

void Audio::playMusic(std::string_view path, bool loop) {
  stopMusic();
  auto file = findSound(path);
  if (!file) return;
  music_ = path;
  if (!openedDevice()) return;
  device_->music = Mix_LoadMUS(file->c_str());
  if (device_->music) Mix_PlayMusic(device_->music, loop ? ENDLESSLY : 1);
}

void Audio::stopMusic() {
  music_.clear();
  if (device_) device_->dropMusic();
}

void Audio::pauseMusic() {
  if (device_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
  if (device_) Mix_ResumeMusic();
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.f, 1.f);
  if (device_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

Audio::EffectId Audio::playEffect(std::string_view path, bool loop) {
  if (observer_) observer_(path);
  const EffectId id = ++lastEffect_;
  auto file = effectFile(path);
  if (!file || !openedDevice()) return id;
  if (const auto known = device_->effects.find(*file); known != device_->effects.end()) {
    device_->start(known->second.chunk, {id, loop});
  } else {
    // Heard once it is decoded, a moment later: a step never waits for it. No more wait than the channels could ever
    // play at once, as a script that plays one effect in a loop would have: the later ones would find none free.
    std::vector<Device::Play>& waiting = device_->waitingPlays[*file];
    if (waiting.size() < CHANNELS) waiting.push_back({id, loop});
    device_->load(*file, true);
  }
  return id;
}

void Audio::loadEffectsAhead(std::span<const std::string_view> paths) {
  for (const std::string_view path : paths)
    if (auto file = effectFile(path); file && openedDevice()) device_->load(*file, false);
}

bool Audio::loadingEffects() const { return device_ && (device_->loading || !device_->toLoad.empty()); }

void Audio::takeLoadedEffects() {
  while (device_) {
    std::optional<EffectLoader::Done> done = device_->loader->takeDone();
    if (!done) return;
    if (device_->loading == done->file) device_->loading.reset();
    if (done->decoded) {
      device_->keep(done->file, done->loaded, done->failure);
    } else {
      device_->loadHere(done->file);
    }
    device_->loadNext();
  }
}

std::optional<std::filesystem::path> Audio::effectFile(std::string_view path) {
  // Effects are played many times a hand: each look at the disk costs more than playing them.
  const std::vector<std::filesystem::path>& searched = files().searchPaths();
  if (auto known = effectFiles_.find(path); known != effectFiles_.end() && known->second.searchPaths == searched)
    return known->second.file;
  auto file = findSound(path);
  if (file) effectFiles_.insert_or_assign(std::string(path), Found{searched, *file});
  return file;
}

void Audio::stopEffect(EffectId id) {
  if (!device_) return;
  for (auto& [file, plays] : device_->waitingPlays)
    std::erase_if(plays, [id](const Device::Play& play) { return play.id == id; });
  for (int channel = 0; channel < CHANNELS; ++channel)
    if (device_->playing[channel] == id) Mix_HaltChannel(channel);
}

void Audio::stopEffects() {
  if (!device_) return;
  device_->waitingPlays.clear();
  Mix_HaltChannel(ALL_CHANNELS);
}

void Audio::pauseEffects() {
  if (device_) Mix_Pause(ALL_CHANNELS);
}

void Audio::resumeEffects() {
  if (device_) Mix_Resume(ALL_CHANNELS);
}

void Audio::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.f, 1.f);
  if (device_) Mix_Volume(ALL_CHANNELS, mixerVolume(effectsVolume_));
}

}  // namespace engine
