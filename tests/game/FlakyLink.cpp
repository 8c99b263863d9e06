/*
 * Passes posts on to the real client and spoils a share of them, set by faultsInAHundred_. A fault
 * may bend the URL, and in any case sends the reply through Spoil before the handler sees it.
 * Spoil turns it into an error, cuts it short, or changes one byte or one number.
 */
#include "game/FlakyLink.h"

#include <array>

namespace Testing {

using namespace Engine;

void FlakyLink::Post(const std::string& url, const Form& form, Handler handler) {
  if (random_.Range(0, 100) >= faultsInAHundred_) return real_.Post(url, form, std::move(handler));
  const bool neverArrives = random_.Range(0, 8) == 0;
  real_.Post(neverArrives ? url + "/nowhere" : url, form,
             {this, [this, handler](const HttpReply& reply) { handler(Spoil(reply)); }});
}

HttpReply FlakyLink::Spoil(HttpReply reply) {
  if (reply.body.empty()) return reply;
  const int place = random_.Range(0, static_cast<int>(reply.body.size()));
  switch (random_.Range(0, 8)) {
    case 0: return {.error = "the link dropped"};
    case 1: reply.body.resize(place); break;
    case 2: reply.body[place] = static_cast<char>(random_.Range(0, 256)); break;
    default: ReplaceANumber(reply.body);
  }
  return reply;
}

// The reply still parses, so this reaches the checks of ranges.
void FlakyLink::ReplaceANumber(std::string& body) {
  constexpr std::array kNumbers{"-1", "0", "1", "7", "999", "2147483647", "-2147483648", "9223372036854775807"};
  constexpr const char* kDigits = "0123456789";
  size_t start = body.find_first_of(kDigits, random_.Range(0, static_cast<int>(body.size())));
  if (start == std::string::npos) return;
  // Steps back to the number's first digit: a search that lands on the last 0 of :5000 still
  // replaces all of 5000.
  start = body.find_last_not_of(kDigits, start) + 1;
  body.replace(start, body.find_first_not_of(kDigits, start) - start,
               kNumbers[random_.Range(0, static_cast<int>(kNumbers.size()))]);
}

}  // namespace Testing
