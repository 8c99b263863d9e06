#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>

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

  /// Throws when a cap of links is below one.
  explicit Admission(const Caps& caps);

  /// At its origin's cap a newcomer takes the place of one of that origin's links. At the server's cap it takes it
  /// from the origin that holds the most, never from one that holds fewer than the newcomer's: a crowd from a few
  /// origins cannot push out the links of a client that holds a few.
  Verdict Consider(const std::string& origin, const Judge& judge) const;
  /// Ids grow with each link.
  void Add(LinkId link, const std::string& origin);
  void Remove(LinkId link);

  size_t Links() const { return originOf_.size(); }
  size_t LinksOf(const std::string& origin) const;

 private:
  /// The readiest of those links, oldest first.
  static std::optional<LinkId> Readiest(const std::set<LinkId>& links, const Judge& judge);

  Caps caps_;
  std::map<LinkId, std::string> originOf_;
  std::map<std::string, std::set<LinkId>> linksOf_;
};

}  // namespace Server
