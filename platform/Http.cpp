/*
 * Each request becomes a libcurl easy handle inside one shared multi handle, and advance() drives
 * them all from the calling thread. A request that cannot start is parked in failed_ with its
 * reply ready, so both kinds of outcome leave through advance(). There, ended transfers are first
 * turned into replies and taken out of active_, and only then do the callbacks run. Incoming bytes
 * pass through onData, which keeps the size cap and feeds either the reply body or the caller's
 * chunk receiver.
 */
#include "platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>

#include "runtime/Trace.h"

namespace platform {

const char* httpErrorName(HttpError e) {
  switch (e) {
    case HttpError::None:
      return "none";
    case HttpError::BadAddress:
      return "bad address";
    case HttpError::Dns:
      return "host not found";
    case HttpError::Refused:
      return "connection refused";
    case HttpError::Tls:
      return "TLS failure";
    case HttpError::Timeout:
      return "timed out";
    case HttpError::TooLarge:
      return "reply too large";
    case HttpError::Status:
      return "HTTP error status";
    case HttpError::Other:
      return "transfer failed";
  }
  return "?";
}

// State of one transfer. libcurl keeps raw pointers to this object and to errorText, so it must
// stay at one address while the handle is in use; the unique_ptr in active_ sees to that. The easy
// handle must leave the multi handle before this is destroyed.
struct HttpClient::Transfer {
  CURL* easy = nullptr;
  Callback callback;
  std::string body;
  std::size_t maxBytes = 0;
  std::size_t received = 0;
  std::function<bool(const char*, std::size_t)> onChunk;
  bool tooLarge = false;
  bool chunkRefused = false;
  char errorText[CURL_ERROR_SIZE] = {};
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }
};

// libcurl calls this for each piece of the body, and any return value other than n aborts the
// transfer. Pieces are passed on as they arrive, so a chunk receiver may already hold data of a
// reply that fails later.
std::size_t HttpClient::onData(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::size_t n = size * count;
  // Checked before the piece is stored, so the cap is never passed: with maxBytes 100 and 90
  // received, a piece of 10 fits and one of 11 ends the transfer.
  if (t->received + n > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // aborts the transfer with CURLE_WRITE_ERROR
  }
  t->received += n;
  if (t->onChunk) {
    if (!t->onChunk(data, n)) t->chunkRefused = true;
    return t->chunkRefused ? 0 : n;
  }
  t->body.append(data, n);
  return n;
}

namespace {
HttpError classify(CURLcode code, bool tooLarge) {
  switch (code) {
    case CURLE_OK:
      return HttpError::None;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return HttpError::BadAddress;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpError::Dns;
    case CURLE_COULDNT_CONNECT:
      return HttpError::Refused;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpError::Timeout;
    case CURLE_FILESIZE_EXCEEDED:
      return HttpError::TooLarge;
    // onData aborts for two reasons that libcurl reports with this same code; the flag tells an
    // oversize reply from a refused chunk.
    case CURLE_WRITE_ERROR:
      return tooLarge ? HttpError::TooLarge : HttpError::Other;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED:
      return HttpError::Tls;
    default:
      return HttpError::Other;
  }
}
}  // namespace

HttpClient::HttpClient(HttpOptions defaults) : defaults_(defaults) {
  static std::once_flag once;
  // Global set-up runs once per process, however many clients are made.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
}

