#include <fmt/format.h>

#include "server/ServerTest.h"
#include "server/http/Form.h"
#include "support/Siege.h"

namespace Testing {
namespace {

using namespace testing;
using namespace std::string_literals;

const std::string kForm = "platformType=6&platformId=x&language=0";

std::string Login(std::string_view headers, std::string_view form = kForm) {
  return fmt::format("POST /account/login HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", headers, form.size(), form);
}

class HttpFrontReading : public ServerTest {};

TEST_F(HttpFrontReading, AHeadThatReadersCouldTakeForAnotherIsRefused) {
  EXPECT_THAT(Exchange(Port(), Login("Host: a\r\n")), EndsWith(R"("{\"result\":1}")"));
  EXPECT_THAT(Exchange(Port(), "GET http://a/nothing.png HTTP/1.1\r\nHost: a\r\n\r\n"), StartsWith("HTTP/1.1 404"));
  const std::string cases[] = {
      // Whoever takes a bare CR for a line end reads an empty form here, another reader a body of 5 bytes.
      Login("Host: a\r\nX: a\rContent-Length: 5\r\n", "abcde"),
      Login("Host: a\r\nX\0Y: 1\r\n"s),
      Login("Host: a\r\nX: \x1B[2J\r\n"),
      Login(""),
      Login("Host: a\r\nHost: b\r\n"),
      "GET /a\tb HTTP/1.1\r\nHost: a\r\n\r\n",
  };
  for (const std::string& request : cases) {
    EXPECT_THAT(Exchange(Port(), request), StartsWith("HTTP/1.1 400 Bad Request")) << fmt::format("{:?}", request);
  }
}

TEST_F(HttpFrontReading, ABodyLongerThanAnyFormIsRefusedBeforeItIsSent) {
  const std::string head = "POST /account/login HTTP/1.1\r\nHost: a\r\nContent-Length: 500000\r\n";
  // The body is sent only once the server has answered the head.
  const std::string waiting = Exchange(Port(), head + "Expect: 100-continue\r\n\r\n", std::string(500'000, 'a'));
  EXPECT_THAT(waiting, StartsWith("HTTP/1.1 413 Content Too Large\r\n"));
  EXPECT_THAT(waiting, Not(HasSubstr("100 Continue")));
  EXPECT_THAT(Exchange(Port(), head + "\r\n"), StartsWith("HTTP/1.1 413 Content Too Large\r\n"));

  const std::string longest(Server::Form::kMostBytes, 'a');
  EXPECT_THAT(Exchange(Port(), Login("Host: a\r\n", longest)), HasSubstr(R"(\"result\":20)"));
  EXPECT_THAT(Exchange(Port(), Login("Host: a\r\n", longest + 'a')), StartsWith("HTTP/1.1 413"));
}

}  // namespace
}  // namespace Testing
