#include "server/base/Origin.h"

#include <algorithm>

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

}  // namespace Server
