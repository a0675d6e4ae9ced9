// Pictures loaded from a web address for the cross-promotion tiles: PNG and JPEG only (told by their first
// bytes, whatever the address says), within a byte cap and a pixel cap, decoded into a plain pixel buffer that
// the renderer turns into a bitmap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Http.h"

namespace platform {

// Premultiplied RGBA, 8 bits a channel, rows top to bottom with no padding: pixel (x, y) starts at
// pixels[(y * width + x) * 4] as R, G, B, A.
struct PixelBuffer {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  bool empty() const { return width <= 0 || height <= 0; }
};

struct ImageResult {
  bool ok = false;
  PixelBuffer image;
  std::string error;
};

struct ImageLimits {
  std::size_t maxBytes = 2 * 1024 * 1024;
  int maxSide = 4096;
};

enum class ImageFormat { Unknown, Png, Jpeg };
ImageFormat sniffImageFormat(std::string_view bytes);

// Decodes PNG or JPEG bytes; anything else, a truncated or corrupt file, or a picture over the limits fails.
ImageResult decodeImage(std::string_view bytes, const ImageLimits& limits = {});

class ImageLoader {
 public:
  using Callback = std::function<void(const ImageResult&)>;
  explicit ImageLoader(HttpClient& http, ImageLimits limits = {}) : http_(http), limits_(limits) {}

  // Fetches and decodes; the callback runs from a later advance() of the HTTP client.
  HttpClient::RequestId load(const std::string& url, Callback callback);
  void cancel(HttpClient::RequestId id) { http_.cancel(id); }

 private:
  HttpClient& http_;
  ImageLimits limits_;
};

}  // namespace platform
