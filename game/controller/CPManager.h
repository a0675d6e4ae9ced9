// The cross-promotion feed: the list of the maker's other apps for this app and platform, fetched once per run
// from the maker's web service, and the queue that loads the tile pictures one at a time. The strip on the title
// screen asks for the tiles and queues each picture when its tile comes near the visible part of the strip.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Json.h"

namespace controller {

// One app of the feed: the picture's address and the address a tap opens ("" for a tile that does nothing).
struct CpTile {
  std::string iconUrl;
  std::string link;
  bool operator==(const CpTile&) const = default;
};

class CPManager : public std::enable_shared_from_this<CPManager> {
 public:
  using TilesCallback = std::function<void(const std::vector<CpTile>& tiles)>;
  using PictureCallback = std::function<void(const platform::PixelBuffer& picture)>;

  // At most this many tiles from one feed, and addresses no longer than this.
  static constexpr std::size_t MAX_TILES = 40;
  static constexpr std::size_t MAX_ADDRESS = 2048;

  static std::shared_ptr<CPManager> getInstance();

  // The feed's picture prefix is accepted only as an https address (or the stand-in service's plain http on this
  // machine), with no user part, spaces or control characters.
  static bool isPictureBase(const std::string& baseUrl);
  // A picture's path behind the prefix: letters, digits and "-_.~/" only, never "..", so it cannot leave the
  // prefix's host or folder.
  static bool isPicturePath(const std::string& path);

  // The application id, set by start(); the button bar's more-apps page reads it.
  std::string appId;

  // Reads the application id and sends the feed request, once per run. A failed or unreadable reply, or one whose
  // picture prefix is not accepted, leaves the feed empty; apps without a text "icon" and "link" are skipped.
  void start();
  // Remembers the receiver (replacing an earlier one); it gets the tiles at once when they are there, else when
  // they arrive.
  void getCps(TilesCallback callback);
  // Queues a picture; `callback` runs with it once it has loaded. One picture loads at a time, in queue order;
  // a picture that fails is skipped.
  void loadIcon(const std::string& url, PictureCallback callback);

  const std::optional<std::vector<CpTile>>& tiles() const { return tiles_; }
  // The badge picture shared by every tile off iOS, once it has loaded.
  const std::optional<platform::PixelBuffer>& badgePicture() const { return badge_; }
  std::size_t queuedPictures() const { return queue_.size(); }

 private:
  void onFeed(const platform::JsonReader& reply);
  void loadNext();

  bool started_ = false;
  std::optional<std::vector<CpTile>> tiles_;
  TilesCallback receiver_;
  struct QueuedPicture {
    std::string url;
    PictureCallback callback;
  };
  std::deque<QueuedPicture> queue_;
  bool loading_ = false;
  std::shared_ptr<platform::HttpClient> http_;
  std::unique_ptr<platform::ImageLoader> loader_;
  std::optional<platform::PixelBuffer> badge_;
};

}  // namespace controller
