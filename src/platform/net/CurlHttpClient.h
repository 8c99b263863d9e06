#pragma once

#include <chrono>
#include <list>

#include "engine/device/HttpClient.h"

namespace Platform {

/// The HTTP client on libcurl's multi interface. Its transfers move on whenever the main thread delivers or waits.
class CurlHttpClient : public Engine::HttpClient {
 public:
  /// A transfer fails when it has made no progress for as long as `patience`.
  explicit CurlHttpClient(std::chrono::milliseconds patience = std::chrono::seconds(30));
  ~CurlHttpClient() override;

  void Post(const std::string& url, const Engine::Form& form, Handler handler) override;
  void Get(const std::string& url, Handler handler) override;
  void Deliver() override;

  /// Blocks until every transfer has ended. The replies wait for `Deliver`.
  void Settle();

 private:
  class Transfer;

  Transfer& Start(const std::string& url, Handler handler);
  /// False once no transfer is running.
  bool Advance();

  std::chrono::milliseconds patience_;
  void* multi_;
  std::list<Transfer> transfers_;
};

}  // namespace Platform
