// Feeds the request reader any bytes, whole and in pieces, and checks what it promises the front: it neither crashes
// nor reads past its input, ends a block only after an empty line and within the limit, and answers the same however
// the bytes are cut.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "server/http/RequestHead.h"

namespace {

using Server::HeadProgress;
using Server::HeadReading;

/// Small enough that the fuzzer reaches it.
constexpr size_t kMostBytes = 1024;
constexpr size_t kMostPieces = 8;

void Require(bool holds) {
  if (!holds) std::abort();
}

/// Where to cut the input, drawn from the input itself so that a finding repeats.
std::vector<size_t> CutsOf(std::string_view bytes) {
  uint64_t state = 1469598103934665603ULL;
  for (const char byte : bytes) state = (state ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
  std::vector<size_t> cuts;
  for (size_t i = 0; i < state % kMostPieces; ++i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    cuts.push_back(static_cast<size_t>(state >> 33) % (bytes.size() + 1));
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.push_back(bytes.size());
  return cuts;
}

HeadReading ReadInPieces(std::string_view bytes) {
  std::string received;
  HeadReading reading;
  size_t from = 0;
  for (const size_t cut : CutsOf(bytes)) {
    const size_t searched = received.size();
    received.append(bytes.substr(from, cut - from));
    from = cut;
    reading = Server::ReadHead(received, searched, kMostBytes);
    if (reading.progress != HeadProgress::Partial) break;
  }
  return reading;
}

bool EndsInAnEmptyLine(std::string_view block) { return block.ends_with("\n\n") || block.ends_with("\n\r\n"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const HeadReading whole = Server::ReadHead(bytes, 0, kMostBytes);
  Require(ReadInPieces(bytes) == whole);
  switch (whole.progress) {
    case HeadProgress::Whole: {
      Require(whole.end <= bytes.size() && whole.end <= kMostBytes && EndsInAnEmptyLine(bytes.substr(0, whole.end)));
      // What follows the block is no part of it.
      Require(Server::ReadHead(bytes.substr(0, whole.end), 0, kMostBytes) == whole);
      Require(!whole.head.method.empty());
      break;
    }
    case HeadProgress::Partial: Require(bytes.size() <= kMostBytes && whole.end == 0); break;
    case HeadProgress::Malformed:
    case HeadProgress::TooLarge: Require(whole.end == 0); break;
  }
  return 0;
}
