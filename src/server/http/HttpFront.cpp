#include "server/http/HttpFront.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/thread_pool.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>
#include <poll.h>
#include <spdlog/spdlog.h>

#include "server/GameServer.h"
#include "server/http/Form.h"
#include "server/http/RequestHead.h"
#include "server/net/Admission.h"
#include "server/net/Entrance.h"

namespace Server {
namespace {

using asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

constexpr size_t kReadBytes = 4096;
/// After its reply a link is read on, and what comes is dropped, so that closing it on unread bytes does not
/// lose the reply.
constexpr std::chrono::seconds kLinger{1};
/// How often the deadlines are looked at while links are open.
constexpr std::chrono::milliseconds kTick{50};
/// How long a new link has to send its first bytes before it is judged to have sent nothing: a client writes its
/// request as soon as it has connected, but the server may take the link before the bytes are there.
constexpr std::chrono::seconds kFirstBytes{1};
/// Requests take turns in the `GameServer`, and a commit waits for the disk: eight clients at once got no more answers
/// a second from a second thread.
constexpr size_t kAnswerers = 1;
/// Requests that the game has taken at once: one that it answers and one that waits, so that the answerer never waits
/// for this thread. The rest wait for their turns.
constexpr size_t kTakenAtOnce = kAnswerers + 1;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr const char* kReplyType = "application/json; charset=utf-8";
constexpr const char* kPictureType = "application/octet-stream";

enum class Status {
  Ok = 200,
  BadRequest = 400,
  NotFound = 404,
  LengthRequired = 411,
  ContentTooLarge = 413,
  HeadersTooLarge = 431,
  ServiceUnavailable = 503,
};

std::string_view ReasonOf(Status status) {
  switch (status) {
    case Status::Ok: return "OK";
    case Status::BadRequest: return "Bad Request";
    case Status::NotFound: return "Not Found";
    case Status::LengthRequired: return "Length Required";
    case Status::ContentTooLarge: return "Content Too Large";
    case Status::HeadersTooLarge: return "Request Header Fields Too Large";
    case Status::ServiceUnavailable: return "Service Unavailable";
  }
  return "";
}

std::string ReplyHead(Status status, std::string_view type, size_t length) {
  return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
                     static_cast<int>(status), ReasonOf(status), type, length);
}

/// One client's connection, from its accept to its close. Its pending handlers share it.
struct Link {
  /// A whole request waits for its turn before the game answers it.
  enum class Stage { Receiving, Waiting, Answering, Replying, Lingering };

  Link(tcp::socket&& socket, uint64_t serial, std::string client, SteadyClock::time_point firstBytesBy)
      : socket(std::move(socket)), serial(serial), client(std::move(client)), firstBytesBy(firstBytesBy) {}

  tcp::socket socket;
  const uint64_t serial;
  const std::string client;
  /// Until then a link that has sent nothing counts as one whose request is on its way.
  const SteadyClock::time_point firstBytesBy;
  Stage stage = Stage::Receiving;
  /// The game has taken its request, so it holds its place until the reply has been written.
  bool taken = false;
  bool open = true;
  /// What else comes is read and dropped, to see the client go.
  bool discarding = false;
  /// Bytes dropped before the reply: a client sends nothing after its request, so it may send only so much.
  size_t discarded = 0;
  /// When the link is closed, or its request refused if it still waits for its turn, unless it is done by then. None
  /// while the game answers it.
  std::optional<SteadyClock::time_point> deadline;

  std::array<char, kReadBytes> bytes{};
  /// The header block as it comes, then the body.
  std::string received;
  std::optional<RequestHead> head;
  size_t bodyLeft = 0;

