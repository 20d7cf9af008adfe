#include "mp3_encoder.hpp"

#include <cassert>
#include <memory>

#include <lame/lame.h>

namespace soundgen {

namespace {

struct LameCloser {
  void operator()(lame_global_flags* gf) const { lame_close(gf); }
};

std::vector<unsigned char> encode(const Mono& left, const Mono* right, int kbps, std::string& error) {
  assert((!right || right->size() == left.size()) && "stereo channels must have equal length");
  std::unique_ptr<lame_global_flags, LameCloser> gf(lame_init());
  if (!gf) {
    error = "LAME could not start";
    return {};
  }
  lame_set_num_channels(gf.get(), right ? 2 : 1);
  lame_set_mode(gf.get(), right ? JOINT_STEREO : MONO);
  lame_set_in_samplerate(gf.get(), kSampleRate);
  lame_set_out_samplerate(gf.get(), kSampleRate);
  lame_set_VBR(gf.get(), vbr_off);
  lame_set_brate(gf.get(), kbps);
  lame_set_quality(gf.get(), 2);
  // The info tag carries delay and padding for gapless playback; it holds only sizes, the
  // encoder's version and checksums, never a date, so the bytes repeat from run to run.
  lame_set_bWriteVbrTag(gf.get(), 1);
  lame_set_write_id3tag_automatic(gf.get(), 0);
  if (lame_init_params(gf.get()) < 0) {
    error = "LAME rejected the encoder settings";
    return {};
  }

  const int frames = static_cast<int>(left.size());
  // Worst case from lame.h: 1.25 * samples + 7200 bytes, plus room for the final flush.
  std::vector<unsigned char> out(frames + frames / 4 + 7200 + 16384);
  const int written = lame_encode_buffer_ieee_double(gf.get(), left.data(), right ? right->data() : left.data(), frames,
                                                     out.data(), static_cast<int>(out.size()));
  if (written < 0) {
    error = "LAME failed while encoding (code " + std::to_string(written) + ")";
    return {};
  }
  const int flushed = lame_encode_flush(gf.get(), out.data() + written, static_cast<int>(out.size()) - written);
  if (flushed < 0) {
    error = "LAME failed while flushing (code " + std::to_string(flushed) + ")";
    return {};
  }
  out.resize(static_cast<std::size_t>(written + flushed));

  // LAME left an empty first frame; the finished info tag replaces it in place.
  unsigned char tag[2880];
  const std::size_t tagSize = lame_get_lametag_frame(gf.get(), tag, sizeof tag);
  if (tagSize == 0 || tagSize > sizeof tag || tagSize > out.size()) {
    error = "LAME produced no info tag";
    return {};
  }
  std::copy(tag, tag + tagSize, out.begin());
  return out;
}

}  // namespace

std::vector<unsigned char> encodeMp3(const Mono& sound, int kbps, std::string& error) {
  return encode(sound, nullptr, kbps, error);
}

std::vector<unsigned char> encodeMp3(const Stereo& sound, int kbps, std::string& error) {
  return encode(sound.left, &sound.right, kbps, error);
}

}  // namespace soundgen
