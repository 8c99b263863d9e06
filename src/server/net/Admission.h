#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "server/base/SteadyTime.h"
#include "server/net/Caps.h"

namespace asio::ip {
class address;
}  // namespace asio::ip

namespace Server {

/// Whom a client's share of a server's places is counted against: its address, an IPv4 address mapped into IPv6 as
/// itself, or an IPv6 address's /64 network, which one client has to itself.
std::string OriginOf(const asio::ip::address& address);

/// Shares a server's places among the origins of its clients: it counts the links of each, holds the caps, and
/// chooses which held link makes way for a newcomer at one of them. The server says how readily each link makes way.
/// How an origin is spelled never counts, so that no address is asked first.
class Admission {
 public:
  using LinkId = uint64_t;

  using Caps = Server::Caps;

  /// How readily a link makes way: the lowest goes first, and among equals the oldest.
  struct Standing {
    int rank = 0;
    int64_t since = 0;
    friend auto operator<=>(const Standing&, const Standing&) = default;
  };
  /// Nothing makes way sooner: the search ends at such a link.
  static constexpr Standing kReadiest{0, std::numeric_limits<int64_t>::min()};
  /// Empty for a link that must not make way now. It is asked only about the links of the origins that may give one.
  using Judge = std::function<std::optional<Standing>(LinkId)>;

  struct Verdict {
    bool admitted = false;
    /// The link that has to go first.
    std::optional<LinkId> makingWay;
  };

  /// How often an origin may take a place in use from another that holds no more than its own will: such a swap
  /// leaves the shares as they were, and a crowd that came back at once whenever it was cut would go on cutting.
  static constexpr std::chrono::minutes kSwapGap{1};

  /// Throws when a cap of links is below one.
  explicit Admission(const Caps& caps, SteadyTime clock = std::chrono::steady_clock::now);

  /// At its origin's cap a newcomer takes the place of one of that origin's links. At the server's cap it takes it
  /// from the origins that hold the most, the readiest link of them all, never from one that holds fewer than the
  /// newcomer's: a crowd from a few origins cannot push out the links of a client that holds a few. Where the shares
  /// are even, a newcomer takes a place that nobody uses at any time, and one in use only once a `kSwapGap`: the
  /// newest, so that those who have held their places longest keep them. A newcomer that says how it would stand
  /// takes at any time the oldest place whose link stands below it, and within a `kSwapGap` only places of links that
  /// stand as it would, never above: a link that has more to show makes no room for one that has less.
  Verdict Consider(const std::string& origin, const Judge& judge, std::optional<Standing> newcomer = std::nullopt);
  /// Ids grow with each link.
  void Add(LinkId link, const std::string& origin);
  void Remove(LinkId link);

  size_t Links() const { return originOf_.size(); }
  size_t LinksOf(const std::string& origin) const;
  /// The origins that hold a link: one whose last link has gone is forgotten, however many have come and gone.
  size_t OriginCount() const { return linksOf_.size(); }

 private:
  using Origins = std::vector<const std::set<LinkId>*>;

  /// The readiest of the links of those origins, oldest first.
  static std::optional<LinkId> Readiest(const Origins& origins, const Judge& judge);
  struct Swap {
    LinkId link = 0;
    bool inUse = false;
  };
  /// The oldest link of those origins that nobody uses, or else the oldest that stands below the newcomer, or else, if
  /// `mayTakeInUse`, the newest that may make way and stands no higher than the newcomer.
  static std::optional<Swap> SwapFor(const Origins& origins, const Judge& judge, bool mayTakeInUse,
                                     const std::optional<Standing>& newcomer);
  bool MaySwap(const std::string& origin, std::chrono::steady_clock::time_point now) const;
  void Swapped(const std::string& origin, std::chrono::steady_clock::time_point now);

  Caps caps_;
  SteadyTime clock_;
  /// When each origin last took a place in use in a swap, within the last `kSwapGap`.
  std::map<std::string, std::chrono::steady_clock::time_point> swapped_;
  /// The same swaps in the order they were made.
  std::deque<std::pair<std::chrono::steady_clock::time_point, std::string>> swaps_;
  std::map<LinkId, std::string> originOf_;
  std::map<std::string, std::set<LinkId>> linksOf_;
};

}  // namespace Server
