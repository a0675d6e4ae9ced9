#include "platform/Json.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {
const nlohmann::json& nullNode() {
  static const nlohmann::json n;
  return n;
}
}  // namespace

JsonReader::JsonReader() : node_(&nullNode()) {}

JsonReader::JsonReader(nlohmann::json value) {
  auto doc = std::make_shared<const nlohmann::json>(std::move(value));
  node_ = doc.get();
  doc_ = std::move(doc);
}

JsonReader JsonReader::parse(std::string_view text, std::string* error) {
  auto value = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) {
    if (error) *error = "not valid JSON";
    return JsonReader();
  }
  if (error) error->clear();
  return JsonReader(std::move(value));
}

bool JsonReader::has(std::string_view key) const {
  return node_->is_object() && node_->contains(key);
}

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

std::size_t JsonReader::size() const {
  return node_->is_array() || node_->is_object() ? node_->size() : 0;
}

std::vector<std::string> JsonReader::keys() const {
  std::vector<std::string> out;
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

std::int64_t JsonReader::asInt(std::int64_t def) const {
  if (node_->is_number_integer()) {
    if (node_->is_number_unsigned() &&
        node_->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
      return def;
    return node_->get<std::int64_t>();
  }
  if (node_->is_number_float()) {
    double d = node_->get<double>();
    if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9.2e18) return static_cast<std::int64_t>(d);
  }
  return def;
}

bool JsonReader::asBool(bool def) const {
  return node_->is_boolean() ? node_->get<bool>() : def;
}

std::vector<std::string> JsonReader::asStringList() const {
  std::vector<std::string> out;
  if (node_->is_array())
    for (auto& v : *node_)
      if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

}  // namespace platform
