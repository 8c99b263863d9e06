#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace Testing {

/// Ends the test program with a failure when the test is still running after `limit`, so that a wait that never ends
/// fails by itself and says where, rather than holding the program until the test runner's own limit.
class Deadline {
 public:
  explicit Deadline(std::chrono::seconds limit)
      : test_(testing::UnitTest::GetInstance()->current_test_info()->name()),
        watch_([this, limit](const std::stop_token& stop) {
          std::mutex mutex;
          std::unique_lock lock(mutex);
          std::condition_variable_any().wait_for(lock, stop, limit, [] { return false; });
          if (stop.stop_requested()) return;
          std::fprintf(stderr, "%s is still running after %lld s\n", test_.c_str(),
                       static_cast<long long>(limit.count()));
          std::_Exit(EXIT_FAILURE);
        }) {}

 private:
  std::string test_;
  std::jthread watch_;
};

}  // namespace Testing
