/*
 * JSON text is checked for nesting depth before it is parsed, and files are checked for kind and
 * size before they are read. JsonReader then walks the parsed tree without throwing on absent or
 * mistyped data: a failed lookup gives a reader on a shared null node, and the typed getters fall
 * back to a default. Readers made from one document share its ownership, so a child stays valid
 * after its parent is gone.
 */
#include "platform/Json.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform {
namespace {
// Lives as long as the program, so node_ always has a target and the reader's methods need no
// pointer check.
const nlohmann::json& nullNode() {
  static const nlohmann::json n;
  return n;
}
}  // namespace

// Failure is returned as a discarded value, which differs from a parsed JSON null, so callers test
// is_discarded(). With maxDepth 2, "[[1]]" passes and "[[[1]]]" is refused at its third bracket,
// before any tree is built.
nlohmann::json parseBoundedJson(std::string_view text, std::string* error, std::size_t maxDepth) {
  auto refuse = [&](std::string why) {
    if (error) *error = std::move(why);
    return nlohmann::json(nlohmann::json::value_t::discarded);
  };
  // The brackets outside strings give the depth. A string is read as the parser reads it (a backslash takes
  // the next byte), so the scan and the parser agree up to the first syntax error, where parsing stops anyway.
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return refuse("nested deeper than " + std::to_string(maxDepth) + " levels");
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  auto value = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return refuse("not valid JSON");
  if (error) error->clear();
  return value;
}

// Counts levels as parseBoundedJson does, for a value that already exists: {"a":[1]} needs a
// maxDepth of 2, and a plain number passes with 0. The recursion goes no deeper than maxDepth.
bool withinJsonDepth(const nlohmann::json& value, std::size_t maxDepth) {
  if (!value.is_structured()) return true;
  if (maxDepth == 0) return false;
  for (const auto& item : value)
    if (!withinJsonDepth(item, maxDepth - 1)) return false;
  return true;
}

// An absent file sets missing and leaves problem empty, so callers can tell it from a file that
// exists but cannot be used. A link with no target counts as a problem, since lstat finds the link
// itself and only the open fails.
JsonFile readJsonFile(const std::filesystem::path& file, std::size_t maxBytes) {
  JsonFile out;
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR)
      out.missing = true;
    else
      out.problem = std::string("cannot be examined: ") + std::strerror(errno);
    return out;
  }
  // A link is followed only to a regular file: fstat on the opened file decides.
  if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
    out.problem = "is not a regular file";
    return out;
  }
  // The path may have changed since lstat, and O_NONBLOCK keeps the open from hanging should it
  // now be a pipe.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    out.problem = std::string("cannot be opened: ") + std::strerror(errno);
    return out;
  }
  std::string bytes;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    out.problem = "is not a regular file";
  } else if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
    out.problem = "is larger than " + std::to_string(maxBytes) + " bytes";
  } else {
    // Read at most one byte past the cap: a file that grows while it is read is refused too.
    bytes.resize(maxBytes + 1);
    std::size_t got = 0;
    while (got < bytes.size()) {
      ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      // A signal interrupted the read before any data came; nothing is lost, so it is tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        out.problem = std::string("cannot be read: ") + std::strerror(errno);
        break;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    if (out.problem.empty() && got > maxBytes) out.problem = "is larger than " + std::to_string(maxBytes) + " bytes";
  }
  ::close(fd);
  if (!out.problem.empty()) return out;
  // An empty file ends up here as well and is reported as not valid JSON.
  out.value = parseBoundedJson(bytes, &out.problem);
  return out;
}

JsonReader::JsonReader() : node_(&nullNode()) {}

JsonReader::JsonReader(nlohmann::json value) {
  auto doc = std::make_shared<const nlohmann::json>(std::move(value));
  // The raw pointer is taken before doc is moved from, as doc is null afterwards.
  node_ = doc.get();
  doc_ = std::move(doc);
}

// Bad text gives the same null reader as the text "null"; only the error string tells them apart.
JsonReader JsonReader::parse(std::string_view text, std::string* error) {
  auto value = parseBoundedJson(text, error);
  if (value.is_discarded()) return JsonReader();
  return JsonReader(std::move(value));
}

bool JsonReader::has(std::string_view key) const {
  return node_->is_object() && node_->contains(key);
}

// The child shares doc_ and points into the same tree, so nothing is copied. A missing key gives a
// null reader, which lets lookups be chained unchecked.
JsonReader JsonReader::operator[](std::string_view key) const {
  if (!node_->is_object()) return JsonReader();
  auto it = node_->find(key);
  if (it == node_->end()) return JsonReader();
  return JsonReader(doc_, &*it);
}

JsonReader JsonReader::at(std::size_t index) const {
  if (!node_->is_array() || index >= node_->size()) return JsonReader();
  return JsonReader(doc_, &(*node_)[index]);
}

// Each part is looked up as an object key, so "a.0" does not index an array, and a key that
// contains a dot needs operator[]. An empty path gives the reader itself.
JsonReader JsonReader::path(std::string_view dotted) const {
  JsonReader cur = *this;
  while (!dotted.empty()) {
    auto dot = dotted.find('.');
    cur = cur[dotted.substr(0, dot)];
    if (dot == std::string_view::npos) break;
    dotted.remove_prefix(dot + 1);
  }
  return cur;
}

// The library counts a plain value as one element; here only containers have a size.
std::size_t JsonReader::size() const {
  return node_->is_array() || node_->is_object() ? node_->size() : 0;
}

std::vector<std::string> JsonReader::keys() const {
  std::vector<std::string> out;
  // The library keeps object keys sorted, so this is not the order in the text.
  if (node_->is_object())
    for (auto it = node_->begin(); it != node_->end(); ++it) out.push_back(it.key());
  return out;
}

std::string JsonReader::asString(std::string def) const {
  return node_->is_string() ? node_->get_ref<const std::string&>() : def;
}

double JsonReader::asNumber(double def) const {
  return node_->is_number() ? node_->get<double>() : def;
}

// Accepts a float with a whole value, so 3.0 gives 3 while 3.5 gives the default. Unsigned values
// above the signed maximum give the default and do not wrap.
std::int64_t JsonReader::asInt(std::int64_t def) const {
  if (node_->is_number_integer()) {
    if (node_->is_number_unsigned() &&
        node_->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
      return def;
    return node_->get<std::int64_t>();
  }
  if (node_->is_number_float()) {
    double d = node_->get<double>();
    // The bound lies just under 2^63, about 9.223e18, beyond which the cast would be undefined.
    if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9.2e18) return static_cast<std::int64_t>(d);
  }
  return def;
}

bool JsonReader::asBool(bool def) const {
  return node_->is_boolean() ? node_->get<bool>() : def;
}

// Other elements are skipped, so positions can shift: ["a", 1, "b"] gives "a" and "b".
std::vector<std::string> JsonReader::asStringList() const {
  std::vector<std::string> out;
  if (node_->is_array())
    for (auto& v : *node_)
      if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

}  // namespace platform
