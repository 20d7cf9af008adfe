// Reads the first MPEG audio frame of an MP3 file and the LAME info tag inside it.
#pragma once

#include <string>

namespace asset_test {

// What the first frame says; error is non-empty when the file is not a readable MP3.
struct Mp3Probe {
  std::string error;
  int mpegVersion = 0;  // 1 for MPEG-1, 2 for MPEG-2 (2.5 reads as 25)
  int layer = 0;        // 1, 2 or 3
  int sampleRate = 0;   // Hz
  bool hasLameTag = false;
  int encoderDelay = 0;    // samples the encoder added in front, from the LAME tag
  int encoderPadding = 0;  // samples added at the end
};

// Probes the file at path; an ID3v2 tag in front is skipped.
Mp3Probe probeMp3(const std::string& path);

}  // namespace asset_test
