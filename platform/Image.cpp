/*
 * Picture bytes go through ever costlier checks before they are decoded: byte count, signature,
 * the size in the header, then the full decode. The result is converted to premultiplied alpha.
 * ImageLoader puts an HTTP fetch in front and reports transfer and decoding failures through the
 * same ImageResult.
 */
#include "platform/Image.h"

// A private copy of the decoder limited to PNG and JPEG; the renderer uses the shared library for its pictures.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <memory>

namespace platform {

// The length is tested before any byte is read, so empty or very short input is Unknown.
ImageFormat sniffImageFormat(std::string_view b) {
  static constexpr unsigned char PNG_MAGIC[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (b.size() >= 8 && std::equal(PNG_MAGIC, PNG_MAGIC + 8, reinterpret_cast<const unsigned char*>(b.data())))
    return ImageFormat::Png;
  if (b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8 &&
      static_cast<unsigned char>(b[2]) == 0xFF)
    return ImageFormat::Jpeg;
  return ImageFormat::Unknown;
}

ImageResult decodeImage(std::string_view bytes, const ImageLimits& limits) {
  ImageResult r;
  if (bytes.size() > limits.maxBytes) {
    r.error = "picture larger than " + std::to_string(limits.maxBytes) + " bytes";
    return r;
  }
  if (sniffImageFormat(bytes) == ImageFormat::Unknown) {
    r.error = "not a PNG or JPEG picture";
    return r;
  }
  auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  int len = static_cast<int>(bytes.size());
  int w = 0, h = 0, comp = 0;
  // Reads only the header, so an oversized picture is refused before memory for its pixels is
  // taken. At the default limit of 4096 a side, the pixels need at most 4096 * 4096 * 4 bytes, or
  // 64 MiB.
  if (!stbi_info_from_memory(data, len, &w, &h, &comp)) {
    r.error = std::string("unreadable picture: ") + stbi_failure_reason();
    return r;
  }
  if (w <= 0 || h <= 0 || w > limits.maxSide || h > limits.maxSide) {
    r.error = "picture of " + std::to_string(w) + "x" + std::to_string(h) + " is over the size limit";
    return r;
  }
  // The 4 asks for RGBA whatever the file holds; a picture without alpha comes out opaque. comp
  // still gets the file's own channel count.
  std::unique_ptr<stbi_uc, void (*)(void*)> px(stbi_load_from_memory(data, len, &w, &h, &comp, 4), stbi_image_free);
  if (!px) {
    r.error = std::string("corrupt picture: ") + stbi_failure_reason();
    return r;
  }
  r.image.width = w;
  r.image.height = h;
  r.image.pixels.assign(px.get(), px.get() + std::size_t(w) * std::size_t(h) * 4);
  for (std::size_t i = 0; i < r.image.pixels.size(); i += 4) {
    unsigned a = r.image.pixels[i + 3];
    if (a == 255) continue;
    // Adding 127 rounds to the nearest value: 3 at alpha 128 is 1.506 and becomes (384 + 127) /
    // 255 = 2, where plain division would give 1.
    for (int c = 0; c < 3; ++c)
      r.image.pixels[i + c] = static_cast<std::uint8_t>((r.image.pixels[i + c] * a + 127) / 255);
  }
  r.ok = true;
  return r;
}

HttpClient::RequestId ImageLoader::load(const std::string& url, Callback callback) {
  HttpOptions o = http_.defaults();
  // The download stops at the same cap that decodeImage checks, so an oversize picture is not
  // fetched in full.
  o.maxBytes = limits_.maxBytes;
  ImageLimits limits = limits_;
  return http_.get(
      url,
      [cb = std::move(callback), limits](const HttpReply& reply) {
        if (!reply.ok()) {
          ImageResult r;
          r.error = std::string(httpErrorName(reply.error)) + ": " + reply.message;
          cb(r);
          return;
        }
        cb(decodeImage(reply.body, limits));
      },
      o);
}

}  // namespace platform
