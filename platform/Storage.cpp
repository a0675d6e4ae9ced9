#include "platform/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "runtime/Trace.h"

namespace platform {
namespace {
constexpr const char* TAG = "platform.LocalStore";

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
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;  // a new store
  std::ifstream in(file_, std::ios::binary);
  std::stringstream ss;
  if (in) ss << in.rdbuf();
  auto value =
      in ? nlohmann::json::parse(ss.str(), nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
  if (value.is_discarded() || !value.is_object()) {
    rt::trace(TAG, "store " + name_ + " is unreadable or corrupt; reading it as empty");
    data_ = nlohmann::json::object();
    return;
  }
  data_ = std::move(value);
}

bool LocalStore::flush() {
  std::string bytes = data_.dump();
  std::string tmp = file_.string() + ".tmp";
  auto fail = [&](const char* step) {
    rt::trace(TAG,
              "could not write store " + name_ + " (" + step + ": " + std::strerror(errno) + "); kept the old file");
    return false;
  };
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("create");
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  int saved = errno;
  ::close(fd);
  if (!ok) {
    ::unlink(tmp.c_str());
    errno = saved;
    return fail("write");
  }
  if (::rename(tmp.c_str(), file_.c_str()) != 0) {
    saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    return fail("rename");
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
  auto& slot = open_[name];
  if (!slot) {
    slot.reset(new LocalStore(name, root_ / (name + ".json")));
    slot->read();
  }
  return slot;
}

}  // namespace platform
