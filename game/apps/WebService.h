// What the store checks, the store-status switch and the cross-promotion feed share: the device tests of the
// phone platforms, the address of a service from the settings, the no-cache query value, and a GET whose text
// reply is read as JSON. Every network and parse failure reaches `onFailure` (when given) and nothing else
// happens, so a feature whose request fails stays as it was.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace apps {

// An iOS device: the manufacturer text holds "iOS" and the operating-system text neither "x86_64" nor "i386"
// (a simulator is not one).
bool isIOSDevice();
// The manufacturer text holds "Android".
bool isAndroidDevice();

// The fields of `text` between the separators ("a||b" gives "a", "", "b"; "" gives one empty field).
std::vector<std::string> splitText(const std::string& text, char separator);

// The settings value of `endpointKey` (a host with its scheme) followed by that of `pathKey`.
std::string serviceAddress(const std::string& endpointKey, const std::string& pathKey);

// The iOS store's page of the app with this store id: "itms-apps://" + the store's host (a setting) +
// "/us/app/id" + the id.
std::string storeAppLink(const std::string& storeId);

// `text` made safe as one value of a URL query: every byte but the unreserved ones (letters, digits, "-", ".",
// "_", "~") percent-encoded.
std::string queryValue(const std::string& text);

// A random number between 0 and 1 as decimal text: requests to the maker's services carry it under "r" so that
// no cache answers.
std::string noCacheValue();

enum class ReplyFailure { Network, Parse };

using JsonHandler = std::function<void(const platform::JsonReader& reply)>;
using FailureHandler = std::function<void(ReplyFailure why, const std::string& message)>;

// Sends a GET through the game's HTTP client. The reply runs `onJson` from a later frame; a failed transfer, an
// error status or a reply that is not JSON runs `onFailure` instead. Without an HTTP client nothing is sent and
// `onFailure` runs at once with ReplyFailure::Network. Callers capture their receiver weakly.
void getJson(const std::string& url, JsonHandler onJson, FailureHandler onFailure = {});

}  // namespace apps
