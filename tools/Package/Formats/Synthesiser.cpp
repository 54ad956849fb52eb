/*
 * Turns a score into one channel of samples. A part is read word by word, and a note is built in a
 * buffer of its own from decaying sine waves and filtered noise, then added to a shared mix that
 * grows as needed. If the recipe has a loop, the mix is wrapped before it is levelled, so the gain
 * also counts the tails that were added to the start.
 */
#include "Package/Formats/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <span>
#include <sstream>

namespace package {
namespace {

using Samples = std::vector<float>;

constexpr double kTurn = 2 * std::numbers::pi;

// The ratio multiplies the note's pitch. Slots that a voice leaves out keep level 0, which addNote
// skips.
struct Partial {
  double ratio = 0, level = 0;
};

struct Voice {
  std::string_view name;
  double attack;  // seconds
  double decay;   // seconds in which it falls to about a third; higher partials die sooner
  std::array<Partial, 4> partials;
  double noise = 0;  // level of a band of noise round the note's pitch
  double glide = 0;  // octaves that the pitch moves in one decay
};

constexpr Voice kVoices[] = {
    {"bell", 0.002, 0.28, {{{1, 1}, {2, 0.3}, {3.01, 0.12}, {4.2, 0.06}}}},
    {"marimba", 0.002, 0.11, {{{1, 1}, {4, 0.25}, {9.2, 0.04}}}},
    {"pluck", 0.003, 0.42, {{{1, 1}, {2, 0.5}, {3, 0.28}, {4, 0.12}}}},
    {"horn", 0.025, 0.2, {{{1, 1}, {2, 0.7}, {3, 0.5}, {4, 0.3}}}},
    {"flute", 0.06, 0.35, {{{1, 1}, {2, 0.18}, {3, 0.06}}}, 0.05},
    {"pad", 0.5, 1.1, {{{1, 1}, {1.004, 0.6}, {2, 0.25}}}},
    {"click", 0.001, 0.018, {{{1, 1}, {2.4, 0.3}}}, 0.25},
    {"pop", 0.002, 0.035, {{{1, 1}}}, 0, 0.45},
    {"drop", 0.005, 0.14, {{{1, 1}, {2, 0.2}}}, 0, -0.4},
    {"drum", 0.002, 0.08, {{{1, 1}, {1.6, 0.3}}}, 0.5, -0.35},
    {"flick", 0.003, 0.022, {}, 1, -0.2},
    {"whoosh", 0.12, 0.09, {}, 1, 0.35},
    {"boom", 0.004, 0.22, {{{1, 0.6}}}, 2.5, -0.4},
};

const Voice& voiceNamed(const std::string& name) {
  const auto found = std::ranges::find(kVoices, name, &Voice::name);
  if (found == std::end(kVoices)) throw Error("unknown voice '" + name + "'");
  return *found;
}

// Semitones above concert A of a note such as "C5" or "F#4".
int semitonesOf(const std::string& note) {
  // The dots hold the places of the sharps, so the index is the number of semitones above C: E is
  // at 4, F at 5, A at 9.
  const size_t letter = std::string_view("C.D.EF.G.A.B").find(note[0]);
  const bool sharp = note.size() == 3 && note[1] == '#';
  if (letter == std::string::npos || note.size() != 2u + sharp || note.back() < '0' || note.back() > '8') {
    throw Error("'" + note + "' is not a note such as C5 or F#4");
  }
  // C5 gives 0 - 9 + 12 = 3 and F#4 gives 5 + 1 - 9 = -3.
  return static_cast<int>(letter) + sharp - 9 + 12 * (note.back() - '4');
}

void addPartial(std::span<float> samples, const Voice& voice, Partial partial, double pitch, double level) {
  // Multiplying by this once per sample brings the amplitude to e^-1 after one decay for ratio 1,
  // and to e^-2 for ratio 4, whose root is 2.
  const double fall = std::exp(-std::sqrt(partial.ratio) / (voice.decay * kSampleRate));
  const double bend = std::exp2(voice.glide / (voice.decay * kSampleRate));
  double step = kTurn * pitch * partial.ratio / kSampleRate, phase = 0, amplitude = level * partial.level;
  // Ends once a sample would advance the phase by half a turn, since higher frequencies fold back
  // to lower ones.
  for (size_t i = 0; i < samples.size() && step < kTurn / 2; ++i, phase += step, step *= bend, amplitude *= fall) {
    samples[i] += amplitude * std::sin(phase);
  }
}

// White noise through a state-variable band-pass filter.
void addNoise(std::span<float> samples, const Voice& voice, double pitch, double level) {
  // The default seed makes a recipe give the same noise at each run.
  std::minstd_rand chance;
  double low = 0, band = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double decays = i / (voice.decay * kSampleRate);
    const double tuning = std::min(0.9, kTurn * pitch * std::exp2(voice.glide * decays) / kSampleRate);
    low += tuning * band;
    band += tuning * (2.0 * chance() / chance.max() - 1 - low - 0.8 * band);
    // The band's strength grows with the root of the tuning, so the division keeps low and high
    // noise about equally loud.
    samples[i] += level * voice.noise * std::exp(-decays) * band / std::sqrt(tuning);
  }
}

void addNote(Samples& mix, double time, const Voice& voice, double pitch, double level) {
  constexpr double kDecaysHeard = 5;
  Samples note((voice.attack + kDecaysHeard * voice.decay) * kSampleRate);
  for (const Partial& partial : voice.partials) {
    if (partial.level > 0) addPartial(note, voice, partial, pitch, level);
  }
  if (voice.noise > 0) addNoise(note, voice, pitch, level);

  const size_t start = time * kSampleRate;
  mix.resize(std::max(mix.size(), start + note.size()));
  for (size_t i = 0; i < note.size(); ++i) {
    // The rise goes from 0 to 1 over the attack and the release falls towards 0 over the last
    // decay, so the note neither starts nor stops with a jump.
    const double rise = i / (voice.attack * kSampleRate), release = (note.size() - i) / (voice.decay * kSampleRate);
    mix[start + i] += note[i] * std::min({1.0, rise, release});
  }
}

// A word of `notes` takes one step: a note, a chord ("C4+E4") or a rest ("-"). Bar lines ("|") only help the reader.
void addPart(Samples& mix, const Node& part, const Node& sound) {
  const Voice& voice = voiceNamed(part.at("voice").text());
  const double step = part.number("step", sound.number("step", 0.1));
  double time = part.number("start", 0);
  if (time < 0 || step <= 0) throw Error("'start' is at least 0 and 'step' above 0");
  std::istringstream words(part.at("notes").text());
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    std::istringstream chord(word == "-" ? "" : word);
    for (std::string note; std::getline(chord, note, '+');) {
      const double pitch = 440 * std::exp2((semitonesOf(note) + sound.number("transpose", 0)) / 12);
      addNote(mix, time, voice, pitch, part.number("level", 1));
    }
    time += step;
  }
}

