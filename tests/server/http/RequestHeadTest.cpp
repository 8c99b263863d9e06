/*
 * Checks ReadHead against a table of raw header blocks, each paired with the progress, end
 * position and parsed head that it must give. Small builders write the request text, three
 * functions list the cases for blocks that are well formed, malformed, and unended or too long,
 * and Cases joins them. One test hands over each block in a single call. The other feeds the same
 * block through ReadInPieces, byte by byte and at seeded random cuts, and expects the same
 * reading. A new row in the table is therefore tried in both ways.
 */
#include <numeric>
#include <random>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "server/http/HttpLimits.h"
#include "server/http/RequestHead.h"

namespace Server {

/// For the failures of a table.
std::ostream& operator<<(std::ostream& out, const HeadReading& reading) {
  // The path is printed escaped, so control bytes in it stay visible, and the progress as the
  // number of its enumerator. The three flags appear only when set.
  const RequestHead& head = reading.head;
  return out << fmt::format("progress {} to {}: {} {:?} length {}{}{}{}", static_cast<int>(reading.progress),
                            reading.end, head.method, head.path, head.contentLength, head.multipart ? " multipart" : "",
                            head.coded ? " coded" : "", head.expectsContinue ? " continue" : "");
}

namespace {

using namespace std::string_literals;

// Taken from the default limits, so that the cases at the edge of the limit move with it.
const size_t kMostBytes = HttpLimits{}.mostHeaderBytes;
constexpr HeadProgress kWhole = HeadProgress::Whole;
constexpr HeadProgress kMalformed = HeadProgress::Malformed;
// It is 38 bytes long, and some cases write that 38 out as a literal: a change of this text must
// change them too.
const std::string kForm = "platformType=6&platformId=x&language=0";

// One row of the table: the bytes received, and what reading them must give. `head` and
// `bodyBytes` count only for a Whole block, as Expected ignores them otherwise.
struct Case {
  std::string bytes;
  HeadProgress progress;
  RequestHead head = {};
  /// What follows the header block.
  size_t bodyBytes = 0;
};

// Fields that are not named keep their defaults, so the comparison also proves that the reader set
// nothing else.
RequestHead Get(std::string path) { return {.method = "GET", .path = std::move(path)}; }
RequestHead Post(size_t length, std::string path = "/account/login") {
  return {.method = "POST", .path = std::move(path), .contentLength = length};
}
// Each header in `headers` must bring its own line end, since the format adds only the empty line
// that closes the block. Host is already there, so a further one in `headers` would be a repeat.
std::string Login(std::string_view headers, std::string_view body = {}) {
  return fmt::format("POST /account/login HTTP/1.1\r\nHost: 127.0.0.1:8080\r\n{}\r\n{}", headers, body);
}
// Passing `headers` replaces the default Host line, so cases that need a host must name it again,
// and an empty string gives a request without one.
std::string Asking(std::string_view target, std::string_view headers = "Host: a\r\n") {
  return fmt::format("GET {} HTTP/1.1\r\n{}\r\n", target, headers);
}

/// A block of exactly the most bytes.
std::string FullBlock() {
  const size_t filling = kMostBytes - Asking("/").size() - std::string_view("X-Fill: \r\n").size();
  return Asking("/", "Host: a\r\nX-Fill: " + std::string(filling, 'a') + "\r\n");
}

/// What the game, its tests and other well-behaved clients send.
std::vector<Case> SoundCases() {
  // The last number of a row counts the bytes that are present after the block, not those that the
  // header declares: the length of 2000000 comes with 4. In paths, valid escapes are decoded,
  // broken ones such as %zz and %4 stay as they are, and the query is dropped. A repeated
  // Content-Length passes if both say the same, and a POST without one reads as length 0.
  const std::string length = fmt::format("Content-Length: {}\r\n", kForm.size());
  return {
      {Login("Content-Type: application/x-www-form-urlencoded\r\n" + length, kForm), kWhole, Post(kForm.size()),
       kForm.size()},
      {"POST /account/login HTTP/1.0\nContent-Length: 38\n\n" + kForm, kWhole, Post(38), 38},
      {Login("Content-Length: 2000000\r\n", "aaaa"), kWhole, Post(2'000'000), 4},
      {Login("Content-Type: multipart/form-data; boundary=x\r\n"),
       kWhole,
       {.method = "POST", .path = "/account/login", .multipart = true}},
      {Login("Transfer-Encoding: chunked\r\n", "0\r\n\r\n"),
       kWhole,
       {.method = "POST", .path = "/account/login", .coded = true},
       5},
      {Login(length + "Expect: 100-Continue\r\n"),
       kWhole,
       {.method = "POST", .path = "/account/login", .contentLength = 38, .expectsContinue = true}},
      {Login("Content-Length: 5\r\ncontent-length:5\r\n", "abcde"), kWhole, Post(5), 5},
      {Login("Content-Length: \t 7 \t\r\n"), kWhole, Post(7)},
      {Login("Content-Length: 007\r\n"), kWhole, Post(7)},
      {"POST /server/status HTTP/1.1\r\nHost: siege\r\nX-Slow: abc\r\n\r\n", kWhole, Post(0, "/server/status")},
      {Asking("/account/login"), kWhole, Get("/account/login")},
      {Asking("/nothing.png"), kWhole, Get("/nothing.png")},
      {Asking("/a%20b%2Fc%zz%4?x=%20"), kWhole, Get("/a b/c%zz%4")},
      {Asking("/%EC%9E%94%EC%B9%98.png"), kWhole, Get("/\xEC\x9E\x94\xEC\xB9\x98.png")},
      {Asking("/\xEC\x9E\x94.png"), kWhole, Get("/\xEC\x9E\x94.png")},
      {Asking("/where?q=now", "Host: www.example.com\r\n"), kWhole, Get("/where")},
      {Asking("/hello.txt", "User-Agent: tool/1.0\r\nHost: www.example.com\r\nAccept-Language: en, mi\r\n"), kWhole,
       Get("/hello.txt")},
      {Asking("http://www.example.org/pub/WWW/TheProject.html", "Host: www.example.org\r\n"), kWhole,
       Get("/pub/WWW/TheProject.html")},
      {Asking("HTTPS://www.example.org"), kWhole, Get("/")},
      {Asking("http://www.example.org?x=1"), kWhole, Get("/")},
      {"OPTIONS * HTTP/1.1\r\nHost: www.example.org:8001\r\n\r\n", kWhole, {.method = "OPTIONS"}},
      {"CONNECT www.example.com:80 HTTP/1.1\r\nHost: www.example.com\r\n\r\n", kWhole, {.method = "CONNECT"}},
      {"\r\n" + Asking("/"), kWhole, Get("/")},
      {"GET / HTTP/1.1\nHost: a\r\nX: b\n\r\n", kWhole, Get("/")},
      {Asking("/", "Host:\r\n"), kWhole, Get("/")},
      {Asking("/", "Host: [::1]:8080\r\n"), kWhole, Get("/")},
      {Asking("/", "Host: a\r\nX-Name: \xC3\xA9t\xC3\xA9\tand a tab\r\n"), kWhole, Get("/")},
      {Asking("/", "Host: a\r\nX-Empty:\r\n"), kWhole, Get("/")},
      {FullBlock(), kWhole, Get("/")},
      {Asking("/") + "GET /next HTTP/1.1\r\n", kWhole, Get("/"), 20},
  };
}

// Rows with a \0 need the `s` suffix, without which the literal would end at that byte and the
// case would test something else. A second Host is refused even when it equals the first, unlike a
// second Content-Length, and in HTTP/1.0 too, where a missing one is accepted. One empty line
// before the request is accepted, two are not.
std::vector<Case> MalformedCases() {
  return {
      // A CR that is no line end, which another reader could take for one.
      {Login("X: a\rContent-Length: 5\r\n", "abcde"), kMalformed},
      {Login("X: a\r\r\n"), kMalformed},
      {"GET /\r HTTP/1.1\r\nHost: a\r\n\r\n", kMalformed},
      {"GET / HTTP/1.1\rHost: a\r\n\r\n", kMalformed},
      // Bytes that no field name or value may hold.
      {Asking("/", "Host: a\r\nX\0Y: 1\r\n"s), kMalformed},
      {Asking("/", "Host: a\r\nX: a\0b\r\n"s), kMalformed},
      {Asking("/", "Host: a\r\nX: a\x01\r\n"), kMalformed},
      {Asking("/", "Host: a\r\nX: \x1B[2J\r\n"), kMalformed},
      {Asking("/", "Host: a\r\nX: a\x7F\r\n"), kMalformed},
      {Asking("/", "Host: a\r\nX(: 1\r\n"), kMalformed},
      {Asking("/", "Host: a\r\nContent-Length : 5\r\n"), kMalformed},
      {Asking("/", "Host: a\r\n: 5\r\n"), kMalformed},
      {Asking("/", "Host: a\r\nGarbage\r\n"), kMalformed},
      {Login(" Folded: header\r\n"), kMalformed},
      {Login("X: a\r\n\tContent-Length: 5\r\n", "abcde"), kMalformed},
      // A target that is no single word, or names nothing.
      {Asking("/a\tb"), kMalformed},
      {Asking("/a b"), kMalformed},
      {Asking("/a\x01"), kMalformed},
      {Asking("/a\x7F"), kMalformed},
      {"GET  / HTTP/1.1\r\nHost: a\r\n\r\n", kMalformed},
      {"GET / HTTP/1.1 \r\nHost: a\r\n\r\n", kMalformed},
      {Asking("x"), kMalformed},
      {Asking("*"), kMalformed},
      {Asking("http:///x"), kMalformed},
      {Asking("http://"), kMalformed},
      {Asking("http://user@a/x"), kMalformed},
      {Asking("ftp://a/x"), kMalformed},
      // A host that is missing, repeated or no host.
      {Asking("/", ""), kMalformed},
      {Asking("/", "Host: a\r\nHost: a\r\n"), kMalformed},
      {"GET / HTTP/1.0\r\nHost: a\r\nHost: b\r\n\r\n", kMalformed},
      {Asking("/", "Host: a b\r\n"), kMalformed},
      {Asking("/", "Host: a/b\r\n"), kMalformed},
      {Asking("/", "Host: a@b\"\r\n"), kMalformed},
      // A length that is not one number.
      {Login("Content-Length: 1\r\nContent-Length: 2\r\n", "ab"), kMalformed},
      {Login("Content-Length: -1\r\n", "ab"), kMalformed},
      {Login("Content-Length: +1\r\n", "ab"), kMalformed},
      {Login("Content-Length: 1, 1\r\n", "ab"), kMalformed},
      {Login("Content-Length:\r\n"), kMalformed},
      {Login("Content-Length: 99999999999999999999999\r\n", "ab"), kMalformed},
      // No request of HTTP/1.
      {"HELLO\r\n\r\n", kMalformed},
      {"GET / HTTP/2\r\nHost: a\r\n\r\n", kMalformed},
      {"GET / http/1.1\r\nHost: a\r\n\r\n", kMalformed},
      {"GET /\r\nHost: a\r\n\r\n", kMalformed},
      {"/ HTTP/1.1\r\nHost: a\r\n\r\n", kMalformed},
      {"G(T / HTTP/1.1\r\nHost: a\r\n\r\n", kMalformed},
      {"\r\n\r\n" + Asking("/"), kMalformed},
      {"\n\n", kMalformed},
  };
}

/// A block that has not ended, or is too long.
std::vector<Case> UnendedOrLongCases() {
  // The value alone fills the limit, so this line exceeds it whether or not the block ends after
  // it.
  const std::string filler = "X-Fill: " + std::string(kMostBytes, 'a') + "\r\n";
  // Below, its last 4 bytes are replaced by 5, which gives a properly ended block of kMostBytes +
  // 1: one byte past the longest that is accepted.
  const std::string fullBlock = FullBlock();
  return {
      {"GET / HTTP/1.1\r\nHost: a\r\n", HeadProgress::Partial},
      {"GET / HTTP/1.1\r\nHost: a\r\n\r", HeadProgress::Partial},
      {"", HeadProgress::Partial},
      {"GET / HTTP/1.1\r\n" + filler, HeadProgress::TooLarge},
      {"GET / HTTP/1.1\r\n" + filler + "\r\n", HeadProgress::TooLarge},
      {fullBlock.substr(0, fullBlock.size() - 4) + "a\r\n\r\n", HeadProgress::TooLarge},
  };
}

std::vector<Case> Cases() {
  std::vector<Case> cases = SoundCases();
  std::ranges::move(MalformedCases(), std::back_inserter(cases));
  std::ranges::move(UnendedOrLongCases(), std::back_inserter(cases));
  return cases;
}

// Cut to 100 bytes, as some blocks are as long as the limit, and escaped, so that a failure shows
// line ends and control bytes.
std::string Named(const Case& each) { return fmt::format("{:?}", each.bytes.substr(0, 100)); }

HeadReading Expected(const Case& each) {
  // A refused or unended block must leave `end` and `head` at their defaults, whatever was parsed
  // before the fault was found.
  if (each.progress != kWhole) return {.progress = each.progress};
  return {.progress = kWhole, .end = each.bytes.size() - each.bodyBytes, .head = each.head};
}

/// Takes the bytes in pieces that end at `cuts`, as the front does, and stops at the first answer.
HeadReading ReadInPieces(std::string_view bytes, const std::vector<size_t>& cuts) {
  // `cuts` must be in ascending order, since `cut - from` is unsigned and would wrap. Equal cuts
  // are fine: they add an empty piece and read the same bytes again.
  std::string received;
  HeadReading reading;
  size_t from = 0;
  for (const size_t cut : cuts) {
    // Measured before the piece is added: these bytes were already searched by the call before.
    // The end of a block may straddle a cut, with CR LF CR in one piece and the last LF in the
    // next, and must still be found.
    const size_t searched = received.size();
    received += bytes.substr(from, cut - from);
    from = cut;
    reading = ReadHead(received, searched, kMostBytes);
    // Later pieces would only add body bytes. `end` counts from the start of `received`, so it is
    // the same wherever the cuts fell.
    if (reading.progress != HeadProgress::Partial) break;
  }
  return reading;
}

TEST(RequestHead, EachHeaderBlockIsReadAsItSaysOrRefused) {
  for (const Case& each : Cases()) {
    EXPECT_EQ(ReadHead(each.bytes, 0, kMostBytes), Expected(each)) << Named(each);
  }
}

TEST(RequestHead, ABlockReadInPiecesReadsAsAWholeOne) {
  // A fixed seed, so that a failure comes back on the next run with the same standard library.
  std::mt19937 dice(20'270'104);
  for (const Case& each : Cases()) {
    const size_t size = each.bytes.size();
    std::vector<size_t> oneByOne(size);
    // Cuts 1, 2, ... up to the size, one byte to a piece. For the empty block there are none,
    // ReadHead is not called, and a default HeadReading has to equal Partial.
    std::iota(oneByOne.begin(), oneByOne.end(), 1);
    EXPECT_EQ(ReadInPieces(each.bytes, oneByOne), Expected(each)) << "byte by byte " << Named(each);
    for (int attempt = 0; attempt < 20; ++attempt) {
      // Up to 6 random cuts, then the size itself, without which the tail of the block might never
      // be handed over. A cut at 0 makes the first piece empty, which must read as Partial.
      std::vector<size_t> cuts(std::uniform_int_distribution<size_t>(0, 6)(dice));
      for (size_t& cut : cuts) cut = std::uniform_int_distribution<size_t>(0, size)(dice);
      cuts.push_back(size);
      std::ranges::sort(cuts);
      EXPECT_EQ(ReadInPieces(each.bytes, cuts), Expected(each)) << fmt::format("cut at {} ", cuts) << Named(each);
    }
  }
}

}  // namespace
}  // namespace Server
