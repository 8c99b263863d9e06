#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// A crowd of clients on this machine that each hold links to a loopback port. A link says its piece as soon as it is
/// open, and again after each answer that ends in `answerEnd`; one that the server closes is opened again at once.
/// It keeps at it until the swarm is destroyed or `mostTime` has passed.
struct SwarmPlan {
  /// One client to each local address.
  std::vector<std::string> from;
  int linksEach = 1;
  std::string piece;
  /// Empty when each answer ends with the server's close.
  std::string answerEnd;
  /// Whether each link resets as soon as it has said its piece, and opens again, without waiting for an answer.
  bool vanish = false;
  /// When set, each link writes its piece over and over at this pace instead, whatever it is answered.
  size_t bytesASecond = 0;
  std::chrono::seconds mostTime{20};
};

/// Runs a `SwarmPlan` on a thread of its own.
class Swarm {
 public:
  Swarm(int port, SwarmPlan plan);
  ~Swarm();
  Swarm(const Swarm&) = delete;
  Swarm& operator=(const Swarm&) = delete;

  /// How many times a link has been opened so far.
  int Opened() const { return opened_; }
  /// How many answers the swarm has had.
  int Answered() const { return answered_; }
  /// Once every link has been opened, and as many again.
  bool IsInFullSwing() const;

 private:
  class Link;

  const int port_;
  SwarmPlan plan_;
  std::atomic<int> opened_ = 0;
  std::atomic<int> answered_ = 0;
  struct Loop;
  std::unique_ptr<Loop> loop_;
  std::jthread thread_;
};

/// All the places that the swarm's links and their far ends take up, and some to spare.
size_t FilesFor(const SwarmPlan& plan);

/// One address of the loopback network for each of `count` clients: 127.`first`.x.y, with neither x nor y zero.
std::vector<std::string> LoopbackAddresses(int count, int first);

}  // namespace Testing
