// The stand-in service's routes: the store-status switch ("/gpinfo/"), the cross-promotion feed
// ("/appinfo/getUnityInfo/"), the store lookup ("/lookup"), the privacy pages, the promotion pictures and the
// network probe, each answered from a fixture file. routes.json in the fixture folder lists them:
//   {"routes": [{"path": "/lookup", "file": "lookup.json", "type": "application/json", "query": ["id"]}],
//    "folders": [{"prefix": "/promo/", "dir": "promo"}]}
// A request without one of its route's query keys gets 400. "{{base}}" in a fixture becomes the address the
// request came to (http://host:port), so feeds can point at the service's own pictures.
#pragma once

#include <httplib.h>

#include <filesystem>
#include <string>

namespace standin {

// Reads the fixtures and installs the routes. False (with the reason) when routes.json or a file it names
// cannot be read.
bool installRoutes(httplib::Server& server, const std::filesystem::path& fixtures, std::string* error);

}  // namespace standin