  std::string replyHead;
  std::string replyBody;
  /// The reply's body: `replyBody`, or a picture that the server keeps.
  std::string_view body;
};

using LinkPtr = std::shared_ptr<Link>;

/// Makes way after the links that have sent nothing.
constexpr Admission::Standing kUnderWay{.rank = 1};
/// Makes way after those whose requests are still coming.
constexpr Admission::Standing kWhole{.rank = 2};
/// A new link whose first bytes may be on their way. A newcomer from its own address takes it before any request under
/// way; one from elsewhere, only as it would take a whole request, since a link that has only just been taken is the
/// newest of all.
constexpr Admission::Standing kFreshToItsOwn{.rank = 1, .since = std::numeric_limits<int64_t>::min()};
constexpr Admission::Standing kFresh{.rank = 2, .since = std::numeric_limits<int64_t>::min()};
/// Those that have sent nothing by `kFirstBytes`, or have their reply, go first, then those whose requests are still
/// coming: a real request comes whole and at once. One that waits for its turn makes way after those, and one that the
/// game has taken stays until its reply is written, since the game has committed what it did.
std::optional<Admission::Standing> StandingOf(const Link& link, SteadyClock::time_point now, bool toItsOwn) {
  if (link.stage == Link::Stage::Lingering) return Admission::kReadiest;
  if (link.taken) return std::nullopt;
  if (link.stage == Link::Stage::Waiting) return kWhole;
  std::error_code error;
  const bool hasSentNothing =
      link.stage == Link::Stage::Receiving && !link.head && link.received.empty() && link.socket.available(error) == 0;
  if (!hasSentNothing) return kUnderWay;
  if (now >= link.firstBytesBy) return Admission::kReadiest;
  return toItsOwn ? kFreshToItsOwn : kFresh;
}

/// What a newcomer has sent by the time it is looked at.
enum class Arrival { Gone, Nothing, Partial, Whole };

/// A newcomer beside a full server, held aside until its first bytes come or `kFirstBytes` passes, so that it is
/// judged by what it sends, not by how soon the server took it.
struct Newcomer {
  Newcomer(tcp::socket&& socket, uint64_t order, std::string client, SteadyClock::time_point by)
      : socket(std::move(socket)), order(order), client(std::move(client)), by(by) {}

  tcp::socket socket;
  const uint64_t order;
  const std::string client;
  const SteadyClock::time_point by;
  bool waiting = true;
};

using NewcomerPtr = std::shared_ptr<Newcomer>;

/// Whether the client has closed the link, or reset it: what it asked is then answered to nobody.
bool IsGone(tcp::socket& socket) {
  char byte = 0;
  std::error_code error;
  socket.receive(asio::buffer(&byte, 1), tcp::socket::message_peek, error);
  return error && error != asio::error::would_block;
}

}  // namespace

/// Accepts the links, holds them to the limits, and hands each finished request to the `GameServer`. Everything but
/// the answers runs on one thread, which owns the links.
class HttpFront::Listener {
 public:
  Listener(GameServer& game, const std::string& address, int port, const HttpLimits& limits, SteadyTime steadyTime)
      : game_(game),
        limits_(limits),
        steadyTime_(std::move(steadyTime)),
        admission_({.links = limits.mostLinks, .linksPerOrigin = limits.mostLinksPerAddress}, steadyTime_),
        entrance_(context_, "game server", address, port, [this](tcp::socket&& socket) { Admit(std::move(socket)); }) {
    thread_ = std::thread([this] { context_.run(); });
  }

  ~Listener() {
    context_.stop();
    thread_.join();
    answerers_.stop();
    answerers_.join();
  }

  int Port() const { return entrance_.Port(); }

 private:
  void Admit(tcp::socket&& socket);
  /// What a newcomer has sent so far: a request that has come whole stands above one still coming.
  Arrival ArrivalOf(tcp::socket& socket);
  /// Whether a newcomer from the client would be weighed against others' links by what it has sent: at the server's
  /// cap, but not at its address's, where its own oldest makes way whatever it sends.
  bool IsWeighed(const std::string& client) const {
    return admission_.Links() >= limits_.mostLinks && admission_.LinksOf(client) < limits_.mostLinksPerAddress;
  }
  /// Holds the newcomer aside until its first bytes come; the address's earlier newcomer, or when there are
  /// `HttpLimits::mostHeldAside` those whose bytes have come and else the oldest, is judged as it stands.
  void Hold(tcp::socket&& socket, std::string client);
  /// Judges the newcomers held aside whose first bytes have come, or who have gone, by then. The server hears of each
  /// only at its next look at all the connections, and takes in a newcomer between two such looks: under a crowd of
  /// newcomers, those whose bytes are there would take the places aside from one whose bytes are still on their way.
  void ReleaseHeard();
  /// Judges a newcomer that was held aside by what it has sent by now.
  void Release(const NewcomerPtr& newcomer);
  /// Takes the newcomer in, if it fits, by what it has sent; until `firstBytesBy` it is not taken for idle.
  void Settle(tcp::socket&& socket, std::string client, Arrival arrival, SteadyClock::time_point firstBytesBy);
  /// Whether a newcomer from the client fits, once the link that makes way for it, if any, has been closed.
  bool MakeRoom(const std::string& client, const Admission::Standing& newcomer);
  /// Takes what the client has sent already.
  void ReadWaiting(const LinkPtr& link);
  void Drop(const LinkPtr& link);
  void CloseAt(const LinkPtr& link, std::chrono::milliseconds wait);
  /// Closes the links whose deadlines have passed, and looks again a while later as long as any is open.
  void Tick();
  void AwaitTick();

