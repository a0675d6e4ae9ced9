/*
 * Plays a hall's intro video over the game and puts the surroundings back afterwards. setUp()
 * builds the layers and the stream once; show() resets the state, places the video and hides the
 * bar and tray; start() then lets it play and lowers the music. A local file begins at start(),
 * while a streamed one needs both start() and a full buffer, in either order. The skip button and
 * the end of the stream both lead to finish(), which closes the stream, restores what was covered
 * and reports completion.
 */
#include "game/ui/video/IntroMovie.h"

#include <algorithm>
#include <cmath>

#include "game/LibraryInstance.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Env.h"
#include "game/events/Messages.h"
#include "game/ui/CrossPromo.h"
#include "game/ui/PersonPanel.h"
#include "game/ui/ScreenFollow.h"
#include "game/ui/video/TextHolder.h"
#include "game/ui/video/VideoDownloadManager.h"
#include "game/ui/video/VideoFile.h"
#include "game/ui/video/VideoStream.h"
#include "runtime/Library.h"
#include "runtime/Stage.h"
#include "runtime/Trace.h"

RT_REGISTER_CLASS("ui.video.IntroMovie", ui::video::IntroMovie);

namespace ui::video {

namespace {
constexpr const char* TAG = "ui.video.IntroMovie";
}

rt::Rectangle videoRect(double screenW, double screenH) {
  // The smaller ratio decides, so neither side exceeds the screen. On a 1000 by 700 screen the
  // width is the limit: the 16:9 height of 562.5 is floored to 562 and y becomes 69.
  const double k = std::min(screenW / VideoView::WIDTH, screenH / VideoView::HEIGHT);
  const double w = std::floor(VideoView::WIDTH * k);
  const double h = std::floor(VideoView::HEIGHT * k);
  return {(screenW - w) / 2, (screenH - h) / 2, w, h};
}

std::shared_ptr<IntroMovie> IntroMovie::getInstance() {
  return libraryInstance<IntroMovie>("ui.video.IntroMovie");
}

IntroMovie::IntroMovie() = default;
IntroMovie::~IntroMovie() = default;

void IntroMovie::onCreated() {
  stop();
  // The listener is stored in the player itself, so a strong pointer in it would keep the player
  // alive for good.
  std::weak_ptr<IntroMovie> weak = std::static_pointer_cast<IntroMovie>(shared());
  addEventListener(rt::events::ADDED_TO_STAGE, [weak](rt::Event&) {
    if (auto self = weak.lock()) self->setUp();
  });
  // A player already on the stage may not see another ADDED_TO_STAGE event, so it is set up here;
  // setUp() ignores a second call.
  if (stage()) setUp();
}

void IntroMovie::setUp() {
  if (setUp_) return;
  setUp_ = true;
  // The background under a cut-out that clears the video's rectangle from it.
  bgLayer_ = rt::makeObject<rt::Sprite>();
  bgLayer_->setName("bgLayer");
  // The Layer mode groups the background with its cut-out, so Erase clears the background alone
  // and not what was drawn beneath the player.
  bgLayer_->setBlendMode(rt::BlendMode::Layer);
  if (auto bg = getChildByName("bg")) bgLayer_->addChild(bg);
  cutOut_ = rt::makeObject<rt::Drawing>();
  cutOut_->setBlendMode(rt::BlendMode::Erase);
  bgLayer_->addChild(cutOut_);
  addChildAt(bgLayer_, 0);

  // No hardware video plane on this platform: the software video, just above the background.
  video_ = rt::makeObject<VideoView>();
  video_->setName("video");
  video_->setMouseEnabled(false);
  addChildAt(video_, 1);
  stream_ = std::make_shared<VideoStream>();
  stream_->attach(video_);
  std::weak_ptr<IntroMovie> weak = std::static_pointer_cast<IntroMovie>(shared());
  stream_->onStatus([weak](StreamStatus s) {
    if (auto self = weak.lock()) self->onStreamStatus(static_cast<int>(s));
  });
  // The subscription is kept in a member because the stream needs its frame ticks for as long as
  // the player exists.
  if (auto& st = core::env().stage) streamTicks_ = st->addFrameScheduler(*stream_);

  debugTxt_ = textIn(getChildByName("debugTxt"), 32, 0xFFF2EFE6);
  if (auto skip = getChildByName("btnSkip")) {
    if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(skip)) sprite->setButtonMode(true);
    skip_ = MouseClick::create(skip, [weak](const rt::Point&) {
      if (auto self = weak.lock()) self->finish();
    });
  }
}

std::string IntroMovie::debugText() const {
  auto holder = getChildByName("debugTxt");
  return debugTxt_ && holder && holder->visible() ? debugTxt_->text() : "";
}

void IntroMovie::setLoading(bool visible) {
  if (auto view = getChildByName("loadingView")) view->setVisible(visible);
}

