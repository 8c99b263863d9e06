/*
 * Runs web requests on one libcurl multi handle with no thread of its own: transfers move only
 * while Deliver or Settle calls Advance. Start lists a Transfer, which registers its easy handle;
 * Advance drives the sockets, notes which transfers ended and fails those out of patience. An
 * ended transfer stays listed with its reply until Deliver takes it out and calls its handler, so
 * handlers run only inside Deliver, even for an address refused at the start.
 */
#include "platform/net/CurlHttpClient.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>
#include <sys/socket.h>

namespace Platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kFirstErrorStatus = 300;  // redirects have been followed by then
constexpr int kPollMilliseconds = 20;
/// Nothing drives a transfer while the game is in the background, and that is not the server's fault.
constexpr std::chrono::seconds kLongestCountedWait{1};

std::string HostOf(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* host = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
  const std::unique_ptr<char, decltype(&curl_free)> owner(host, curl_free);
  return host;
}

bool IsLoopback(const std::string& host) {
  const bool numeric = host.find_first_not_of("0123456789.") == std::string::npos;
  return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

// Lingering for zero seconds makes closing the socket send a reset and drop unsent data.
int SetResetAtClose(void*, curl_socket_t socket, curlsocktype) {
  const linger abrupt{.l_onoff = 1, .l_linger = 0};
  setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
  return CURL_SOCKOPT_OK;
}

CURLM* OpenLibrary() {
  CURLM* multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
  if (multi == nullptr) throw std::runtime_error("cannot start the HTTP client");
  return multi;
}

}  // namespace

/// One request, from its start until its reply is delivered.
class CurlHttpClient::Transfer {
 public:
  // libcurl keeps pointers to this object and its error buffer, so a Transfer must stay at one
  // address; the list grants that, even when Deliver splices it. A failure here only marks the
  // transfer as over.
  Transfer(CURLM* multi, const std::string& url, Handler handler, Clock::time_point now, bool resetsAtClose)
      : multi_(multi), handler_(std::move(handler)), lastLook_(now) {
    if (!Engine::IsWebAddress(url)) {
      Fail("not an http or https address");
      return;
    }
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_ERRORBUFFER, errorText_.data());
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_PRIVATE, this);
    // A proxy cannot reach this machine's own server, and must not see its tokens.
    if (IsLoopback(HostOf(url))) Set(CURLOPT_PROXY, "");
    if (resetsAtClose) Set(CURLOPT_SOCKOPTFUNCTION, &SetResetAtClose);
    if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) Fail("cannot start the transfer");
  }
  // The easy handle must leave the multi handle before it is freed. After Fail it has left
  // already, and removing it again does nothing.
  ~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  static Transfer& Of(CURL* easy) {
    void* transfer = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    return *static_cast<Transfer*>(transfer);
  }

  // libcurl copies the body, as the encoded form is gone after the call. Setting it after Start is
  // early enough, because nothing is sent before Advance.
  void SetBody(const std::string& body) { Set(CURLOPT_COPYPOSTFIELDS, body.c_str()); }
  bool IsOver() const { return over_; }
  void Deliver() const { handler_(reply_); }

  void End(CURLcode result) {
    over_ = true;
    const long status = Get<long>(CURLINFO_RESPONSE_CODE);
    // Checked first, because the abort by Receive arrives as a mere write error that would hide
    // the cause.
    if (tooLong_) {
      Fail(fmt::format("the reply is longer than {} bytes", kSizeLimit));
    } else if (result != CURLE_OK) {
      Fail(errorText_[0] != '\0' ? errorText_.data() : curl_easy_strerror(result));
    } else if (status >= kFirstErrorStatus) {
      Fail(fmt::format("HTTP status {}", status));
    }
  }

  // One look charges at most a second: after 300 s in the background, both `stalled_` and `taken_`
  // grow by 1 s. A changed byte count resets `stalled_` alone, so a dripping reply still runs into
  // `patience.whole`.
  void GiveUpIfOverdue(const HttpPatience& patience, Clock::time_point now) {
    const auto moved = Get<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T) + Get<curl_off_t>(CURLINFO_SIZE_UPLOAD_T);
    const auto waited = std::min<Clock::duration>(now - std::exchange(lastLook_, now), kLongestCountedWait);
    stalled_ = std::exchange(moved_, moved) == moved ? stalled_ + waited : Clock::duration::zero();
    taken_ += waited;
    if (stalled_ > patience.silence) {
      Fail("the server does not answer");
    } else if (taken_ > patience.whole) {
      Fail("the server does not finish its answer in time");
    }
  }

 private:
  // Taking fewer bytes than offered makes libcurl abort the transfer. A body of exactly kSizeLimit
  // bytes still fits.
  static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    self.tooLong_ = self.reply_.body.size() + count > kSizeLimit;
    if (self.tooLong_) return 0;
    self.reply_.body.append(bytes, count);
    return count;
  }

  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(easy_, option, value);
  }
  template <class T>
  T Get(CURLINFO info) const {
    T value{};
    curl_easy_getinfo(easy_, info, &value);
    return value;
  }

  // Replaces the whole reply, so that no handler gets part of a body along with an error.
  void Fail(std::string error) {
    curl_multi_remove_handle(multi_, easy_);
    reply_ = {.error = std::move(error)};
    over_ = true;
  }

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  Handler handler_;
  Engine::HttpReply reply_;
  std::array<char, CURL_ERROR_SIZE> errorText_{};
  // No byte count equals -1, so the first look counts as progress and `stalled_` starts from zero.
  curl_off_t moved_ = -1;
  Clock::time_point lastLook_;
  Clock::duration stalled_{};
  Clock::duration taken_{};  ///< since the start, counted as `stalled_` is
  bool tooLong_ = false;
  bool over_ = false;
};