// Requests still open are dropped without running their callbacks. The order matters to libcurl:
// handles leave the multi handle, then are freed with active_, and the multi handle goes last.
HttpClient::~HttpClient() {
  for (auto& [id, t] : active_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
  active_.clear();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient::RequestId HttpClient::get(const std::string& url, Callback callback, const HttpOptions& o) {
  RequestId id = nextId_++;
  // Parks the failure for the next advance(), so the caller has the id before its callback runs
  // and can still cancel. It moves the callback away, so it may be used once per request.
  auto refuse = [&](HttpError e, std::string why) {
    HttpReply r;
    r.error = e;
    r.message = std::move(why);
    failed_.push_back({id, {std::move(callback), std::move(r)}});
    return id;
  };
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
    return refuse(HttpError::BadAddress, "not an http or https address: " + url);
  auto t = std::make_unique<Transfer>();
  t->easy = curl_easy_init();
  if (!t->easy || !multi_) return refuse(HttpError::Other, "could not start a transfer");
  t->callback = std::move(callback);
  t->maxBytes = o.maxBytes;
  t->onChunk = o.onChunk;
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are held to the same two protocols, so a server cannot send the client on to another
  // kind of address.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps libcurl from using signals for its time-outs, which would disturb a process with several
  // threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, o.totalTimeoutMs);
  // This stops a reply early when the server announces a size over the cap; onData covers replies
  // whose size is not announced or grows when unpacked.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBytes));
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_USERAGENT, "FernvaleAtrium/1.0");
  curl_easy_setopt(e, CURLOPT_NOBODY, o.headOnly ? 1L : 0L);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onData);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
    // The callback had moved into the transfer; refuse takes it from the parameter, so it must be
    // moved back first.
    callback = std::move(t->callback);
    return refuse(HttpError::Other, "could not queue the transfer");
  }
  active_.emplace(id, std::move(t));
  return id;
}

// The id may be in either list; an id in neither is ignored.
void HttpClient::cancel(RequestId id) {
  std::erase_if(failed_, [&](auto& f) { return f.first == id; });
  auto it = active_.find(id);
  if (it == active_.end()) return;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
  active_.erase(it);
}

void HttpClient::advance(double) {
  std::vector<std::pair<Callback, HttpReply>> done;
  for (auto& f : failed_) done.push_back(std::move(f.second));
  failed_.clear();

  if (!active_.empty()) {
    auto* m = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(m, &running);
    // With a wait of 0 the loop condition fails at once, so the frame goes on after a single
    // perform. Otherwise the loop ends when no transfer is running or the time is up.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(replyWaitMs_);
    for (auto now = std::chrono::steady_clock::now(); running > 0 && now < until;
         now = std::chrono::steady_clock::now()) {
      const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
      // Less than a millisecond left rounds down to 0, which would make the loop spin without
      // sleeping, so at least 1 is asked for.
      curl_multi_poll(m, nullptr, 0, static_cast<int>(std::max<long long>(1, remaining)), nullptr);
      curl_multi_perform(m, &running);
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = active_.begin();
      while (it != active_.end() && it->second->easy != msg->easy_handle) ++it;
      if (it == active_.end()) continue;
      Transfer& t = *it->second;
      HttpReply r;
      CURLcode code = msg->data.result;
      long status = 0;
      curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
      r.status = static_cast<int>(status);
      r.error = classify(code, t.tooLarge);
      // For libcurl a 404 is a completed transfer, so HTTP errors are picked out here. Their body
      // is not handed on.
      if (r.error == HttpError::None && status >= 400) {
        r.error = HttpError::Status;
        r.message = "HTTP status " + std::to_string(status);
      } else if (r.error != HttpError::None) {
        // A refusal by the receiver comes first, since libcurl would only report a write error;
        // then its detailed text, then the general text for the code.
        r.message = t.chunkRefused   ? "the receiver refused the data"
                    : t.errorText[0] ? t.errorText
                                     : curl_easy_strerror(code);
      }
      if (r.ok()) r.body = std::move(t.body);
      // Removing the handle makes msg invalid, so its result was copied beforehand. The callback
      // is moved out before the erase destroys t.
      curl_multi_remove_handle(m, t.easy);
      done.push_back({std::move(t.callback), std::move(r)});
      active_.erase(it);
    }
  }
  // Callbacks run last: they may start or cancel requests.
  for (auto& [cb, reply] : done)
    if (cb) cb(reply);
}

}  // namespace platform