void IntroMovie::show(const std::string& hall) {
  // show() may come before the player was ever on the stage, and the code below uses the video and
  // the cut-out without checking them.
  setUp();
  isStarted_ = false;
  playFromLocal_ = false;
  isClosed_ = false;
  canPlay_ = false;
  bufferFull_ = false;
  // A finish timer left from the previous video would otherwise close the new one.
  if (finishTimer_) finishTimer_->reset();
  if (auto holder = getChildByName("debugTxt")) holder->setVisible(false);
  setVisible(true);

  letterbox(*this);
  const auto& screen = *controller::ScreenSolution::getInstance();
  if (auto skip = getChildByName("btnSkip")) {
    const rt::Point topRight = screen.getTopRight(*this);
    skip->setX(topRight.x - SKIP_RIGHT);
    skip->setY(topRight.y + SKIP_TOP);
  }
  const rt::Rectangle r = videoRect(screen.curW, screen.curH);
  // The rectangle is in screen pixels, but the video and the cut-out are children of the player.
  // Both corners are therefore converted into its space, using the placement that letterbox() has
  // just given it.
  const rt::Point topLeft = globalToLocal({r.x, r.y});
  const rt::Point bottomRight = globalToLocal({r.x + r.width, r.y + r.height});
  const double scale = (bottomRight.x - topLeft.x) / VideoView::WIDTH;
  video_->setScaleX(scale);
  video_->setScaleY(scale);
  video_->setX(topLeft.x);
  video_->setY(topLeft.y);
  setLoading(true);
  cutOut_->clear();
  // Erase works by the alpha of what is drawn, so the fill has to be fully opaque.
  cutOut_->fillRect({topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y}, 0xFF000000);

  // The result is null when no file was added for this hall. The debug text then says so, and the
  // skip button still leads to finish().
  videoFile_ = VideoDownloadManager::getInstance()->getVideo(hall);
  if (videoFile_) {
    playFromLocal_ = videoFile_->play(stream_);
  } else if (auto holder = getChildByName("debugTxt")) {
    holder->setVisible(true);
    if (debugTxt_) debugTxt_->setText("videofile is null" + hall);
  }

  // Cover the game: the button bar and the tray go, to come back as they were.
  if (!covering_) {
    // The visibility is noted on the first show() only. A second show() before finish() would note
    // the bar and tray as hidden, and they would never come back.
    covering_ = true;
    auto bar = CrossPromo::getInstance();
    auto tray = PersonPanel::getInstance();
    barWasVisible_ = bar->visible();
    trayWasVisible_ = tray->visible();
    bar->setVisible(false);
    tray->setVisible(false);
  }
}

void IntroMovie::start() {
  // This must be set even when nothing can play yet: a BufferFull that arrives later then leaves
  // the stream running instead of pausing it.
  canPlay_ = true;
  if (playFromLocal_) {
    isStarted_ = true;
    setLoading(false);
    if (videoFile_) videoFile_->startVideo();
  } else if (bufferFull_) {
    // The buffer filled before start() was called, so onStreamStatus() paused the stream and it
    // has to be resumed.
    isStarted_ = true;
    stream_->resume();
  }
  auto sound = controller::sound::SoundCtrller::getInstance();
  if (!musicLowered_) {
    // As with the bar and tray, the level is noted once; a repeated start() would otherwise note
    // the lowered level as the one to restore.
    musicLowered_ = true;
    musicLevel_ = sound->bgLevel();
  }
  sound->setBgVolume(MUSIC_LEVEL);
}

void IntroMovie::onStreamStatus(int status) {
  switch (static_cast<StreamStatus>(status)) {
    case StreamStatus::BufferEmpty:
      setLoading(true);
      break;
    case StreamStatus::BufferFull:
      setLoading(false);
      bufferFull_ = true;
      // A streamed video waits for start().
      if (!canPlay_) stream_->pause();
      break;
    case StreamStatus::Stopped:
      // finish() closes the stream, and a stop reported after that must not start another
      // countdown.
      if (isClosed_) break;
      finishTimer_ = rt::Timer::create(FINISH_DELAY_MS, 1);
      finishTimer_->onTimer([this] { finish(); }, shared());
      finishTimer_->start();
      break;
    case StreamStatus::SeekStart:
      setLoading(false);
      break;
    case StreamStatus::SeekDone:
      setLoading(true);
      break;
    case StreamStatus::NotFound:
      break;
  }
}

void IntroMovie::finish() {
  // The skip button and the timer can both arrive here. The flag is set before anything else
  // happens, so the completion event goes out once per show().
  if (isClosed_) return;
  isClosed_ = true;
  if (finishTimer_) finishTimer_->reset();
  stream_->close();
  if (videoFile_) videoFile_->close();
  // The surroundings are restored before the event is sent, so a listener finds the bar, the tray
  // and the music as they were. The player does not hide itself here.
  restoreAround();
  rt::trace(TAG, "movie complete");
  rt::Event done(events::msg::MOVIE_COMPLETE, false);
  dispatchEvent(done);
}

void IntroMovie::restoreAround() {
  // Covering and lowering the music have separate flags because show() does the one and start()
  // the other; a skip before start() restores only the bar and tray.
  if (covering_) {
    covering_ = false;
    CrossPromo::getInstance()->setVisible(barWasVisible_);
    PersonPanel::getInstance()->setVisible(trayWasVisible_);
  }
  if (musicLowered_) {
    musicLowered_ = false;
    controller::sound::SoundCtrller::getInstance()->setBgVolume(musicLevel_);
  }
}

}  // namespace ui::video
