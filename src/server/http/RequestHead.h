#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Server {

/// The request line and the headers that the front acts on.
struct RequestHead {
  std::string method;
  /// Decoded, and without the query.
  std::string path;
  size_t contentLength = 0;
  bool multipart = false;
  /// The body comes in a transfer coding, which the front does not take.
  bool coded = false;
  bool expectsContinue = false;
};

/// Reads a whole header block, up to its empty line. Empty when it is not a request of HTTP/1.
std::optional<RequestHead> ReadRequestHead(std::string_view block);

/// The position after the empty line that ends the header block in `bytes`, or 0 while the block goes on. Only line
/// ends from `from` on are looked at, so that a block that grows is searched once.
size_t HeadEnd(std::string_view bytes, size_t from);

}  // namespace Server
