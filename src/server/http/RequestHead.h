#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Server {

/// The request line and the headers that the front acts on.
struct RequestHead {
  std::string method;
  /// Decoded, and without the query. Empty for a target that names no resource ("*" or a bare authority).
  std::string path;
  size_t contentLength = 0;
  bool multipart = false;
  /// The body comes in a transfer coding, which the front does not take.
  bool coded = false;
  bool expectsContinue = false;

  bool operator==(const RequestHead&) const = default;
};

/// How far the header block of a request that comes in pieces has been read.
enum class HeadProgress {
  /// The block goes on.
  Partial,
  Whole,
  /// No request of HTTP/1, or one that could be read in more than one way.
  Malformed,
  TooLarge,
};

struct HeadReading {
  HeadProgress progress = HeadProgress::Partial;
  /// Once the block is whole, where its body starts.
  size_t end = 0;
  RequestHead head;

  bool operator==(const HeadReading&) const = default;
};

/// Reads the header block at the start of `bytes`, which may go on into the body. The first `searched` bytes were
/// looked at before, when the block was partial, so that a block which grows is searched once. A block of more than
/// `mostBytes` is too large, whether it has ended or not.
HeadReading ReadHead(std::string_view bytes, size_t searched, size_t mostBytes);

}  // namespace Server
