// Local key-value storage: named stores whose values survive restarts. Each store is one JSON object in
// <root>/<name>.json; flush() writes it at once and atomically (temporary file, fsync, rename), so a failed
// write leaves the previous file as it was. A corrupt or unreadable store reads as empty, with one trace line.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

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

  // Writes the store now. False (and one trace line) when the write failed; the file then keeps its
  // previous contents and the values set in memory stay for this run.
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