CurlHttpClient::CurlHttpClient(HttpPatience patience, std::function<Clock::time_point()> now)
    : patience_(patience), now_(std::move(now)), multi_(OpenLibrary()) {}

// The transfers go first, because their destructors still use the multi handle. Handlers still
// waiting are dropped uncalled.
CurlHttpClient::~CurlHttpClient() {
  transfers_.clear();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void CurlHttpClient::Post(const std::string& url, const Engine::Form& form, Handler handler) {
  Start(url, std::move(handler)).SetBody(form.Encode());
}

void CurlHttpClient::Get(const std::string& url, Handler handler) { Start(url, std::move(handler)); }

CurlHttpClient::Transfer& CurlHttpClient::Start(const std::string& url, Handler handler) {
  return transfers_.emplace_back(multi_, url, std::move(handler), now_(), resetsAtClose_);
}

void CurlHttpClient::Deliver() {
  Advance();
  // Taken out first, because a handler may start the next transfer.
  std::list<Transfer> over;
  for (auto next = transfers_.begin(); next != transfers_.end();) {
    const auto transfer = next++;
    if (transfer->IsOver()) over.splice(over.end(), transfers_, transfer);
  }
  for (const Transfer& transfer : over) transfer.Deliver();
}

void CurlHttpClient::Settle() {
  while (Advance()) curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
}

bool CurlHttpClient::Advance() {
  if (transfers_.empty()) return false;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    // The result is read before End runs, since removing the handle there invalidates the message.
    if (message->msg == CURLMSG_DONE) Transfer::Of(message->easy_handle).End(message->data.result);
  }
  const Clock::time_point now = now_();
  for (Transfer& transfer : transfers_) {
    if (!transfer.IsOver()) transfer.GiveUpIfOverdue(patience_, now);
  }
  // Ended transfers stay listed until Deliver, so a list that is not empty does not mean that one
  // is still running.
  return !std::all_of(transfers_.begin(), transfers_.end(), std::mem_fn(&Transfer::IsOver));
}

}  // namespace Platform
