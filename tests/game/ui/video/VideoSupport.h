// What the hall video tests share: a headless game with the button bar, the tray and the intro player on the
// stage, the stand-in service serving the videos, and the stand-in files' own sizes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "game/GameFixture.h"
#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/ServicesSupport.h"
#include "game/ui/CrossPromo.h"
#include "game/ui/PersonPanel.h"
#include "game/ui/video/IntroMovie.h"
#include "game/ui/video/VideoDownloadManager.h"
#include "game/vo/GameData.h"

namespace videotest {

inline std::filesystem::path standinVideos() {
  return std::filesystem::path(MUSEUM_CONTENT_DIR) / "standin" / "videos";
}

inline std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct VideoOptions {
  int width = 1920;
  int height = 1080;
  std::string language = "en-US";
  std::string platform = "desktop";
};

class VideoHost {
 public:
  explicit VideoHost(const VideoOptions& o = {}, const char* name = "video")
      : g(gametest::GameOptions{.width = o.width, .height = o.height, .language = o.language, .platform = o.platform},
          name) {
    MouseTouch::init();
    vo::GameData::init();
    controller::ScreenSolution::getInstance()->init(1920, 1080);
    controller::ScreenSolution::getInstance()->update(o.width, o.height);
    g.host.stage().addChild(ui::CrossPromo::getInstance());
    g.host.stage().addChild(ui::PersonPanel::getInstance());
  }
  // The user's data folder, where videoData.json and the videos lie.
  std::filesystem::path root() const { return core::env().storage->root(); }
  ui::video::VideoDownloadManager& manager() { return *ui::video::VideoDownloadManager::getInstance(); }
  // Serves the stand-in routes and points the asset host at them.
  void serveStandin() {
    service.startStandin();
    core::env().settings->set("endpoints.assetHost", service.base());
  }
  // The stand-in service's list of its files, as the manager takes it.
  void takeStandinSizes() { manager().applySizeList(readAll(standinVideos() / "videos.json")); }
  bool pumpDownloads() {
    return servicetest::pumpUntil(g,
                                  [this] { return manager().queue().empty() && core::env().http->activeCount() == 0; });
  }

  gametest::GameHost g;
  servicetest::WebService service;
};

}  // namespace videotest
