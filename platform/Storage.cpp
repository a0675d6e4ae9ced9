/*
 * Keeps each named store as a JSON object in memory and moves it whole between memory and disk.
 * Storage::open() checks the name, creates the store on first request and reads it before handing
 * it out; later callers get the same object, including changes not yet written. The getters look
 * only at memory, and nothing reaches the disk until flush() is called. flush() checks the limits,
 * fills a temporary file and renames it over the old one, in that order.
 */
#include "platform/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/Json.h"
#include "runtime/Trace.h"

namespace platform {
namespace {
constexpr const char* TAG = "platform.LocalStore";

// With no slash allowed and no leading dot, a name can't climb out of the root folder: "a..b"
// passes, ".." and "a/b" don't.
bool validName(const std::string& n) {
  if (n.empty() || n[0] == '.' || n.size() > 128) return false;
  for (char c : n)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
  return true;
}

// Writes all bytes to fd, retrying short writes.
bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A write may take only part: if 4 of 10 bytes go out, the next round starts at offset 4 with
    // 6 left. Empty input skips the loop and succeeds.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}
}  // namespace

LocalStore::LocalStore(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {}

std::string LocalStore::getString(std::string_view key, std::string def) const {
  auto it = data_.find(key);
  // A value of another type counts as absent and isn't converted: a stored number 5 read as a
  // string gives def.
  return it != data_.end() && it->is_string() ? it->get<std::string>() : def;
}

double LocalStore::getNumber(std::string_view key, double def) const {
  auto it = data_.find(key);
  return it != data_.end() && it->is_number() ? it->get<double>() : def;
}

bool LocalStore::getBool(std::string_view key, bool def) const {
  auto it = data_.find(key);
  return it != data_.end() && it->is_boolean() ? it->get<bool>() : def;
}

void LocalStore::read() {
  auto file = readJsonFile(file_, MAX_STORE_BYTES);
  if (file.missing) return;  // a new store
  // A valid file holding, say, an array is turned down too, because set() indexes by key and that
  // throws on an array.
  if (file.ok() && !file.value.is_object()) file.problem = "holds no JSON object";
  if (!file.problem.empty()) {
    rt::warn(TAG, "store " + name_ + " " + file.problem + "; reading it as empty");
    data_ = nlohmann::json::object();
    return;
  }
  data_ = std::move(file.value);
}

bool LocalStore::flush() {
  auto fail = [&](const std::string& why) {
    // Say what is on disk now, not what should be: the file there is the one from before this write.
    std::error_code ec;
    // symlink_status doesn't follow links, so a link whose target is gone still counts as
    // something on disk.
    const bool before = std::filesystem::symlink_status(file_, ec).type() != std::filesystem::file_type::not_found;
    rt::warn(TAG, "could not write store " + name_ + " (" + why + "); " +
                      (before ? "what was on disk is unchanged" : "it has no file on disk yet"));
    return false;
  };
  // This comes before dump(), which recurses into nested values.
  if (!withinJsonDepth(data_)) return fail("values nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels");
  std::string bytes = data_.dump();
  if (bytes.size() > MAX_STORE_BYTES) return fail(std::to_string(bytes.size()) + " bytes is more than a store holds");
  // Reads errno when called, so any cleanup before it must put errno back.
  auto sysFail = [&](const char* step) { return fail(std::string(step) + ": " + std::strerror(errno)); };

  std::error_code ec;
  // A failure here isn't checked; it shows up as the "create" failure below.
  std::filesystem::create_directories(file_.parent_path(), ec);
  // Each write has a temporary file of its own (this process, this write), so two copies of the game writing
  // one store never write into the same temporary file; the last rename wins whole.
  static std::atomic<unsigned> writes{0};
  std::string tmp = file_.string() + "." + std::to_string(::getpid()) + "." + std::to_string(++writes) + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return sysFail("create");
  // The data must be on disk before the rename, or a crash could leave the final name pointing at
  // an incomplete file.
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  int saved = errno;
  ::close(fd);
  if (!ok) {
    ::unlink(tmp.c_str());
    errno = saved;
    return sysFail("write");
  }
  if (::rename(tmp.c_str(), file_.c_str()) != 0) {
    saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    return sysFail("rename");
  }
  // Make the rename itself durable.
  int dir = ::open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

Storage::Storage(std::filesystem::path root) : root_(std::move(root)) {}

// A variable that is set but empty counts as unset. With neither variable, the stores go under the
// system's temporary folder.
std::filesystem::path Storage::defaultRoot(const std::string& appFolder) {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / appFolder;
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / appFolder;
  return std::filesystem::temp_directory_path() / appFolder;
}

std::shared_ptr<LocalStore> Storage::open(const std::string& name) {
  if (!validName(name)) {
    rt::trace("platform.Storage", "refused store name \"" + name + "\"");
    return nullptr;
  }
  // Makes an empty slot for a new name, so the name check has to come first to keep refused names
  // out of the map.
  auto& slot = open_[name];
  if (!slot) {
    // Uses new because the constructor is private and make_shared couldn't reach it; Storage is a
    // friend.
    slot.reset(new LocalStore(name, root_ / (name + ".json")));
    slot->read();
  }
  return slot;
}

}  // namespace platform
