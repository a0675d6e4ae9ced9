// Shared by every test program: fresh temporary folders, small files, and capturing trace lines.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/Trace.h"

namespace testing_support {

// An empty folder for one test, under $MUSEUM_TEST_TMP (set by the test runner) or the system's temp folder.
inline std::filesystem::path tempDir(const std::string& name) {
  const char* base = std::getenv("MUSEUM_TEST_TMP");
  std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path() / "museum-tests";
  auto dir = root / (name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline void writeFile(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  FILE* f = std::fopen(p.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// Collects trace lines for as long as it lives.
class TraceCapture {
 public:
  TraceCapture() {
    previous_ = rt::setTraceSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~TraceCapture() { rt::setTraceSink(previous_); }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;
  std::size_t countContaining(const std::string& part) const {
    std::size_t n = 0;
    for (auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;

 private:
  rt::TraceSink previous_;
};

}  // namespace testing_support
