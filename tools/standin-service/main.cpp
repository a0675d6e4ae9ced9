// The stand-in service: answers the game's web endpoints from fixture files, on 127.0.0.1 only.
//   museum-standin [--port N] [--fixtures DIR]
// With port 0 (the default) it takes a free port. Its first line on standard output is the port it listens
// on, so that a script can point the game at it. SIGTERM or SIGINT stops it.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "StandinRoutes.h"

int main(int argc, char** argv) {
  int port = 0;
  std::string fixtures = MUSEUM_CONTENT_DIR "/standin";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--port" && i + 1 < argc)
      port = std::atoi(argv[++i]);
    else if (a == "--fixtures" && i + 1 < argc)
      fixtures = argv[++i];
    else {
      std::fprintf(stderr, "usage: %s [--port N] [--fixtures DIR]\n", argv[0]);
      return 2;
    }
  }

  // The signals go to one waiting thread, which stops the server outside any signal handler.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  httplib::Server server;
  std::string error;
  if (!standin::installRoutes(server, fixtures, &error)) {
    std::fprintf(stderr, "[standin] %s\n", error.c_str());
    return 1;
  }
  // Short keep-alive, so that a stop is not held up by a client that keeps its connection.
  server.set_keep_alive_timeout(1);
  server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
    std::fprintf(stderr, "[standin] %s %s -> %d\n", req.method.c_str(), req.target.c_str(), res.status);
  });
  int bound = port == 0 ? server.bind_to_any_port("127.0.0.1") : (server.bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound <= 0) {
    std::fprintf(stderr, "[standin] cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("%d\n", bound);
  std::fflush(stdout);

  std::thread waiter([&] {
    int sig = 0;
    sigwait(&stopSignals, &sig);
    server.stop();
  });
  server.listen_after_bind();
  // listen ended on its own (not by a signal): wake the waiter.
  pthread_kill(waiter.native_handle(), SIGTERM);
  waiter.join();
  return 0;
}
