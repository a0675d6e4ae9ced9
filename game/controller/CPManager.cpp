/*
 * Fetches a JSON list of apps once, turns its usable entries into tiles and hands them to a single
 * receiver, whichever of the two arrives first. The reply passes through onFeed, which checks the
 * picture prefix and each path before joining them by plain concatenation. Pictures go through one
 * queue whose front entry is the one being loaded; each finished load removes it and starts the
 * next. Replies hold only a weak reference, so one that arrives after the manager is gone does
 * nothing.
 */
#include "game/controller/CPManager.h"

#include <cctype>

#include "game/apps/WebService.h"
#include "game/core/Env.h"
#include "game/core/Singletons.h"
#include "runtime/Trace.h"

namespace controller {

namespace {
constexpr const char* TAG = "controller.CPManager";
}  // namespace

std::shared_ptr<CPManager> CPManager::getInstance() {
  return core::Singletons::get<CPManager>();
}

void CPManager::start() {
  if (started_) return;
  // Set before the settings are looked at, so a first call without settings also uses up the run's
  // only attempt.
  started_ = true;
  auto settings = core::env().settings;
  if (!settings) return;
  appId = platform::ApplicationDescriptor::fromSettings(*settings).id();
  std::string url = apps::serviceAddress("endpoints.makerService", "paths.crossPromo") + "?app_id=" + appId +
                    "&platform=" + (apps::isAndroidDevice() ? "android" : "ios") + "&r=" + apps::noCacheValue();
  std::weak_ptr<CPManager> weak = weak_from_this();
  apps::getJson(
      url,
      [weak](const platform::JsonReader& reply) {
        if (auto self = weak.lock()) self->onFeed(reply);
      },
      [](apps::ReplyFailure, const std::string& message) {
        rt::warn(TAG, "cross-promotion request failed (" + message + "); no tiles this run");
      });
}

bool CPManager::isPictureBase(const std::string& baseUrl) {
  if (baseUrl.size() > MAX_ADDRESS) return false;
  // Characters from 0x7f up are refused too, so the prefix is plain printable ASCII.
  for (unsigned char c : baseUrl)
    if (c <= ' ' || c >= 0x7f || c == '\\' || c == '@') return false;
  auto rest = [&](const std::string& scheme) -> std::optional<std::string> {
    if (baseUrl.rfind(scheme, 0) != 0) return std::nullopt;
    return baseUrl.substr(scheme.size());
  };
  if (auto host = rest("https://")) return !host->empty() && host->front() != '/';
  // The stand-in service serves plain http on this machine only.
  if (auto host = rest("http://")) {
    for (const char* loopback : {"127.0.0.1", "localhost", "[::1]"}) {
      const std::string name = loopback;
      if (host->rfind(name, 0) != 0) continue;
      // The character after the name must end it: "localhost:" passes, while "localhostx" fails on
      // the 'x'. A bare name counts as if a slash followed.
      const char next = host->size() > name.size() ? (*host)[name.size()] : '/';
      if (next == '/' || next == ':') return true;
    }
  }
  return false;
}

// The percent sign is not in the allowed set, so an encoded form of ".." is refused along with the
// plain one.
bool CPManager::isPicturePath(const std::string& path) {
  if (path.empty() || path.size() > MAX_ADDRESS || path.find("..") != std::string::npos) return false;
  for (unsigned char c : path)
    if (!std::isalnum(c) && c != '-' && c != '_' && c != '.' && c != '~' && c != '/') return false;
  return true;
}

void CPManager::onFeed(const platform::JsonReader& reply) {
  auto apps = reply["apps"];
  if (!reply.isObject() || !reply["baseUrl"].isString() || !apps.isArray()) {
    rt::warn(TAG, "cross-promotion feed lacks a text \"baseUrl\" or a list \"apps\"; no tiles this run");
    return;
  }
  const std::string base = reply.getString("baseUrl");
  if (!isPictureBase(base)) {
    rt::warn(TAG, "cross-promotion feed's \"baseUrl\" is no https address; no tiles this run");
    return;
  }
  std::vector<CpTile> tiles;
  std::size_t skipped = 0;
  for (std::size_t i = 0; i < apps.size(); ++i) {
    // Only accepted tiles count towards the limit. A list of exactly 40 good entries ends without
    // the warning; one more entry of any kind triggers it.
    if (tiles.size() == MAX_TILES) {
      rt::warn(TAG, "cross-promotion feed holds over " + std::to_string(MAX_TILES) + " apps; the rest are left out");
      break;
    }
    auto app = apps.at(i);
    const auto icon = app["icon"];
    const auto link = app["link"];
    if (!icon.isString() || !link.isString() || !isPicturePath(icon.asString()) ||
        link.asString().size() > MAX_ADDRESS) {
      ++skipped;
      continue;
    }
    tiles.push_back({base + icon.asString(), link.asString()});
  }
  if (skipped > 0)
    rt::trace(TAG, "skipped " + std::to_string(skipped) + " cross-promotion apps without a text \"icon\" and \"link\"");
  // Assigned even when no entry was usable: an empty list still means the feed has arrived, and
  // the receiver is called with it.
  tiles_ = std::move(tiles);

  // The shared badge is queued before the receiver runs, so it loads ahead of the pictures the
  // receiver asks for in that call.
  if (!apps::isIOSDevice() && reply["more"].isString() && isPicturePath(reply.getString("more"))) {
    std::weak_ptr<CPManager> weak = weak_from_this();
    loadIcon(base + reply.getString("more"), [weak](const platform::PixelBuffer& picture) {
      if (auto self = weak.lock()) self->badge_ = picture;
    });
  }
  if (receiver_) receiver_(*tiles_);
}

void CPManager::getCps(TilesCallback callback) {
  receiver_ = std::move(callback);
  if (receiver_ && tiles_) receiver_(*tiles_);
}

void CPManager::loadIcon(const std::string& url, PictureCallback callback) {
  queue_.push_back({url, std::move(callback)});
  if (!loading_) loadNext();
}

void CPManager::loadNext() {
  if (queue_.empty()) return;
  // The loader is built on the first picture and works on *http_, which is why the client is kept
  // as a member, declared ahead of the loader so that it outlives it. Without a client the whole
  // queue is dropped and no callback runs; a later loadIcon tries again.
  if (!loader_) {
    http_ = core::env().http;
    if (!http_) {
      queue_.clear();
      return;
    }
    platform::ImageLimits limits;
    if (auto settings = core::env().settings)
      limits.maxBytes = static_cast<std::size_t>(
          settings->getInt("network.maxImageBytes", static_cast<std::int64_t>(limits.maxBytes)));
    loader_ = std::make_unique<platform::ImageLoader>(*http_, limits);
  }
  loading_ = true;
  rt::traceLine("[ICONLoader] load icon " + queue_.front().url);
  std::weak_ptr<CPManager> weak = weak_from_this();
  loader_->load(queue_.front().url, [weak](const platform::ImageResult& result) {
    auto self = weak.lock();
    if (!self || self->queue_.empty()) return;
    // The entry is moved out before the pop destroys it, and the next load starts before this
    // picture's callback runs. A callback that queues another picture therefore finds loading_
    // already up to date, and two loads don't overlap.
    auto done = std::move(self->queue_.front());
    self->queue_.pop_front();
    self->loading_ = false;
    self->loadNext();
    if (!result.ok)
      rt::warn(TAG, "picture " + done.url + " did not load (" + result.error + "); skipped");
    else if (done.callback)
      done.callback(result.image);
  });
}

}  // namespace controller