  void Receive(const LinkPtr& link);
  void Take(const LinkPtr& link, std::string_view bytes);
  void TakeHead(const LinkPtr& link);
  void TakeBody(const LinkPtr& link, std::string_view bytes);
  /// The request waits for its client's turn.
  void Wait(const LinkPtr& link);
  void StopWaiting(const LinkPtr& link);
  /// Hands the game the oldest request of each client in turn, as long as it may take more.
  void TakeTurns();
  void Answer(const LinkPtr& link);
  void Reply(const LinkPtr& link, Status status, std::string_view type, std::string_view body);
  void Refuse(const LinkPtr& link, Status status) { Reply(link, status, "text/plain", ""); }
  /// Closes the link once the client has read the reply, or after a while.
  void Linger(const LinkPtr& link);
  /// Reads on and drops what comes, until the client goes: a request is then run for nobody, and a reply is not lost to
  /// bytes left unread.
  void Discard(const LinkPtr& link);

  GameServer& game_;
  const HttpLimits limits_;
  const SteadyTime steadyTime_;
  Admission admission_;
  asio::io_context context_;
  Entrance entrance_;
  asio::steady_timer tick_{context_};
  bool ticking_ = false;
  /// Oldest first.
  std::map<uint64_t, LinkPtr> links_;
  uint64_t serial_ = 0;
  /// Oldest first, and the one of each address.
  std::map<uint64_t, NewcomerPtr> newcomers_;
  std::map<std::string, uint64_t> newcomerOf_;
  uint64_t order_ = 0;
  /// What `ReleaseHeard` asks of the newcomers, in their order.
  std::vector<pollfd> heard_;
  /// What a newcomer has sent by its accept, as much as a whole request may hold.
  std::vector<char> peeked_ = std::vector<char>(limits_.mostHeaderBytes + Form::kMostBytes);
  /// The whole requests of each client, oldest first, and the clients that have any in the order of their turns: a
  /// crowd from a few addresses keeps nobody else waiting long.
  std::map<std::string, std::deque<LinkPtr>> waiting_;
  std::deque<std::string> turns_;
  size_t taken_ = 0;
  asio::thread_pool answerers_{kAnswerers};
  std::thread thread_;
};

void HttpFront::Listener::Admit(tcp::socket&& socket) {
  std::error_code error;
  const tcp::endpoint remote = socket.remote_endpoint(error);
  if (error) return;
  std::string client = OriginOf(remote.address());
  socket.non_blocking(true, error);
  const Arrival arrival = ArrivalOf(socket);
  if (arrival == Arrival::Nothing && limits_.mostHeldAside > 0 && IsWeighed(client))
    return Hold(std::move(socket), std::move(client));
  Settle(std::move(socket), std::move(client), arrival, steadyTime_() + kFirstBytes);
}

void HttpFront::Listener::Hold(tcp::socket&& socket, std::string client) {
  if (const auto earlier = newcomerOf_.find(client); earlier != newcomerOf_.end())
    Release(NewcomerPtr(newcomers_.at(earlier->second)));
  if (newcomers_.size() >= limits_.mostHeldAside) ReleaseHeard();
  if (newcomers_.size() >= limits_.mostHeldAside) Release(NewcomerPtr(newcomers_.begin()->second));
  const auto newcomer =
      std::make_shared<Newcomer>(std::move(socket), order_++, std::move(client), steadyTime_() + kFirstBytes);
  newcomers_.emplace(newcomer->order, newcomer);
  newcomerOf_.emplace(newcomer->client, newcomer->order);
  if (!std::exchange(ticking_, true)) AwaitTick();
  newcomer->socket.async_wait(tcp::socket::wait_read, [this, newcomer](const std::error_code&) {
    if (newcomer->waiting) Release(newcomer);
  });
}

