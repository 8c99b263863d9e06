#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "server/base/Refusal.h"

namespace Server {

/// A JSON object, written as `{{"stamina", 3}, {"mails", list}}`: a reply without its result, or an element of one of
/// its lists.
class Reply {
 public:
  class Member {
   public:
    template <std::integral Number>
    Member(std::string_view key, Number value) {
      if constexpr (std::same_as<Number, bool>) {
        Write(key, value ? "true" : "false");
      } else {
        Write(key, std::to_string(value));
      }
    }
    Member(std::string_view key, std::string_view text);
    Member(std::string_view key, const std::vector<Reply>& list);

   private:
    friend class Reply;
    void Write(std::string_view key, std::string_view value);

    std::string json_;
  };

  Reply() = default;
  Reply(std::initializer_list<Member> members);

  /// The members of both, which must not share a key.
  Reply& operator+=(const Reply& more);
  friend Reply operator+(Reply reply, const Reply& more) { return reply += more; }

  /// As it travels: the object, with its result, inside a JSON string.
  std::string Body(Result result) const;

 private:
  void Append(std::string_view members);

  std::string members_;
};

/// A list of a reply: what `describe` makes of each item.
template <class Items, class Describe>
std::vector<Reply> ListOf(const Items& items, Describe describe) {
  std::vector<Reply> list;
  list.reserve(std::size(items));
  for (const auto& item : items) list.push_back(describe(item));
  return list;
}

}  // namespace Server
