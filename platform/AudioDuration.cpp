/*
 * Works out the playing time of a sound in milliseconds from its headers, without decoding any
 * audio. The opening bytes choose the reader: RIFF with WAVE, then OggS, and anything else is
 * searched for MPEG audio frames. A reader that does not find what it needs returns no value. The
 * overload for a path loads the whole file into memory and hands it to the same choice.
 */
#include "platform/AudioDuration.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {
namespace {
// Built byte by byte, so the result depends on neither the host's byte order nor alignment. The
// caller must have four readable bytes.
std::uint32_t le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t be32(const unsigned char* p) {
  return (std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}
std::uint64_t le64(const unsigned char* p) {
  return std::uint64_t(le32(p)) | (std::uint64_t(le32(p + 4)) << 32);
}

std::optional<double> wavDuration(const unsigned char* b, std::size_t n) {
  // Chunks start after the 12-byte RIFF header, each with a 4-byte name and a 4-byte size.
  std::size_t pos = 12;
  std::uint32_t byteRate = 0;
  while (pos + 8 <= n) {
    std::uint32_t size = le32(b + pos + 4);
    if (std::memcmp(b + pos, "fmt ", 4) == 0 && pos + 8 + 16 <= n) {
      byteRate = le32(b + pos + 8 + 8);
    } else if (std::memcmp(b + pos, "data", 4) == 0) {
      // The byte rate comes from the "fmt " chunk, so that chunk has to precede the data.
      if (byteRate == 0) return std::nullopt;
      std::size_t avail = n - (pos + 8);
      std::size_t bytes = size > avail ? avail : size;  // streamed writers leave the size open
      return double(bytes) * 1000.0 / byteRate;
    }
    // Chunks are padded to an even length: a size of 5 advances 8 + 5 + 1 = 14 bytes.
    pos += 8 + std::size_t(size) + (size & 1);
  }
  return std::nullopt;
}

std::optional<double> oggDuration(const unsigned char* b, std::size_t n) {
  // The codec's identification packet follows the first page header.
  if (n < 28) return std::nullopt;
  // Byte 26 of a page header counts the segment table entries that follow it, so with one segment
  // the packet starts at 28.
  std::size_t segs = b[26];
  std::size_t body = 27 + segs;
  if (body + 19 > n) return std::nullopt;
  double rate = 0;
  std::uint64_t skip = 0;
  if (std::memcmp(b + body, "\x01vorbis", 7) == 0 && body + 16 <= n) {
    rate = le32(b + body + 12);
  } else if (std::memcmp(b + body, "OpusHead", 8) == 0) {
    // Opus positions count at 48 kHz whatever the input rate was, and the pre-skip samples are not
    // played.
    rate = 48000;
    skip = le16(b + body + 10);
  } else {
    return std::nullopt;
  }
  if (rate <= 0) return std::nullopt;
  // Searches backwards for the last page, whose position marks the end of the stream. Starting at
  // n - 27 leaves room for a whole page header.
  for (std::size_t i = n - 27 + 1; i-- > 0;) {
    if (std::memcmp(b + i, "OggS", 4) != 0 || b[i + 4] != 0) continue;
    std::uint64_t granule = le64(b + i + 6);
    // All ones means that no packet ends on this page, so an earlier page has to give the
    // position.
    if (granule == ~std::uint64_t(0)) continue;
    // An Opus position of 48312 with a skip of 312 leaves 48000 samples, or 1000 ms. The
    // comparison keeps the unsigned subtraction from wrapping.
    return double(granule > skip ? granule - skip : 0) * 1000.0 / rate;
  }
  return std::nullopt;
}

struct Mp3Frame {
  int length = 0;
  int samples = 0;
  int rate = 0;
  bool mono = false;
  bool v1 = false;
};

// Needs four readable bytes and rejects reserved header values, as well as bitrate index 0, which
// gives no length. MPEG 1 Layer III at 128 kbit/s and 44100 Hz gives 144 * 128000 / 44100 = 417
// bytes, plus any padding, for 1152 samples.
bool mp3Frame(const unsigned char* p, Mp3Frame& f) {
  if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return false;
  int version = (p[1] >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
  int layer = (p[1] >> 1) & 3;    // 1: III, 2: II, 3: I
  int brIndex = p[2] >> 4, srIndex = (p[2] >> 2) & 3, pad = (p[2] >> 1) & 1;
  if (version == 1 || layer == 0 || brIndex == 0 || brIndex == 15 || srIndex == 3) return false;
  static const int BR[5][15] = {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
                                {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
                                {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
                                {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
                                {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};
  static const int SR[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
  f.v1 = version == 3;
  int row = f.v1 ? (layer == 3 ? 0 : layer == 2 ? 1 : 2) : (layer == 3 ? 3 : 4);
  int br = BR[row][brIndex] * 1000;
  f.rate = SR[f.v1 ? 0 : version == 2 ? 1 : 2][srIndex];
  f.mono = (p[3] >> 6) == 3;
  if (layer == 3) {
    f.samples = 384;
    f.length = (12 * br / f.rate + pad) * 4;
  } else if (layer == 2 || f.v1) {
    f.samples = 1152;
    f.length = 144 * br / f.rate + pad;
  } else {
    f.samples = 576;
    f.length = 72 * br / f.rate + pad;
  }
  return f.length > 4;
}

std::optional<double> mp3Duration(const unsigned char* b, std::size_t n) {
  std::size_t pos = 0;
  if (n >= 10 && std::memcmp(b, "ID3", 3) == 0) {
    // Each size byte carries seven bits: 0, 0, 2, 1 means 2 * 128 + 1 = 257. The size leaves out
    // the 10-byte header and the optional footer.
    std::size_t size = (b[6] & 0x7f) << 21 | (b[7] & 0x7f) << 14 | (b[8] & 0x7f) << 7 | (b[9] & 0x7f);
    pos = 10 + size + ((b[5] & 0x10) ? 10 : 0);
  }
  while (pos + 4 <= n) {  // find the first frame
    Mp3Frame f;
    if (mp3Frame(b + pos, f)) break;
    ++pos;
  }
  Mp3Frame first;
  if (pos + 4 > n || !mp3Frame(b + pos, first)) return std::nullopt;
  // A Xing/Info frame carries the frame count of the rest.
  // (Its place after the side information differs between encoders, so look through the first frame.)
  std::size_t frameEnd = std::min(n, pos + static_cast<std::size_t>(first.length));
  // Twelve bytes cover the tag, its flags and the frame count, which is present only if the lowest
  // flag bit is set. A count of 1000 at 1152 samples and 44100 Hz gives about 26122 ms.
  for (std::size_t x = pos + 4; x + 12 <= frameEnd; ++x)
    if ((std::memcmp(b + x, "Xing", 4) == 0 || std::memcmp(b + x, "Info", 4) == 0) && (be32(b + x + 4) & 1))
      return double(be32(b + x + 8)) * first.samples * 1000.0 / first.rate;
  double ms = 0;
  int frames = 0;
  // Without a count, frames are walked and their times added, so each counts at its own rate. The
  // walk ends at the first bytes that are no frame header, such as a trailing tag. mp3Frame
  // accepts only lengths above 4, so every step moves forward.
  while (pos + 4 <= n) {
    Mp3Frame f;
    if (!mp3Frame(b + pos, f)) break;
    ms += f.samples * 1000.0 / f.rate;
    pos += static_cast<std::size_t>(f.length);
    ++frames;
  }
  if (frames == 0) return std::nullopt;
  return ms;
}
}  // namespace

std::optional<double> audioDurationMs(std::string_view bytes) {
  auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size();
  if (n >= 12 && std::memcmp(b, "RIFF", 4) == 0 && std::memcmp(b + 8, "WAVE", 4) == 0) return wavDuration(b, n);
  if (n >= 4 && std::memcmp(b, "OggS", 4) == 0) return oggDuration(b, n);
  return mp3Duration(b, n);
}

std::optional<double> audioDurationMs(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  // The temporary string lives until the call has returned, so the view stays valid throughout.
  return audioDurationMs(std::string_view(ss.str()));
}

}  // namespace platform