// What rings on past the end of a loop sounds at its start.
void wrapRound(Samples& mix, size_t length) {
  // With a length of 100, sample 230 is added to sample 30. Targets lie below `length` and sources
  // at or above it, so no sum is read again. A shorter mix is filled up with silence.
  for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

// Loudness is taken from the loudest tenth of a second, which is about how the ear judges short sounds.
void level(Samples& mix, double volume) {
  constexpr size_t kWindow = kSampleRate / 10;
  constexpr double kLoudness = 0.14;
  double energy = 0, most = 0, peak = 0;
  for (size_t i = 0; i < mix.size(); ++i) {
    energy += mix[i] * mix[i] - (i >= kWindow ? mix[i - kWindow] * mix[i - kWindow] : 0);
    most = std::max(most, energy);
    peak = std::max<double>(peak, std::abs(mix[i]));
  }
  // Stops before the divisions by `most` and `peak` below.
  if (peak == 0) throw Error("the sound is silent");
  // The lower gain wins. At volume 1, a loudness of 0.07 asks for a gain of 2, but a peak of 0.5
  // allows just 1.4.
  const double gain = std::min(volume * kLoudness / std::sqrt(most / kWindow), kHighestPeak / peak);
  for (float& sample : mix) sample *= gain;
}

}  // namespace

Samples synthesise(const Node& recipe) {
  recipe.allowOnly({"voice", "notes", "step", "parts", "transpose", "volume", "loop"});
  Samples mix;
  if (recipe.find("voice") || recipe.find("notes")) addPart(mix, recipe, recipe);
  if (const Node* parts = recipe.find("parts")) {
    for (const Node& part : parts->list()) {
      part.allowOnly({"voice", "notes", "step", "start", "level"});
      addPart(mix, part, recipe);
    }
  }
  // Seconds become samples here. A loop of less than one sample is no loop, which also keeps the
  // modulus in wrapRound above 0.
  if (const double loop = recipe.number("loop", 0) * kSampleRate; loop >= 1) wrapRound(mix, loop);
  level(mix, recipe.number("volume", 1));
  return mix;
}

}  // namespace package
