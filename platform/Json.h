// Typed, forgiving access to JSON replies and files: a missing key, a wrong type or a bad index gives the
// caller's default (or an empty node), never an exception. Views share the parsed document.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How deep a JSON value read or written by the game may nest. The game's own files and the services' replies
// stay within a handful of levels; a deeper value is refused before it is parsed, so that no file or reply can
// exhaust the stack of the parser, the writer or a copy.
constexpr std::size_t MAX_JSON_DEPTH = 128;

// Parses text whose arrays and objects nest at most `maxDepth` levels. Text that nests deeper or is not JSON
// gives a discarded value (is_discarded()) and the reason in `error`; on success `error` is cleared. Every
// reader of JSON in the game goes through here.
nlohmann::json parseBoundedJson(std::string_view text, std::string* error = nullptr,
                                std::size_t maxDepth = MAX_JSON_DEPTH);
// True when the value nests at most `maxDepth` levels (a scalar is level 0); looks no deeper than that.
bool withinJsonDepth(const nlohmann::json& value, std::size_t maxDepth = MAX_JSON_DEPTH);

// A JSON file read from disk: `missing` when nothing is at the path; otherwise `value` is discarded and
// `problem` says why when the file is not a regular file (a folder, a FIFO, a device or a link to one), is
// larger than the cap, cannot be read, nests too deep or is not JSON.
struct JsonFile {
  bool missing = false;
  nlohmann::json value = nlohmann::json(nlohmann::json::value_t::discarded);
  std::string problem;
  bool ok() const { return !value.is_discarded(); }
};
// Reads a file only when it is a regular file of at most maxBytes; it is opened without blocking, so a FIFO
// cannot hold the caller.
JsonFile readJsonFile(const std::filesystem::path& file, std::size_t maxBytes);

class JsonReader {
 public:
  // An empty (null) node.
  JsonReader();
  explicit JsonReader(nlohmann::json value);

  // Parses text (bounded as parseBoundedJson); on a syntax error or too deep a value the result is a null node
  // and `error` (when given) holds the reason.
  static JsonReader parse(std::string_view text, std::string* error = nullptr);

  bool isNull() const { return node_->is_null(); }
  bool isObject() const { return node_->is_object(); }
  bool isArray() const { return node_->is_array(); }
  bool isString() const { return node_->is_string(); }
  bool isNumber() const { return node_->is_number(); }
  bool isBool() const { return node_->is_boolean(); }

  bool has(std::string_view key) const;
  // Object member, array element, or a dotted path of member names ("a.b.c"); a null node when absent.
  JsonReader operator[](std::string_view key) const;
  JsonReader at(std::size_t index) const;
  JsonReader path(std::string_view dotted) const;
  // Element count of an array or member count of an object; 0 otherwise.
  std::size_t size() const;
  std::vector<std::string> keys() const;

  std::string asString(std::string def = {}) const;
  double asNumber(double def = 0) const;
  std::int64_t asInt(std::int64_t def = 0) const;
  bool asBool(bool def = false) const;
  std::vector<std::string> asStringList() const;

  std::string getString(std::string_view key, std::string def = {}) const {
    return (*this)[key].asString(std::move(def));
  }
  double getNumber(std::string_view key, double def = 0) const { return (*this)[key].asNumber(def); }
  std::int64_t getInt(std::string_view key, std::int64_t def = 0) const { return (*this)[key].asInt(def); }
  bool getBool(std::string_view key, bool def = false) const { return (*this)[key].asBool(def); }

  // The node itself, for code that wants the full library.
  const nlohmann::json& raw() const { return *node_; }

 private:
  JsonReader(std::shared_ptr<const nlohmann::json> doc, const nlohmann::json* node)
      : doc_(std::move(doc)), node_(node) {}
  std::shared_ptr<const nlohmann::json> doc_;
  const nlohmann::json* node_;
};

}  // namespace platform
