#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// What a hostile client on this machine throws at an HTTP port at once. Every attacker keeps at it, opening a new
/// connection for each that the server closes, until the siege ends, `mostTime` has passed or a few hundred thousand
/// connections have been opened.
struct SiegePlan {
  /// Connections that send nothing, spread over these local addresses.
  int idleLinks = 0;
  std::vector<std::string> idleFrom = {"127.0.0.1"};
  /// Whether an idle connection that the server closes is opened again.
  bool reopen = true;
  /// Clients that send a request one byte at a time, each byte soon after the one before.
  int slowClients = 0;
  std::chrono::milliseconds slowInterval{1000};
  /// One client that sends header blocks of this many bytes, or tries to, one after the other.
  size_t headerBytes = 0;
  std::chrono::seconds mostTime{60};
};

/// Runs a `SiegePlan` against a loopback port while it lives, on threads of its own.
class Siege {
 public:
  Siege(int port, const SiegePlan& plan);
  ~Siege();
  Siege(const Siege&) = delete;
  Siege& operator=(const Siege&) = delete;

  /// Once every idle connection has been opened.
  void WaitUntilIdleLinksAreOpen() const;
  /// How many of the idle connections the server held open at the last look, a tenth of a second ago at most.
  int OpenIdleLinks() const;
  /// How many times it has looked at the idle connections so far.
  int Looks() const { return looks_; }
  /// How many of the idle connections the server has closed so far.
  int ClosedIdleLinks() const { return closedIdle_; }
  /// How many times the server has closed a slow client so far.
  int ClosedSlowLinks() const { return closedSlow_; }
  /// The time from a slow client's connection to the server's close, the longest of them so far.
  std::chrono::milliseconds LongestSlowLink() const { return std::chrono::milliseconds(longestSlowLink_.load()); }
  /// How much of the header block one connection had sent when the server answered or closed it, at the most.
  size_t MostHeaderBytesSent() const { return mostHeaderBytes_; }
  /// The HTTP status of the server's last answer to the header block, or 0 if it closed without one.
  int HeaderStatus() const;
  /// Once the server has answered or closed the first header block.
  bool HeaderBlockIsDone() const { return headerDone_; }

 private:
  void KeepIdle(const SiegePlan& plan);
  void SendSlowly(const SiegePlan& plan);
  void GrowHeaders(const SiegePlan& plan);
  bool Going() const;
  int Open(const std::string& from);

  const int port_;
  const std::chrono::steady_clock::time_point end_;
  std::atomic<bool> stop_ = false;
  std::atomic<int> opened_ = 0;
  std::atomic<int> idleOpen_ = 0;
  std::atomic<int> looks_ = 0;
  std::atomic<int> closedIdle_ = 0;
  std::atomic<int> closedSlow_ = 0;
  std::atomic<bool> idleReady_ = false;
  std::atomic<long> longestSlowLink_ = 0;
  std::atomic<size_t> mostHeaderBytes_ = 0;
  std::atomic<bool> headerDone_ = false;
  std::atomic<int> headerStatus_ = 0;
  std::vector<std::jthread> attackers_;
};

/// Looks every few milliseconds until `holds`, for `within` at most, and answers whether it held.
bool Eventually(const std::function<bool()>& holds, std::chrono::milliseconds within);

/// Sends `request` on a connection of its own, from that loopback address, and answers all that comes back until the
/// server closes it, or says nothing for `patience`. With a `body`, the request is its head, and the body follows once
/// the server has said to go on. The connection ends with a reset.
std::string Exchange(int port, std::string_view request, std::string_view body = {},
                     const std::string& from = "127.0.0.1", std::chrono::seconds patience = std::chrono::seconds(5));

}  // namespace Testing
