#pragma once
// The end of a cue that another cuts off: a few milliseconds faded to silence instead of a
// sudden stop, which a speaker plays as a click.
#include "regras/midia/som_wav.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// `n` frames of `som` from frame `de` on (fewer when the cue ends first), scaled by a
// raised-cosine ramp whose last frame is silence: zero, or the middle value of 8-bit samples.
std::vector<std::uint8_t> desvanece(const SomWav &som, std::size_t de, std::size_t n);
