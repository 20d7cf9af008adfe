/*
 * Reads an MP3's format and encoder padding by moving an offset through its opening bytes: past an
 * optional ID3v2 tag, through the frame header, over the side information to an Info or Xing tag,
 * then to the LAME block. An unopened file or missing frame sync sets error; a missing tag only
 * leaves hasLameTag false.
 */
#include "mp3_probe.hpp"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace asset_test {

Mp3Probe probeMp3(const std::string& path) {
  Mp3Probe p;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    p.error = "cannot open " + path;
    return p;
  }
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t at = 0;
  if (bytes.size() >= 10 && std::memcmp(bytes.data(), "ID3", 3) == 0) {
    // The size holds seven bits per byte: 00 00 02 01 gives 2 * 128 + 1 = 257. It excludes the
    // 10-byte header and the optional 10-byte footer.
    const std::size_t size =
        (bytes[6] & 0x7f) << 21 | (bytes[7] & 0x7f) << 14 | (bytes[8] & 0x7f) << 7 | (bytes[9] & 0x7f);
    at = 10 + size + ((bytes[5] & 0x10) ? 10 : 0);
  }
  if (bytes.size() < at + 4 || bytes[at] != 0xff || (bytes[at + 1] & 0xe0) != 0xe0) {
    p.error = "no MPEG frame sync at the start of the audio";
    return p;
  }
  const unsigned h = unsigned(bytes[at + 1]) << 16 | unsigned(bytes[at + 2]) << 8 | bytes[at + 3];
  const unsigned version = (h >> 19) & 3, layer = (h >> 17) & 3, rate = (h >> 10) & 3, mode = (h >> 6) & 3;
  const bool crc = ((h >> 16) & 1) == 0;
  p.mpegVersion = version == 3 ? 1 : version == 2 ? 2 : version == 0 ? 25 : 0;
  p.layer = layer == 0 ? 0 : 4 - int(layer);
  static constexpr int kRates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
  const int row = p.mpegVersion == 1 ? 0 : p.mpegVersion == 2 ? 1 : 2;
  p.sampleRate = rate < 3 ? kRates[row][rate] : 0;

  // The info tag sits where the first frame's audio data would begin, after the side information.
  const std::size_t sideInfo = p.mpegVersion == 1 ? (mode == 3 ? 17 : 32) : (mode == 3 ? 9 : 17);
  std::size_t tag = at + 4 + (crc ? 2 : 0) + sideInfo;
  if (bytes.size() < tag + 8 || (std::memcmp(&bytes[tag], "Info", 4) != 0 && std::memcmp(&bytes[tag], "Xing", 4) != 0))
    return p;
  const unsigned flags = unsigned(bytes[tag + 7]);
  // Each flag bit announces an optional field, so with all four set the LAME block starts 8 + 112
  // = 120 bytes after the tag.
  std::size_t lame =
      tag + 8 + ((flags & 1) ? 4 : 0) + ((flags & 2) ? 4 : 0) + ((flags & 4) ? 100 : 0) + ((flags & 8) ? 4 : 0);
  if (bytes.size() < lame + 24 || std::memcmp(&bytes[lame], "LAME", 4) != 0) return p;
  p.hasLameTag = true;
  // Two 12-bit numbers share three bytes: 24 05 00 in hex gives delay 576 and padding 1280.
  p.encoderDelay = int(bytes[lame + 21]) << 4 | bytes[lame + 22] >> 4;
  p.encoderPadding = (bytes[lame + 22] & 0x0f) << 8 | bytes[lame + 23];
  return p;
}

}  // namespace asset_test