void HttpFront::Listener::Release(const NewcomerPtr& newcomer) {
  newcomer->waiting = false;
  newcomers_.erase(newcomer->order);
  newcomerOf_.erase(newcomer->client);
  std::error_code ignored;
  newcomer->socket.cancel(ignored);
  const Arrival arrival = ArrivalOf(newcomer->socket);
  if (arrival == Arrival::Gone) {
    newcomer->socket.close(ignored);
    return;
  }
  // One that has sent nothing in its while makes way like one under way, and once taken it has had its while: judged
  // early to make room for more, it has no second before it may be taken for idle.
  const bool hasSentNothing = arrival == Arrival::Nothing;
  Settle(std::move(newcomer->socket), newcomer->client, hasSentNothing ? Arrival::Partial : arrival,
         hasSentNothing ? std::min(newcomer->by, steadyTime_()) : newcomer->by);
}

void HttpFront::Listener::ReleaseHeard() {
  // One look at them all, which costs about as much as a few reads, however many of the few held aside have sent.
  heard_.clear();
  for (const auto& [order, newcomer] : newcomers_)
    heard_.push_back({.fd = newcomer->socket.native_handle(), .events = POLLIN | POLLRDHUP, .revents = 0});
  if (poll(heard_.data(), heard_.size(), 0) <= 0) return;
  std::vector<NewcomerPtr> released;
  auto each = newcomers_.begin();
  for (const pollfd& state : heard_) {
    if (state.revents != 0) released.push_back(each->second);
    ++each;
  }
  for (const NewcomerPtr& newcomer : released) Release(newcomer);
}

void HttpFront::Listener::Settle(tcp::socket&& socket, std::string client, Arrival arrival,
                                 SteadyClock::time_point firstBytesBy) {
  if (arrival == Arrival::Gone || !MakeRoom(client, arrival == Arrival::Whole ? kWhole : kUnderWay)) return;

  std::error_code error;
  socket.set_option(tcp::no_delay(true), error);
  const auto link = std::make_shared<Link>(std::move(socket), serial_++, std::move(client), firstBytesBy);
  links_.emplace(link->serial, link);
  admission_.Add(link->serial, link->client);
  // From the connection, though a newcomer held aside comes in only now.
  link->deadline = firstBytesBy - kFirstBytes + limits_.requestDeadline;
  if (!std::exchange(ticking_, true)) AwaitTick();
  // A real request is there by now, as a rule: taken at once, it does not look idle to the next newcomer.
  ReadWaiting(link);
  if (link->open && link->stage == Link::Stage::Receiving) Receive(link);
}

Arrival HttpFront::Listener::ArrivalOf(tcp::socket& socket) {
  std::error_code error;
  const size_t count = socket.receive(asio::buffer(peeked_), tcp::socket::message_peek, error);
  if (error == asio::error::would_block) return Arrival::Nothing;
  if (error || count == 0) return Arrival::Gone;
  const std::string_view bytes(peeked_.data(), count);
  const HeadReading reading = ReadHead(bytes, 0, limits_.mostHeaderBytes);
  if (reading.progress == HeadProgress::Partial) return Arrival::Partial;
  // Refused as soon as it is read.
  if (reading.progress != HeadProgress::Whole) return Arrival::Whole;
  const RequestHead& head = reading.head;
  const bool hasBody = head.method == "POST" && !head.coded && head.contentLength <= Form::kMostBytes;
  return !hasBody || bytes.size() - reading.end >= head.contentLength ? Arrival::Whole : Arrival::Partial;
}

void HttpFront::Listener::ReadWaiting(const LinkPtr& link) {
  std::error_code error;
  const size_t count = link->socket.read_some(asio::buffer(link->bytes), error);
  if (error == asio::error::would_block) return;
  if (error) return Drop(link);
  Take(link, std::string_view(link->bytes.data(), count));
}

