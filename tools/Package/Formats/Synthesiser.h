// Plays a short score on a few simple voices.
#pragma once

#include "Package/Catalogue/Node.h"

namespace package {

inline constexpr int kSampleRate = 44100;
inline constexpr float kHighestPeak = 0.7f;

// One channel. Every sound comes out equally loud (times its `volume`) and stays below kHighestPeak.
std::vector<float> synthesise(const Node& recipe);

}  // namespace package
