// MP3 encoding through LAME: MPEG-1 Layer III at 44.1 kHz, constant bit rate, with the
// LAME info tag (encoder delay and padding) so that gapless decoders trim the edges exactly.
#pragma once

#include <string>
#include <vector>

#include "signal.hpp"

namespace soundgen {

// The encoded bytes of a mono sound; empty (with `error` set) when LAME refuses.
std::vector<unsigned char> encodeMp3(const Mono& sound, int kbps, std::string& error);

// The encoded bytes of a stereo sound (joint stereo); empty (with `error` set) on failure.
std::vector<unsigned char> encodeMp3(const Stereo& sound, int kbps, std::string& error);

}  // namespace soundgen
