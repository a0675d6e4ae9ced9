/*
 * Turns the fixture folder into HTTP handlers in two stages. installRoutes reads routes.json,
 * checks the shape of the members it uses, and only then registers a GET handler per route and per
 * usable folder. Route bodies are loaded once at installation and have their base address filled
 * in per request, while folder files are read from disk on each request and sent unchanged.
 */
#include "StandinRoutes.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

namespace standin {
namespace {
// An empty file counts as read: out becomes empty and the result is still true. Only a failed open
// gives false, and out is then left alone.
bool readFile(const std::filesystem::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

std::string withBase(std::string body, const httplib::Request& req) {
  std::string host = req.get_header_value("Host");
  std::string base = "http://" + (host.empty() ? std::string("127.0.0.1") : host);
  const std::string mark = "{{base}}";
  for (auto at = body.find(mark); at != std::string::npos; at = body.find(mark, at + base.size()))
    body.replace(at, mark.size(), base);
  return body;
}

// What each member of routes.json must be: the first wrong one, as "<JSON pointer>: <what it should be>".
std::string misshapen(const nlohmann::json& doc) {
  using json = nlohmann::json;
  if (!doc.is_object()) return "(the whole file): should be an object";
  // An empty result means the member is fine. An optional member may be absent, but if present it
  // must still be non-empty text.
  auto textAt = [](const json& obj, const char* key, bool required, const std::string& at) -> std::string {
    auto it = obj.find(key);
    if (it == obj.end()) return required ? at + "/" + key + ": is missing (should be text)" : "";
    return it->is_string() && !it->get_ref<const std::string&>().empty() ? "" : at + "/" + key + ": should be text";
  };
  for (const char* list : {"routes", "folders"}) {
    auto it = doc.find(list);
    if (it == doc.end()) continue;
    const std::string at = std::string("/") + list;
    if (!it->is_array()) return at + ": should be a list";
    for (std::size_t i = 0; i < it->size(); ++i) {
      const auto& item = (*it)[i];
      const std::string here = at + "/" + std::to_string(i);
      if (!item.is_object()) return here + ": should be an object";
      const bool route = std::string(list) == "routes";
      // A folder has no optional member, so its third row repeats "dir", which the second row has
      // already checked.
      const std::pair<const char*, bool> fields[] = {
          {route ? "path" : "prefix", true}, {route ? "file" : "dir", true}, {route ? "type" : "dir", false}};
      for (const auto& [key, required] : fields)
        if (auto why = textAt(item, key, required, here); !why.empty()) return why;
      if (auto q = item.find("query"); q != item.end()) {
        if (!q->is_array()) return here + "/query: should be a list of text";
        for (std::size_t k = 0; k < q->size(); ++k)
          if (!(*q)[k].is_string()) return here + "/query/" + std::to_string(k) + ": should be text";
      }
    }
  }
  return "";
}

// The match is case-sensitive: ".PNG" falls through to the octet-stream default.
std::string typeOf(const std::filesystem::path& p) {
  auto ext = p.extension().string();
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  if (ext == ".json") return "application/json";
  if (ext == ".html") return "text/html; charset=utf-8";
  return "application/octet-stream";
}
}  // namespace

bool installRoutes(httplib::Server& server, const std::filesystem::path& fixtures, std::string* error) {
  std::string text;
  const auto routesFile = fixtures / "routes.json";
  if (!readFile(routesFile, text)) {
    if (error) *error = "no routes.json in " + fixtures.string();
    return false;
  }
  auto doc = nlohmann::json::parse(text, nullptr, false);
  // The shape check must precede the value() calls below, because value() throws when a member has
  // the wrong type.
  std::string why = doc.is_discarded() ? "(the whole file): is not JSON" : misshapen(doc);
  if (!why.empty()) {
    if (error) *error = routesFile.string() + ": " + why;
    return false;
  }
  for (auto& r : doc.value("routes", nlohmann::json::array())) {
    std::string path = r.value("path", "");
    std::string file = r.value("file", "");
    // The handler outlives this loop, so it shares ownership of the text; copying the handler does
    // not copy the body.
    auto body = std::make_shared<std::string>();
    if (path.empty() || !readFile(fixtures / file, *body)) {
      if (error) *error = "route " + path + ": cannot read " + file;
      return false;
    }
    std::string type = r.value("type", typeOf(file));
    std::vector<std::string> keys = r.value("query", std::vector<std::string>{});
    server.Get(path, [body, type, keys](const httplib::Request& req, httplib::Response& res) {
      for (auto& k : keys)
        if (!req.has_param(k)) {
          res.status = 400;
          res.set_content(nlohmann::json{{"error", "missing query key " + k}}.dump(), "application/json");
          return;
        }
      res.set_header("Cache-Control", "no-store");
      res.set_content(withBase(*body, req), type);
    });
  }
  for (auto& f : doc.value("folders", nlohmann::json::array())) {
    std::string prefix = f.value("prefix", "");
    std::filesystem::path dir = fixtures / f.value("dir", "");
    // Such a folder is skipped without an error, and installation still succeeds.
    if (prefix.empty() || prefix.back() != '/') continue;
    // The group excludes "/", so only files directly under the prefix match: "/promo/a.png" does,
    // "/promo/x/a.png" does not.
    server.Get(prefix + "([A-Za-z0-9_.-]+)", [dir](const httplib::Request& req, httplib::Response& res) {
      std::string name = req.matches[1];
      std::string bytes;
      if (name.find("..") != std::string::npos || !readFile(dir / name, bytes)) {
        res.status = 404;
        return;
      }
      res.set_content(bytes, typeOf(name));
    });
  }
  return true;
}

}  // namespace standin
