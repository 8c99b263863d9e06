#include "server/net/Admission.h"

#include <algorithm>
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

Admission::Admission(const Caps& caps) : caps_(caps) {
  // Nothing would fit, not even a newcomer that an origin's own links make way for.
  if (caps.links < 1 || caps.linksPerOrigin < 1)
    throw std::invalid_argument("a server must hold one link at least, and take one from each address");
}

Admission::Verdict Admission::Consider(const std::string& origin, const Judge& judge) const {
  const auto own = linksOf_.find(origin);
  const size_t held = own == linksOf_.end() ? 0 : own->second.size();
  if (held >= caps_.linksPerOrigin) {
    const std::optional<LinkId> makingWay = Readiest(own->second, judge);
    return {.admitted = makingWay.has_value(), .makingWay = makingWay};
  }
  if (Links() < caps_.links) return {.admitted = true};

  // The origins that hold the most are asked first, and of those that hold as many the newcomer's own comes last.
  std::vector<const std::set<LinkId>*> givers;
  for (const auto& [each, links] : linksOf_) {
    if (links.size() >= held && each != origin) givers.push_back(&links);
  }
  if (own != linksOf_.end()) givers.push_back(&own->second);
  std::ranges::stable_sort(givers, [](const auto* one, const auto* other) { return one->size() > other->size(); });
  for (const std::set<LinkId>* links : givers) {
    if (const std::optional<LinkId> makingWay = Readiest(*links, judge))
      return {.admitted = true, .makingWay = makingWay};
  }
  return {};
}

std::optional<Admission::LinkId> Admission::Readiest(const std::set<LinkId>& links, const Judge& judge) {
  std::optional<LinkId> readiest;
  std::optional<Standing> best;
  for (const LinkId link : links) {
    const std::optional<Standing> standing = judge(link);
    if (!standing || (best && *best <= *standing)) continue;
    readiest = link;
    best = standing;
    if (*best == kReadiest) break;
  }
  return readiest;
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
