/*
 * Holds the device tests, the text helpers that build service addresses and queries, and the GET
 * that turns a reply into JSON. The helpers keep no state and read the settings and device afresh
 * on each call. getJson ends in at most one handler: transport is judged first, then parsing, and
 * what is left goes to onJson.
 */
#include "game/apps/WebService.h"

#include <charconv>
#include <random>

#include "game/core/Env.h"
#include "game/core/Random.h"

namespace apps {

bool isIOSDevice() {
  const auto& d = core::env().device;
  return d.manufacturer.find("iOS") != std::string::npos && d.os.find("x86_64") == std::string::npos &&
         d.os.find("i386") == std::string::npos;
}

bool isAndroidDevice() {
  return core::env().device.manufacturer.find("Android") != std::string::npos;
}

std::vector<std::string> splitText(const std::string& text, char separator) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    auto at = text.find(separator, start);
    out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    // A separator at the very end puts start at the text's length, where substr still gives "", so
    // "a." yields "a" and "".
    start = at + 1;
  }
}

std::string serviceAddress(const std::string& endpointKey, const std::string& pathKey) {
  const auto& s = core::env().settings;
  if (!s) return {};
  // The two values are joined as they stand; a slash between them must come from the settings.
  return s->getString(endpointKey) + s->getString(pathKey);
}

std::string storeAppLink(const std::string& storeId) {
  const auto& s = core::env().settings;
  return "itms-apps://" + (s ? s->getString("endpoints.storeAppHost") : std::string()) + "/us/app/id" + storeId;
}

std::string queryValue(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Read as unsigned so that bytes above 127 give valid table indexes. A space, 0x20, splits into
  // 2 and 0 and becomes "%20".
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string noCacheValue() {
  std::uniform_real_distribution<double> dist(0.0, 1.0);
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, dist(core::random()));
  // to_chars writes no terminating zero, so the end pointer gives the length.
  return std::string(buf, res.ptr);
}

void getJson(const std::string& url, JsonHandler onJson, FailureHandler onFailure) {
  auto http = core::env().http;
  if (!http) {
    // Runs before getJson returns, so a caller must have its state ready before the call.
    if (onFailure) onFailure(ReplyFailure::Network, "no network client");
    return;
  }
  http->get(url, [onJson = std::move(onJson), onFailure = std::move(onFailure)](const platform::HttpReply& reply) {
    if (!reply.ok()) {
      if (onFailure) onFailure(ReplyFailure::Network, reply.message);
      return;
    }
    std::string error;
    auto json = platform::JsonReader::parse(reply.body, &error);
    // The error text, not the JSON value, decides whether parsing worked.
    if (!error.empty()) {
      if (onFailure) onFailure(ReplyFailure::Parse, error);
      return;
    }
    if (onJson) onJson(json);
  });
}

}  // namespace apps
