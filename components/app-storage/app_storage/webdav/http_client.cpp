/*
 * Sends requests through libcurl, one easy handle per URL, while all copies of a client share one
 * pool. http_client sets up the library and the pool; execute then loops over perform, which makes
 * a single exchange and collects the reply through callbacks. perform never follows a redirect
 * itself: it reports the target, and execute asks the redirect policy before going on. The pool is
 * used from several threads, so libcurl locks it through the callbacks in Shared.
 */
#include "app_storage/webdav/http_client.hpp"

#include <curl/curl.h>

#include <array>
#include <mutex>

#include "app_storage/connector/url.hpp"
#include "app_storage/webdav/redirect_policy.hpp"
#include "base/try.hpp"

namespace app_common::webdav {

using connector::ConnectorErrorKind;

namespace {

// The library's process-wide set-up, done once and kept for the process's life.
CURLcode global_init() {
  // A static local is initialised once even when several threads arrive together. The result is
  // kept as well, so a failed set-up is reported to later callers and not tried again.
  static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
  return code;
}

struct EasyDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using List = std::unique_ptr<curl_slist, ListDeleter>;

bool is_redirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool has_header(const Headers& headers, std::string_view name) {
  for (const auto& h : headers)
    if (equal_ignoring_case(h.name, name)) return true;
  return false;
}

// One exchange's reply as the callbacks collect it.
struct Reply {
  Headers headers;
  std::string body;
  std::size_t limit = 0;
  bool over_limit = false;
};

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto& reply = *static_cast<Reply*>(user);
  const std::size_t n = size * count;
  // The body never grows past the limit, so this subtraction cannot wrap, while adding n to the
  // size could. With a limit of 10 and 8 bytes held, a chunk of 2 is taken and a chunk of 3 is
  // refused whole.
  if (n > reply.limit - reply.body.size()) {
    // Lets perform tell this abort from other write errors, since libcurl reports only that the
    // callback failed.
    reply.over_limit = true;
    return 0;  // aborts the transfer
  }
  reply.body.append(data, n);
  return n;
}

std::string_view trim_blanks(std::string_view v) {
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  // libcurl hands over header lines with their line ending, so CR and LF are cut at this end too.
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r' || v.back() == '\n'))
    v.remove_suffix(1);
  return v;
}

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto& reply = *static_cast<Reply*>(user);
  const std::size_t n = size * count;
  const std::string_view line(data, n);
  // A status line starts the headers of a new response (an interim 100, say): only the last counts.
  if (line.starts_with("HTTP/")) {
    reply.headers.clear();
    return n;
  }
  const std::size_t colon = line.find(':');
  // Lines without a name before a colon are passed over, among them the blank line that ends the
  // headers. They still return n, because any other count would abort the transfer.
  if (colon != std::string_view::npos && colon > 0)
    reply.headers.push_back({std::string(line.substr(0, colon)), std::string(trim_blanks(line.substr(colon + 1)))});
  return n;
}

// A response and, when it is a redirect with a target, that target as an absolute URL.
struct Exchange {
  HttpResponse response;
  std::string redirect_to;
};

TransportError transport_error(std::string_view url, std::string first, std::string_view detail = {}) {
  TransportError e;
  e.chain.push_back("request to " + connector::mask_credentials(url) + " failed");
  e.chain.push_back(std::move(first));
  // Skips a detail that repeats the text before it, so the joined message does not say the same
  // thing twice.
  if (!detail.empty() && detail != e.chain.back()) e.chain.emplace_back(detail);
  return e;
}

}  // namespace

// The state behind all copies of a client. libcurl keeps a raw pointer to this object for its lock
// callbacks, so it must stay at one address; it is created in place by make_shared and not moved.
struct HttpClient::Shared {
  HttpOptions options;
  CURLSH* share = nullptr;
  // One mutex per kind of shared data, indexed by curl_lock_data. They are mutable because the
  // callbacks see the object as const.
  mutable std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;

  ~Shared() {
    // Runs before the members are destroyed, so the mutexes still exist if the clean-up calls the
    // lock callbacks.
    if (share) curl_share_cleanup(share);
  }

  // The access kind is ignored: a request for shared access takes the mutex exclusively too.
  static void lock(CURL*, curl_lock_data data, curl_lock_access, void* user) {
    static_cast<const Shared*>(user)->locks[static_cast<std::size_t>(data)].lock();
  }
  static void unlock(CURL*, curl_lock_data data, void* user) {
    static_cast<const Shared*>(user)->locks[static_cast<std::size_t>(data)].unlock();
  }

  // One request to one URL, without following anything.
  std::expected<Exchange, TransportError> perform(const HttpRequest& request, const std::string& url) const;
};

