#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "TestSupport.h"
#include "platform/Http.h"
#include "platform/Image.h"
#include "platform/Json.h"
#include "tools/standin-service/StandinRoutes.h"

using platform::HttpClient;
using platform::HttpError;
using platform::HttpReply;
using platform::JsonReader;
using testing_support::pumpUntil;

extern char** environ;

namespace {
const std::filesystem::path FIXTURES = std::filesystem::path(MUSEUM_CONTENT_DIR) / "standin";

// Steps the client until the callback has stored a reply. If none comes within pumpUntil's default
// 5000 ms, the expectation fails with the URL and the caller gets a default HttpReply.
HttpReply fetch(HttpClient& http, const std::string& url) {
  std::optional<HttpReply> got;
  http.get(url, [&](const HttpReply& r) { got = r; });
  EXPECT_TRUE(pumpUntil({&http}, [&] { return got.has_value(); })) << url;
  return got.value_or(HttpReply{});
}
}  // namespace

TEST(StandinService, AnswersEveryEndpointTheGameAsksFor) {
  testing_support::LoopbackServer server;
  std::string error;
  // A failed ASSERT in here leaves the lambda, not the test, so the server still starts
  // afterwards.
  server.start([&](httplib::Server& s) { ASSERT_TRUE(standin::installRoutes(s, FIXTURES, &error)) << error; });
  HttpClient http;
  // Taken after start(), because the port is 0 until the server has bound one.
  auto base = server.url("");

  auto status =
      JsonReader::parse(fetch(http, base + "/gpinfo/?id=com.brightkilnworks.fernvaleatrium.1.0.0&r=0.5").body);
  EXPECT_EQ(status.getString("status"), "on");

  auto lookup = JsonReader::parse(fetch(http, base + "/lookup?id=3000000001").body);
  EXPECT_EQ(lookup.path("results").at(0).getString("version"), "1.0.0");

  auto feed = JsonReader::parse(
      fetch(http, base + "/appinfo/getUnityInfo/?app_id=com.brightkilnworks.fernvaleatrium&platform=android&r=0.1")
          .body);
  // With an empty list the loop below would check no picture and still pass.
  ASSERT_GT(feed["apps"].size(), 0u);
  EXPECT_EQ(feed.getString("baseUrl"), base + "/promo/");  // pictures come from the service itself
  for (std::size_t i = 0; i < feed["apps"].size(); ++i) {
    std::string icon = feed.getString("baseUrl") + feed["apps"].at(i).getString("icon");
    auto pic = platform::decodeImage(fetch(http, icon).body);
    EXPECT_TRUE(pic.ok) << icon << ": " << pic.error;
  }
  EXPECT_TRUE(platform::decodeImage(fetch(http, feed.getString("baseUrl") + feed.getString("more")).body).ok);

  // The text searched for has no closing bracket, so a tag with attributes such as a language
  // matches too.
  for (auto* page : {"/app_privacy_en_20220728.html", "/app_privacy_google_zh20220728.html", "/", "/probe/1",
                     "/probe/2", "/probe/3"}) {
    auto r = fetch(http, base + page);
    EXPECT_TRUE(r.ok()) << page << ": " << r.message;
    EXPECT_NE(r.body.find("<html"), std::string::npos) << page;
  }
}

TEST(StandinService, RequestsWithoutTheirQueryKeysAreRefused) {
  testing_support::LoopbackServer server;
  server.start([&](httplib::Server& s) { standin::installRoutes(s, FIXTURES, nullptr); });
  HttpClient http;
  // The first four each lack one query key: r, id, id and platform. The fifth decodes to
  // /promo/../gpinfo.json, a path that would climb out of the folder, and the last names a picture
  // that is not there.
  for (auto* path : {"/gpinfo/?id=x", "/gpinfo/?r=0.5", "/lookup", "/appinfo/getUnityInfo/?app_id=x&r=1",
                     "/promo/..%2Fgpinfo.json", "/promo/none.png"}) {
    auto r = fetch(http, server.url(path));
    EXPECT_EQ(r.error, HttpError::Status) << path;
  }
}

