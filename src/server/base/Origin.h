#pragma once

#include <string>

namespace asio::ip {
class address;
}

namespace Server {

/// Whom a client's share of a server's places is counted against: its address, or an IPv6 address's /64 network,
/// which one client has to itself.
std::string OriginOf(const asio::ip::address& address);

}  // namespace Server
