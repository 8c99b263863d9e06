/*
 * Builds JSON by appending text: each member is written out at once, and a reply keeps its members
 * joined by commas without the outer braces, so that replies can be merged or nested before the
 * braces go on.
 */
#include "server/http/Reply.h"

#include <nlohmann/json.hpp>

namespace Server {
namespace {

std::string Quoted(std::string_view text) { return nlohmann::json(text).dump(); }

}  // namespace

Reply::Member::Member(std::string_view key, std::string_view text) { Write(key, Quoted(text)); }

Reply::Member::Member(std::string_view key, const std::vector<Reply>& list) {
  Write(key, "[");
  for (const Reply& element : list) {
    json_.append(&element == list.data() ? "{" : ",{").append(element.members_).append("}");
  }
  json_ += ']';
}

void Reply::Member::Write(std::string_view key, std::string_view value) {
  // The key goes in unescaped, so it must hold no quote, backslash or control character.
  json_.append("\"").append(key).append("\":").append(value);
}

Reply::Reply(std::initializer_list<Member> members) {
  for (const Member& member : members) Append(member.json_);
}

Reply& Reply::operator+=(const Reply& more) {
  Append(more.members_);
  return *this;
}

void Reply::Append(std::string_view members) {
  if (!members_.empty() && !members.empty()) members_ += ',';
  members_ += members;
}

std::string Reply::Body(Result result) const {
  const Reply whole = Reply{{"result", static_cast<int>(result)}} + *this;
  // Quoted as a whole, so its inner quotes are escaped: {"result":0} becomes "{\"result\":0}".
  return Quoted('{' + whole.members_ + '}');
}

}  // namespace Server