TEST(StandinService, ProgramPrintsItsPortAndStopsOnSigterm) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output becomes the pipe's write end; the read end stays with the test
  // alone.
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // argv points into this string, so it has to outlive the posix_spawn call.
  std::string fixtures = FIXTURES.string();
  std::vector<char*> argv = {const_cast<char*>(MUSEUM_STANDIN_BIN),
                             const_cast<char*>("--port"),
                             const_cast<char*>("0"),
                             const_cast<char*>("--fixtures"),
                             fixtures.data(),
                             nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, MUSEUM_STANDIN_BIN, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held a write end, a program that died without printing a newline would leave
  // the read loop waiting forever.
  close(out[1]);

  std::string line;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  // atoi gives 0 for empty or non-numeric text, so the check below catches both. The program was
  // started with port 0, so a positive number is one it obtained itself.
  int port = std::atoi(line.c_str());
  ASSERT_GT(port, 0) << "first line: " << line;

  {
    // The inner block ends the client before the signal is sent.
    HttpClient http;
    auto r = fetch(http, "http://127.0.0.1:" + std::to_string(port) + "/lookup?id=3000000001");
    EXPECT_TRUE(r.ok()) << r.message;
  }

  ASSERT_EQ(kill(pid, SIGTERM), 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // A process killed by the signal would not count as exited, so this shows that the program
  // catches SIGTERM and ends by itself.
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Routes files of the wrong shape: the service names the file and the field (as a JSON pointer) and stops with
// status 1, without installing anything.
TEST(StandinService, RoutesFilesOfTheWrongShapeNameTheFieldAndExitWithOne) {
  struct Case {
    const char* routes;
    const char* field;
  } cases[] = {
      {R"([])", "(the whole file): should be an object"},
      {R"({"routes": {"path": "/a"}})", "/routes: should be a list"},
      {R"({"routes": ["/a"]})", "/routes/0: should be an object"},
      {R"({"routes": [{"path": "/a", "file": "a.json"}, {"path": 5, "file": "a.json"}]})",
       "/routes/1/path: should be text"},
      {R"({"routes": [{"path": "/a"}]})", "/routes/0/file: is missing"},
      {R"({"routes": [{"path": "/a", "file": ["a.json"]}]})", "/routes/0/file: should be text"},
      {R"({"routes": [{"path": "/a", "file": "a.json", "type": 1}]})", "/routes/0/type: should be text"},
      {R"({"routes": [{"path": "/a", "file": "a.json", "query": "id"}]})", "/routes/0/query: should be a list"},
      {R"({"routes": [{"path": "/a", "file": "a.json", "query": ["id", 2]}]})", "/routes/0/query/1: should be text"},
      {R"({"folders": [{"prefix": "/promo/", "dir": 3}]})", "/folders/0/dir: should be text"},
      {R"({"folders": 7})", "/folders: should be a list"},
      {R"({"routes": [)", "(the whole file): is not JSON"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.routes);
    auto dir = testing_support::freshDir("standin-routes");
    testing_support::writeFile(dir / "routes.json", c.routes);
    // The file the routes name does exist, so the shape of routes.json is the only thing to
    // complain about.
    testing_support::writeFile(dir / "a.json", "{}");
    // For the second case this reads "<dir>/routes.json: /routes: should be a list". List
    // positions in the pointer count from 0, so /routes/1/path is the second route's path.
    const std::string expected = (dir / "routes.json").string() + ": " + c.field;

    httplib::Server server;
    std::string error;
    EXPECT_FALSE(standin::installRoutes(server, dir, &error));
    // rfind from position 0 is a prefix test: the message must begin with the expected text and
    // may go on after it.
    EXPECT_EQ(error.rfind(expected, 0), 0u) << error;

    int err[2];
    ASSERT_EQ(pipe(err), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2: this time the program's error output is captured.
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    std::string fixtures = dir.string();
    std::vector<char*> argv = {const_cast<char*>(MUSEUM_STANDIN_BIN), const_cast<char*>("--fixtures"), fixtures.data(),
                               nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, MUSEUM_STANDIN_BIN, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(err[1]);
    // Read to the end before waitpid, so that the program can't block on a full pipe while the
    // test waits for it to exit.
    std::string said;
    char ch;
    while (read(err[0], &ch, 1) == 1) said += ch;
    close(err[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    EXPECT_NE(said.find(expected), std::string::npos) << said;
  }
}