std::expected<Exchange, TransportError> HttpClient::Shared::perform(const HttpRequest& request,
                                                                    const std::string& url) const {
  Easy easy(curl_easy_init());
  if (!easy) return std::unexpected(transport_error(url, "cannot start a request"));
  CURL* c = easy.get();
  std::array<char, CURL_ERROR_SIZE> detail{};
  Reply reply;
  reply.limit = request.reply_limit.value_or(options.reply_limit);

  List list;
  auto append = [&](const std::string& line) {
    curl_slist* next = curl_slist_append(list.get(), line.c_str());
    // On failure the append gives null and leaves the old list intact, still owned by `list`. On
    // success the old pointer is released first, because the head usually stays the same and reset
    // would free the list just extended.
    if (next) {
      (void)list.release();
      list.reset(next);
    }
    return next != nullptr;
  };
  bool listed = true;
  // libcurl reads "Name:" with nothing after it as an order to drop that header. "Name;" is its
  // form for sending a header with an empty value.
  for (const auto& h : request.headers) listed = listed && append(h.name + (h.value.empty() ? ";" : ": " + h.value));
  // Without this line libcurl would label the body as form data, its default for POSTFIELDS.
  if (request.body && !has_header(request.headers, "Content-Type")) listed = listed && append("Content-Type:");
  if (!listed) return std::unexpected(transport_error(url, "out of memory"));

  curl_easy_setopt(c, CURLOPT_SHARE, share);
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals for its time-outs, which would be unsound with several
  // threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // The temporary string is enough, since libcurl copies string options. CURLOPT_POSTFIELDS below
  // is the exception.
  curl_easy_setopt(c, CURLOPT_USERAGENT, std::string(kUserAgent).c_str());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connect_limit.count()));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(options.total_limit.count()));
  // Redirects must come back to execute, which checks each target before any header is sent there.
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.ca_file.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, options.ca_file.c_str());
  if (options.proxy == Proxy::None) curl_easy_setopt(c, CURLOPT_PROXY, "");
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail.data());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &reply);

  const std::string method = is_token(request.method) ? request.method : "GET";
  if (method == "HEAD") {
    // Tells libcurl to expect no body. With only the method word changed to HEAD, it would wait
    // for bytes that never come.
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  } else if (method == "GET" && !request.body) {
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  } else {
    // Replaces only the method word. A request with a body is still sent the way libcurl sends a
    // POST, whatever the word says.
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.c_str());
  }
  if (request.body) {
    // The explicit size lets a body hold NUL bytes. The data is not copied, so the request must
    // stay unchanged until the transfer ends.
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body->data());
  }

  const CURLcode code = curl_easy_perform(c);
  // Tested before the result code, because the abort in on_body also makes the transfer fail and
  // would hide the real reason.
  if (reply.over_limit)
    return std::unexpected(transport_error(url, "reply larger than " + std::to_string(reply.limit) + " bytes"));
  if (code != CURLE_OK) return std::unexpected(transport_error(url, curl_easy_strerror(code), detail.data()));

  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  Exchange out;
  out.response.status = static_cast<std::uint16_t>(status);
  out.response.url = url;
  out.response.headers = std::move(reply.headers);
  out.response.body = std::move(reply.body);
  if (is_redirect(status)) {
    char* target = nullptr;
    // libcurl resolves a relative Location against the URL just requested. The string belongs to
    // the easy handle, so it is copied before the handle goes; it stays null when there is no
    // target.
    curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &target);
    if (target) out.redirect_to = target;
  }
  return out;
}

std::expected<HttpResponse, TransportError> HttpClient::execute(const HttpRequest& request) const {
  std::vector<std::string> visited{request.url};
  while (true) {
    // Each hop is a transfer with its own time limits. With the default total of 120 s, four
    // followed redirects allow up to five transfers, or 600 s in all.
    Exchange exchange = TRY(shared_->perform(request, visited.back()));
    if (exchange.redirect_to.empty() || !follow_redirect(visited, exchange.redirect_to))
      return std::move(exchange.response);
    visited.push_back(std::move(exchange.redirect_to));
  }
}

const HttpOptions& HttpClient::options() const { return shared_->options; }

std::expected<HttpClient, connector::ConnectorError> http_client(HttpOptions options) {
  if (CURLcode code = global_init(); code != CURLE_OK)
    return std::unexpected(connector::connector_error(ConnectorErrorKind::Network, curl_easy_strerror(code)));
  // From here on an early return also frees the share handle, through the destructor of Shared.
  auto shared = std::make_shared<HttpClient::Shared>();
  shared->options = std::move(options);
  shared->share = curl_share_init();
  if (!shared->share)
    return std::unexpected(connector::connector_error(ConnectorErrorKind::Network, "cannot set up the HTTP client"));
  curl_share_setopt(shared->share, CURLSHOPT_LOCKFUNC, &HttpClient::Shared::lock);
  curl_share_setopt(shared->share, CURLSHOPT_UNLOCKFUNC, &HttpClient::Shared::unlock);
  curl_share_setopt(shared->share, CURLSHOPT_USERDATA, shared.get());
  // These are the kinds of data the pool holds. A libcurl that cannot share one of them makes the
  // set-up fail here, before any request.
  for (curl_lock_data data : {CURL_LOCK_DATA_CONNECT, CURL_LOCK_DATA_DNS, CURL_LOCK_DATA_SSL_SESSION}) {
    if (CURLSHcode code = curl_share_setopt(shared->share, CURLSHOPT_SHARE, data); code != CURLSHE_OK)
      return std::unexpected(connector::connector_error(ConnectorErrorKind::Network, curl_share_strerror(code)));
  }
  return HttpClient(std::move(shared));
}

}  // namespace app_common::webdav
