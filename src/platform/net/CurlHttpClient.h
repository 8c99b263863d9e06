#pragma once

#include <chrono>
#include <functional>
#include <list>

#include "engine/device/HttpClient.h"

namespace Platform {

/// How long a transfer may take before it fails, by the time that the HTTP client's clock tells.
struct HttpPatience {
  /// Without any progress.
  std::chrono::milliseconds silence = std::chrono::seconds(30);
  /// From its start, however its bytes come: a server that drips its reply renews no deadline, and the one who waits
  /// for it hears of the failure well within the minute.
  std::chrono::milliseconds whole = std::chrono::seconds(40);
};

/// The HTTP client on libcurl's multi interface. Its transfers move on whenever the main thread delivers or waits.
class CurlHttpClient : public Engine::HttpClient {
 public:
  using Clock = std::chrono::steady_clock;

  explicit CurlHttpClient(HttpPatience patience = {}, std::function<Clock::time_point()> now = &Clock::now);
  ~CurlHttpClient() override;

  void Post(const std::string& url, const Engine::Form& form, Handler handler) override;
  void Get(const std::string& url, Handler handler) override;
  void Deliver() override;

  /// Blocks until every transfer has ended. The replies wait for `Deliver`.
  void Settle();
  /// Takes the time by which the patience is measured from `now` from here on.
  void UseClock(std::function<Clock::time_point()> now) { now_ = std::move(now); }
  /// From here on its connections end with a reset, which leaves neither side's port waiting for a minute. Tests
  /// that start games by the hundred on one machine would otherwise tie up ports by the thousand.
  void ResetAtClose() { resetsAtClose_ = true; }

 private:
  class Transfer;

  Transfer& Start(const std::string& url, Handler handler);
  /// False once no transfer is running.
  bool Advance();

  HttpPatience patience_;
  std::function<Clock::time_point()> now_;
  bool resetsAtClose_ = false;
  void* multi_;
  std::list<Transfer> transfers_;
};

}  // namespace Platform