bool HttpFront::Listener::MakeRoom(const std::string& client, const Admission::Standing& newcomer) {
  // Of equals the oldest makes way, which has had the longest to send its request.
  const SteadyClock::time_point now = steadyTime_();
  // At its address's cap a newcomer takes one of its own links, and else only others'.
  const bool toItsOwn = admission_.LinksOf(client) >= limits_.mostLinksPerAddress;
  const Admission::Verdict verdict = admission_.Consider(
      client, [this, now, toItsOwn](Admission::LinkId serial) { return StandingOf(*links_.at(serial), now, toItsOwn); },
      newcomer);
  if (verdict.makingWay) Drop(LinkPtr(links_.at(*verdict.makingWay)));
  return verdict.admitted;
}

void HttpFront::Listener::Drop(const LinkPtr& link) {
  if (!std::exchange(link->open, false)) return;
  StopWaiting(link);
  links_.erase(link->serial);
  admission_.Remove(link->serial);
  std::error_code ignored;
  link->socket.close(ignored);
}

void HttpFront::Listener::CloseAt(const LinkPtr& link, std::chrono::milliseconds wait) {
  link->deadline = steadyTime_() + wait;
}

void HttpFront::Listener::Tick() {
  if (links_.empty() && newcomers_.empty()) {
    ticking_ = false;
    return;
  }
  const SteadyClock::time_point now = steadyTime_();
  std::vector<NewcomerPtr> unheard;
  for (const auto& [order, newcomer] : newcomers_) {
    if (newcomer->by <= now) unheard.push_back(newcomer);
  }
  for (const NewcomerPtr& newcomer : unheard) Release(newcomer);
  std::vector<LinkPtr> late;
  for (const auto& [serial, link] : links_) {
    if (link->deadline && *link->deadline <= now) late.push_back(link);
  }
  for (const LinkPtr& link : late) {
    if (link->stage != Link::Stage::Waiting) {
      Drop(link);
      continue;
    }
    // The client is told, rather than left to guess why its link was closed.
    StopWaiting(link);
    Refuse(link, Status::ServiceUnavailable);
  }
  AwaitTick();
}

void HttpFront::Listener::AwaitTick() {
  tick_.expires_after(kTick);
  tick_.async_wait([this](const std::error_code& error) {
    if (!error) Tick();
  });
}

void HttpFront::Listener::Receive(const LinkPtr& link) {
  link->socket.async_read_some(asio::buffer(link->bytes), [this, link](const std::error_code& error, size_t count) {
    if (error || !link->open) return Drop(link);
    Take(link, std::string_view(link->bytes.data(), count));
    if (link->open && link->stage == Link::Stage::Receiving) Receive(link);
  });
}

void HttpFront::Listener::Take(const LinkPtr& link, std::string_view bytes) {
  if (link->head) return TakeBody(link, bytes);
  const size_t searched = link->received.size();
  link->received += bytes;
  HeadReading reading = ReadHead(link->received, searched, limits_.mostHeaderBytes);
  switch (reading.progress) {
    case HeadProgress::Partial: return;
    case HeadProgress::Malformed: return Refuse(link, Status::BadRequest);
    case HeadProgress::TooLarge: return Refuse(link, Status::HeadersTooLarge);
    case HeadProgress::Whole: break;
  }
  const std::string rest = link->received.substr(reading.end);
  link->received.clear();
  link->head = std::move(reading.head);
  TakeHead(link);
  if (link->stage == Link::Stage::Receiving) TakeBody(link, rest);
}

void HttpFront::Listener::TakeHead(const LinkPtr& link) {
  const RequestHead& head = *link->head;
  if (head.method == "POST" && game_.Offers(head.path) && !head.multipart) {
    if (head.coded) return Refuse(link, Status::LengthRequired);
    // No form is that long, so neither the client's time nor the server's is spent on sending it.
    if (head.contentLength > Form::kMostBytes) return Refuse(link, Status::ContentTooLarge);
    link->bodyLeft = head.contentLength;
    if (head.expectsContinue && head.contentLength > 0) {
      // So short that the socket takes it at once.
      std::error_code ignored;
      asio::write(link->socket, asio::buffer(kContinue), ignored);
    }
    return;
  }
  const std::string* banner = head.method == "GET" ? game_.Banner(head.path) : nullptr;
  if (banner == nullptr) return Refuse(link, Status::NotFound);
  Reply(link, Status::Ok, kPictureType, *banner);
}

void HttpFront::Listener::TakeBody(const LinkPtr& link, std::string_view bytes) {
  bytes = bytes.substr(0, link->bodyLeft);
  link->bodyLeft -= bytes.size();
  link->received += bytes;
  if (link->bodyLeft == 0) Wait(link);
}

