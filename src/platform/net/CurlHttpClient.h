#pragma once

#include <chrono>
#include <functional>
#include <list>

#include "engine/device/HttpClient.h"

namespace Platform {

/// The HTTP client on libcurl's multi interface. Its transfers move on whenever the main thread delivers or waits.
class CurlHttpClient : public Engine::HttpClient {
 public:
  using Clock = std::chrono::steady_clock;

  /// A transfer fails when it has made no progress for as long as `patience`, by the time that `now` tells.
  explicit CurlHttpClient(std::chrono::milliseconds patience = std::chrono::seconds(30),
                          std::function<Clock::time_point()> now = &Clock::now);
  ~CurlHttpClient() override;

  void Post(const std::string& url, const Engine::Form& form, Handler handler) override;
  void Get(const std::string& url, Handler handler) override;
  void Deliver() override;

  /// Blocks until every transfer has ended. The replies wait for `Deliver`.
  void Settle();
  /// Takes the time by which stalls are measured from `now` from here on.
  void UseClock(std::function<Clock::time_point()> now) { now_ = std::move(now); }

 private:
  class Transfer;

  Transfer& Start(const std::string& url, Handler handler);
  /// False once no transfer is running.
  bool Advance();

  std::chrono::milliseconds patience_;
  std::function<Clock::time_point()> now_;
  void* multi_;
  std::list<Transfer> transfers_;
};

}  // namespace Platform
