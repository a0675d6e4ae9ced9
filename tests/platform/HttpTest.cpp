/*
 * Checks the HTTP client and the picture decoder, first each on its own and then joined by
 * ImageLoader. Requests go to a real server on the loopback address whose routes answer normally,
 * late, too large or without ever finishing. The client delivers its replies while it is advanced,
 * so tests start a request and then pump the client until the callback has run. Decoding is tested
 * on bytes alone, with whole, damaged and foreign files.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>

#include "TestSupport.h"
#include "platform/Http.h"
#include "platform/Image.h"

using platform::HttpClient;
using platform::HttpError;
using platform::HttpOptions;
using platform::HttpReply;
using testing_support::LoopbackServer;
using testing_support::pumpUntil;

namespace {
// A loopback server with a reply for each way a request can end.
class HttpAgainstLoopback : public ::testing::Test {
 protected:
  void SetUp() override {
    server.start([this](httplib::Server& s) {
      s.Get("/feed", [](const httplib::Request& req, httplib::Response& res) {
        // Sends the r parameter back, so a test can tell which of its requests was answered.
        res.set_content("{\"status\":\"on\",\"r\":\"" + req.get_param_value("r") + "\"}", "application/json");
      });
      s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(64 * 1024, 'x'), "text/plain");
      });
      s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        res.set_content("late", "text/plain");
      });
      // Sends the headers and a first byte, then nothing until the test ends.
      s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
          sink.write("x", 1);
          // Checks the flag every 10 ms and gives up after 500 rounds, about five seconds, so the
          // handler ends even if the flag is never raised.
          for (int i = 0; i < 500 && !released; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
          sink.done();
          return true;
        });
      });
    });
  }
  void TearDown() override {
    // Raised before stop(), so that a handler still inside /stall leaves its loop instead of
    // sitting out its five seconds.
    released = true;
    server.stop();
  }

  // Runs one request to its end and returns the reply. A callback that runs inside get() is a
  // failure: callers may rely on the request id being in their hands first. The 8000 ms bound ends
  // the pumping when no reply comes, and the result is then empty.
  std::optional<HttpReply> fetch(const std::string& url, HttpOptions o = {}) {
    std::optional<HttpReply> got;
    client.get(
        url, [&](const HttpReply& r) { got = r; }, o);
    EXPECT_FALSE(got.has_value()) << "callback ran inside get()";
    EXPECT_TRUE(pumpUntil(
        {&client}, [&] { return got.has_value(); }, 8000))
        << url;
    return got;
  }

  // Atomic, because the test thread sets it while a server thread reads it.
  std::atomic<bool> released{false};
  LoopbackServer server;
  HttpClient client;
};
}  // namespace

TEST_F(HttpAgainstLoopback, TextReplyArrivesOnALaterAdvance) {
  auto r = fetch(server.url("/feed?id=com.example.app.1.0&r=0.25"));
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->ok()) << r->message;
  EXPECT_EQ(r->status, 200);
  EXPECT_EQ(r->body, "{\"status\":\"on\",\"r\":\"0.25\"}");
  // Once its callback has run, a request no longer counts as active.
  EXPECT_EQ(client.activeCount(), 0u);
}

TEST_F(HttpAgainstLoopback, EveryFailureReachesTheCallbackAsAnError) {
  int closedPort = testing_support::closedPort();
  HttpOptions tight;
  // Tight enough for the two slow or large routes to fail: /stall sends one byte and then outlasts
  // 300 ms, and /big sends 65536 bytes against a limit of 1024. Both had already sent their
  // headers, so the status is 200 although the request failed; a status of 0 in the table means it
  // is not checked.
  tight.totalTimeoutMs = 300;
  tight.maxBytes = 1024;
  struct Case {
    std::string what, url;
    HttpError error;
    int status;
  } cases[] = {
      {"missing page", server.url("/nothing-here"), HttpError::Status, 404},
      {"stalled reply", server.url("/stall"), HttpError::Timeout, 200},
      {"oversized reply", server.url("/big"), HttpError::TooLarge, 200},
      {"refused connection", "http://127.0.0.1:" + std::to_string(closedPort) + "/", HttpError::Refused, 0},
      {"not a web address", "file:///etc/passwd", HttpError::BadAddress, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto start = std::chrono::steady_clock::now();
    auto r = fetch(c.url, tight);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->error, c.error) << r->message;
    EXPECT_FALSE(r->ok());
    // Bytes that came in before the failure are not passed on: the "x" from /stall must not appear
    // as a body.
    EXPECT_TRUE(r->body.empty());
    if (c.status) {
      EXPECT_EQ(r->status, c.status);
    }
    // Well below the five seconds of /stall, so the timeout and not the server must have ended
    // that request.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  }
}

TEST_F(HttpAgainstLoopback, CancelledRequestNeverCallsBack) {
  bool called = false;
  auto id = client.get(server.url("/feed?r=1"), [&](const HttpReply&) { called = true; });
  client.cancel(id);
  // A bad address is reported through the callback as well, on a later advance, so it has an id
  // and can still be cancelled before that.
  auto bad = client.get("nonsense", [&](const HttpReply&) { called = true; });
  client.cancel(bad);
  // The condition never holds, so this pumps for the full 150 ms and gives a late callback time to
  // show itself.
  pumpUntil(
      {&client}, [] { return false; }, 150);
  EXPECT_FALSE(called);
  EXPECT_EQ(client.activeCount(), 0u);
}

TEST_F(HttpAgainstLoopback, CallbackMayStartTheNextRequest) {
  std::vector<std::string> bodies;
  client.get(server.url("/feed?r=1"), [&](const HttpReply& a) {
    bodies.push_back(a.body);
    // Starts a request while the client is delivering another, so the client's list of requests
    // can grow during delivery.
    client.get(server.url("/feed?r=2"), [&](const HttpReply& b) { bodies.push_back(b.body); });
  });
  ASSERT_TRUE(pumpUntil({&client}, [&] { return bodies.size() == 2; }));
  EXPECT_NE(bodies[1].find("\"r\":\"2\""), std::string::npos);
}

// A headless run waits for its replies, so that each lands on the frame after its request whatever the real
// time it took; the wait has a bound, so a stalled reply holds up a frame only that long.
TEST_F(HttpAgainstLoopback, AReplyWaitLandsTheReplyOnTheFirstAdvanceWithinItsBound) {
  // /slow answers after 150 ms. With no wait the first advance comes too early; with 3000 ms
  // allowed it holds until the reply is in. /stall never finishes within its 100 ms, so advance()
  // must return without it.
  const struct {
    const char* path;
    long waitMs;
    bool inFirstAdvance;
  } cases[] = {{"/slow", 0, false}, {"/slow", 3000, true}, {"/stall", 100, false}};
  for (const auto& c : cases) {
    client.setReplyWait(c.waitMs);
    bool got = false;
    client.get(server.url(c.path), [&](const HttpReply&) { got = true; });
    const auto start = std::chrono::steady_clock::now();
    client.advance(0);
    const auto tookMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(got, c.inFirstAdvance) << c.path << " waiting " << c.waitMs;
    // The extra second is slack for a busy machine; the wait itself should end at its bound.
    EXPECT_LT(tookMs, c.waitMs + 1000) << c.path << " waiting " << c.waitMs;
    // Back to 0, so that the pumping below does not block in each advance. The /slow reply that
    // the first advance did not get is collected there, as its callback writes to this round's
    // local flag.
    client.setReplyWait(0);
    pumpUntil(
        {&client}, [&] { return got || std::string(c.path) == "/stall"; }, 3000);
  }
}

// ---- pictures

namespace {
// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string and no error.
std::string readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
const std::filesystem::path PROMO = std::filesystem::path(MUSEUM_CONTENT_DIR) / "standin" / "promo";
// A 2x1 PNG: one opaque red pixel, one half-transparent white one.
const unsigned char TWO_PIXELS[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
    0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x08, 0x1a, 0x00, 0x16, 0x73,
    0x05, 0x7c, 0x9f, 0xec, 0xbd, 0x95, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
}  // namespace

TEST(ImageDecoding, PngAndJpegOnlyAndWhole) {
  std::string good = readBytes(PROMO / "app1.png");
  // Stops here if the picture could not be read; the rows below cut pieces out of it.
  ASSERT_GT(good.size(), 100u);
  // Half the file still has a valid start and the first eight bytes are the PNG signature alone,
  // so recognising the format is not enough: the whole picture has to decode.
  struct Case {
    const char* what;
    std::string bytes;
    bool ok;
  } cases[] = {
      {"a good PNG", good, true},
      {"a truncated PNG", good.substr(0, good.size() / 2), false},
      {"a PNG header alone", good.substr(0, 8), false},
      {"text", "<html>not a picture</html>", false},
      {"a GIF", "GIF89a\x01\x00\x01\x00\x00\x00\x00;", false},
      {"nothing", "", false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = platform::decodeImage(c.bytes);
    EXPECT_EQ(r.ok, c.ok) << r.error;
    if (c.ok) {
      EXPECT_EQ(r.image.width, 190);
      EXPECT_EQ(r.image.height, 190);
      // Four bytes for each pixel, with no padding between rows.
      EXPECT_EQ(r.image.pixels.size(), 190u * 190u * 4u);
    } else {
      // A failed decode leaves no partial picture behind and always gives a reason.
      EXPECT_TRUE(r.image.empty());
      EXPECT_FALSE(r.error.empty());
    }
  }
}

TEST(ImageDecoding, PixelsArePremultiplied) {
  // The length is passed along, because the data holds zero bytes and would otherwise end at the
  // first of them.
  auto r = platform::decodeImage(std::string(reinterpret_cast<const char*>(TWO_PIXELS), sizeof TWO_PIXELS));
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.image.width, 2);
  // Copied to int so that a failure prints numbers and not characters.
  std::vector<int> px(r.image.pixels.begin(), r.image.pixels.end());
  // Each colour is multiplied by alpha / 255. The opaque red stays 255, 0, 0, 255; white at alpha
  // 128 becomes 255 * 128 / 255 = 128 in each channel.
  EXPECT_EQ(px, (std::vector<int>{255, 0, 0, 255, 128, 128, 128, 128}));
}

TEST(ImageDecoding, LimitsRefuseLargePictures) {
  std::string good = readBytes(PROMO / "app1.png");
  // Each call breaks one limit and keeps the other: first the file is longer than 100 bytes, then
  // its 190 pixel sides exceed 100.
  EXPECT_FALSE(platform::decodeImage(good, {.maxBytes = 100, .maxSide = 4096}).ok);
  EXPECT_FALSE(platform::decodeImage(good, {.maxBytes = 1 << 20, .maxSide = 100}).ok);
}

TEST_F(HttpAgainstLoopback, ImageLoaderFetchesAndDecodes) {
  std::string png = readBytes(PROMO / "app2.png");
  // The fixture's server is stopped and started again with routes of its own for this test.
  server.stop();
  server.start([&](httplib::Server& s) {
    s.Get("/icon.png", [&](const httplib::Request&, httplib::Response& res) { res.set_content(png, "image/png"); });
    s.Get("/fake.png", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "image/png"); });
  });
  // The loader fetches through this client, so pumping the client is enough to drive it.
  platform::ImageLoader loader(client);
  std::vector<platform::ImageResult> got;
  // One good picture, one text sent under the image/png type and one 404. The second shows that
  // the bytes decide and not the declared type, and each of the three must still call back.
  for (auto* path : {"/icon.png", "/fake.png", "/missing.png"})
    loader.load(server.url(path), [&](const platform::ImageResult& r) { got.push_back(r); });
  ASSERT_TRUE(pumpUntil({&client}, [&] { return got.size() == 3; }));
  int decoded = 0;
  // Counted and not checked by position, because the three replies may arrive in any order.
  for (auto& r : got) decoded += r.ok && r.image.width == 190;
  EXPECT_EQ(decoded, 1);
}
