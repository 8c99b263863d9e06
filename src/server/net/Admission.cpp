#include "server/net/Admission.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include <asio/ip/address.hpp>

namespace Server {
namespace {

/// The bytes of an IPv6 address that name its network: a machine commonly has a whole one to itself.
constexpr size_t kNetworkBytes = 8;

}  // namespace

std::string OriginOf(const asio::ip::address& address) {
  if (!address.is_v6()) return address.to_string();
  const asio::ip::address_v6 v6 = address.to_v6();
  if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
  asio::ip::address_v6::bytes_type network = v6.to_bytes();
  std::fill(network.begin() + kNetworkBytes, network.end(), 0);
  return asio::ip::address_v6(network).to_string() + "/64";
}

Admission::Admission(const Caps& caps, SteadyTime clock) : caps_(caps), clock_(std::move(clock)) {
  // Nothing would fit, not even a newcomer that an origin's own links make way for.
  if (caps.links < 1 || caps.linksPerOrigin < 1)
    throw std::invalid_argument("a server must hold one link at least, and take one from each address");
}

Admission::Verdict Admission::Consider(const std::string& origin, const Judge& judge,
                                       std::optional<Standing> newcomer) {
  const auto own = linksOf_.find(origin);
  const size_t held = own == linksOf_.end() ? 0 : own->second.size();
  if (held >= caps_.linksPerOrigin) {
    const std::optional<LinkId> makingWay = Readiest({&own->second}, judge);
    return {.admitted = makingWay.has_value(), .makingWay = makingWay};
  }
  if (Links() < caps_.links) return {.admitted = true};

  // The other origins by how many they hold, the most first, down to as many as the newcomer's.
  std::map<size_t, Origins, std::greater<>> others;
  for (const auto& [each, links] : linksOf_) {
    if (links.size() >= held && each != origin) others[links.size()].push_back(&links);
  }
  const std::chrono::steady_clock::time_point now = clock_();
  for (const auto& [count, origins] : others) {
    // Taking from one that holds two more than the newcomer's leaves the shares more even.
    if (count >= held + 2) {
      if (const std::optional<LinkId> makingWay = Readiest(origins, judge))
        return {.admitted = true, .makingWay = makingWay};
      continue;
    }
    if (const std::optional<Swap> swap = SwapFor(origins, judge, MaySwap(origin, now), newcomer)) {
      if (swap->inUse) Swapped(origin, now);
      return {.admitted = true, .makingWay = swap->link};
    }
  }
  // A crowd from a few origins makes way among itself.
  const std::optional<LinkId> makingWay = own == linksOf_.end() ? std::nullopt : Readiest({&own->second}, judge);
  return {.admitted = makingWay.has_value(), .makingWay = makingWay};
}

std::optional<Admission::LinkId> Admission::Readiest(const Origins& origins, const Judge& judge) {
  std::optional<LinkId> readiest;
  std::optional<Standing> best;
  for (const std::set<LinkId>* links : origins) {
    for (const LinkId link : *links) {
      const std::optional<Standing> standing = judge(link);
      if (!standing) continue;
      if (!best || *standing < *best || (*standing == *best && link < *readiest)) {
        readiest = link;
        best = standing;
      }
      // The rest of these links are younger.
      if (*standing == kReadiest) break;
    }
  }
  return readiest;
}

std::optional<Admission::Swap> Admission::SwapFor(const Origins& origins, const Judge& judge, bool mayTakeInUse,
                                                  const std::optional<Standing>& newcomer) {
  // Oldest first, so that the search ends at the first link that nobody uses: judging a link may cost the server a
  // look at its connection, and a newcomer must not cost it one for every place.
  std::vector<LinkId> links;
  for (const std::set<LinkId>* each : origins) links.insert(links.end(), each->begin(), each->end());
  std::ranges::sort(links);
  std::optional<LinkId> below;
  std::optional<LinkId> newest;
  for (const LinkId link : links) {
    const std::optional<Standing> standing = judge(link);
    if (!standing) continue;
    if (*standing == kReadiest) return Swap{.link = link};
    if (newcomer && standing->rank < newcomer->rank) {
      below = below.value_or(link);
    } else if (!newcomer || standing->rank == newcomer->rank) {
      newest = link;
    }
  }
  if (below) return Swap{.link = *below};
  if (newest && mayTakeInUse) return Swap{.link = *newest, .inUse = true};
  return std::nullopt;
}

bool Admission::MaySwap(const std::string& origin, std::chrono::steady_clock::time_point now) const {
  const auto found = swapped_.find(origin);
  return found == swapped_.end() || now >= found->second + kSwapGap;
}

void Admission::Swapped(const std::string& origin, std::chrono::steady_clock::time_point now) {
  // An origin that may swap again is forgotten, the oldest first, so that a crowd of many costs no search of them all.
  while (!swaps_.empty() && now >= swaps_.front().first + kSwapGap) {
    const auto found = swapped_.find(swaps_.front().second);
    if (found != swapped_.end() && found->second == swaps_.front().first) swapped_.erase(found);
    swaps_.pop_front();
  }
  swapped_[origin] = now;
  swaps_.emplace_back(now, origin);
}

void Admission::Add(LinkId link, const std::string& origin) {
  originOf_.emplace(link, origin);
  linksOf_[origin].insert(link);
}

void Admission::Remove(LinkId link) {
  const auto found = originOf_.find(link);
  if (found == originOf_.end()) return;
  const auto links = linksOf_.find(found->second);
  links->second.erase(link);
  if (links->second.empty()) linksOf_.erase(links);
  originOf_.erase(found);
}

size_t Admission::LinksOf(const std::string& origin) const {
  const auto found = linksOf_.find(origin);
  return found == linksOf_.end() ? 0 : found->second.size();
}

}  // namespace Server