void HttpFront::Listener::Wait(const LinkPtr& link) {
  link->stage = Link::Stage::Waiting;
  std::deque<LinkPtr>& requests = waiting_[link->client];
  if (requests.empty()) turns_.push_back(link->client);
  requests.push_back(link);
  Discard(link);
  TakeTurns();
}

void HttpFront::Listener::StopWaiting(const LinkPtr& link) {
  if (link->stage != Link::Stage::Waiting) return;
  const auto requests = waiting_.find(link->client);
  if (requests == waiting_.end()) return;
  std::erase(requests->second, link);
  if (!requests->second.empty()) return;
  waiting_.erase(requests);
  std::erase(turns_, link->client);
}

void HttpFront::Listener::TakeTurns() {
  while (taken_ < kTakenAtOnce && !turns_.empty()) {
    std::string client = std::move(turns_.front());
    turns_.pop_front();
    const auto requests = waiting_.find(client);
    const LinkPtr link = requests->second.front();
    requests->second.pop_front();
    // Its next request waits for the next round.
    if (requests->second.empty()) {
      waiting_.erase(requests);
    } else {
      turns_.push_back(std::move(client));
    }
    if (IsGone(link->socket)) {
      Drop(link);
      continue;
    }
    Answer(link);
  }
}

void HttpFront::Listener::Answer(const LinkPtr& link) {
  link->stage = Link::Stage::Answering;
  link->taken = true;
  // The game commits what it takes, so its reply must not be lost to a deadline that runs out meanwhile.
  link->deadline.reset();
  std::error_code error;
  const tcp::endpoint local = link->socket.local_endpoint(error);
  if (error) return Drop(link);
  Door door{.address = local.address().to_string(), .port = local.port(), .client = link->client};
  ++taken_;
  asio::post(answerers_, [this, link, door = std::move(door)] {
    std::string reply = game_.Answer(link->head->path, link->received, door);
    asio::post(context_, [this, link, reply = std::move(reply)]() mutable {
      --taken_;
      link->replyBody = std::move(reply);
      Reply(link, Status::Ok, kReplyType, link->replyBody);
      TakeTurns();
    });
  });
}

void HttpFront::Listener::Reply(const LinkPtr& link, Status status, std::string_view type, std::string_view body) {
  if (!link->open) return;
  link->stage = Link::Stage::Replying;
  link->replyHead = ReplyHead(status, type, body.size());
  link->body = body;
  CloseAt(link, limits_.requestDeadline);
  const std::array<asio::const_buffer, 2> buffers{asio::buffer(link->replyHead), asio::buffer(link->body)};
  asio::async_write(link->socket, buffers, [this, link](const std::error_code& error, size_t) {
    if (error || !link->open) return Drop(link);
    Linger(link);
  });
}

void HttpFront::Listener::Linger(const LinkPtr& link) {
  link->stage = Link::Stage::Lingering;
  std::error_code ignored;
  link->socket.shutdown(tcp::socket::shutdown_send, ignored);
  CloseAt(link, kLinger);
  if (!link->discarding) Discard(link);
}

void HttpFront::Listener::Discard(const LinkPtr& link) {
  link->discarding = true;
  link->socket.async_read_some(asio::buffer(link->bytes), [this, link](const std::error_code& error, size_t count) {
    if (error || !link->open) return Drop(link);
    // Until its reply the server reads no more of a link than a request holds, however long it waits for its turn.
    const bool beforeReply = link->stage == Link::Stage::Waiting || link->stage == Link::Stage::Answering;
    if (beforeReply && (link->discarded += count) > limits_.mostHeaderBytes + Form::kMostBytes) return Drop(link);
    Discard(link);
  });
}

HttpFront::HttpFront(GameServer& game, const std::string& address, int port, const HttpLimits& limits,
                     SteadyTime steadyTime)
    : listener_(std::make_unique<Listener>(game, address, port, limits, std::move(steadyTime))) {}

HttpFront::~HttpFront() = default;

int HttpFront::Port() const { return listener_->Port(); }

std::string UrlOf(const std::string& address, int port) {
  const bool isV6 = address.find(':') != std::string::npos;
  return fmt::format("http://{}:{}/", isV6 ? '[' + address + ']' : address, port);
}

}  // namespace Server
