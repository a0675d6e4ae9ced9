// Local key-value storage: named stores whose values survive restarts. Each store is one JSON object in
// <root>/<name>.json; flush() writes it at once and atomically (a temporary file of its own, fsync, rename), so
// a failed write leaves the previous file as it was and two writers never tear it. A store is read only from a
// regular file of at most MAX_STORE_BYTES nesting at most MAX_JSON_DEPTH levels; anything else (corrupt,
// unreadable, a FIFO, a device, a folder) reads as empty, with one trace line, and the next write replaces it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

// The largest store read or written; the game's stores hold a few short values.
constexpr std::size_t MAX_STORE_BYTES = 1024 * 1024;

class LocalStore {
 public:
  const std::string& name() const { return name_; }
  const std::filesystem::path& file() const { return file_; }

  bool has(std::string_view key) const { return data_.contains(key); }
  std::string getString(std::string_view key, std::string def = {}) const;
  double getNumber(std::string_view key, double def = 0) const;
  bool getBool(std::string_view key, bool def = false) const;
  const nlohmann::json& data() const { return data_; }

  void set(std::string_view key, nlohmann::json value) { data_[std::string(key)] = std::move(value); }
  void remove(std::string_view key) { data_.erase(std::string(key)); }
  void clear() { data_ = nlohmann::json::object(); }

  // Writes the store now. False (and one trace line saying what is on disk) when the write failed, or when the
  // values nest too deep or outgrow MAX_STORE_BYTES; the file then keeps its previous contents (or there still
  // is none) and the values set in memory stay for this run.
  bool flush();

 private:
  friend class Storage;
  LocalStore(std::string name, std::filesystem::path file);
  void read();

  std::string name_;
  std::filesystem::path file_;
  nlohmann::json data_ = nlohmann::json::object();
};

class Storage {
 public:
  // root: where the stores live; tests pass a temporary folder.
  explicit Storage(std::filesystem::path root);

  // $XDG_DATA_HOME (or ~/.local/share) / appFolder.
  static std::filesystem::path defaultRoot(const std::string& appFolder);

  // The store of that name, read from disk on first use and shared afterwards. Names are letters, digits,
  // '_', '-' and '.', not starting with '.'; any other name is refused (nullptr, traced).
  std::shared_ptr<LocalStore> open(const std::string& name);
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<LocalStore>> open_;
};

}  // namespace platform
