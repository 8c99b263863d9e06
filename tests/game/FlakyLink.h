#pragma once

#include <string>

#include "engine/base/Random.h"
#include "engine/device/HttpClient.h"

namespace Testing {

/// Takes the place of a game's HTTP client for the rest of that game, and now and then loses a request, loses its reply
/// or garbles it.
class FlakyLink : public Engine::HttpClient, public Engine::Object {
 public:
  FlakyLink(Engine::HttpClient& real, Engine::Random& random) : real_(real), random_(random) {}

  void Post(const std::string& url, const Engine::Form& form, Handler handler) override;
  void Get(const std::string& url, Handler handler) override { real_.Get(url, std::move(handler)); }
  void Deliver() override { real_.Deliver(); }

  int faultsInAHundred_ = 0;

 private:
  Engine::HttpReply Spoil(Engine::HttpReply reply);
  void ReplaceANumber(std::string& body);

  Engine::HttpClient& real_;
  Engine::Random& random_;
};

}  // namespace Testing
