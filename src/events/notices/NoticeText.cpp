/*
 * Turns the raw body and timestamp of a notice into text for display, without keeping any state.
 */
#include "events/notices/NoticeText.h"

#include <chrono>
#include <string_view>

#include <fmt/format.h>

#include "lobby/LobbyUI.h"

namespace Vask {

std::string FormatNoticeBody(std::string content) {
  constexpr std::string_view kLineBreak = "[[]]";
  // The search goes on from the break just written, so two marks in a row give two line breaks.
  for (size_t at = content.find(kLineBreak); at != std::string::npos; at = content.find(kLineBreak, at)) {
    content.replace(at, kLineBreak.size(), "\n");
  }
  return content;
}

std::string FormatNoticeDate(std::int64_t unixSeconds) {
  using namespace std::chrono;
  const sys_seconds moment = LobbyUI::ConvertFromUnixTimestamp(unixSeconds);
  // Tested before the conversion, because `year` cannot hold the years of extreme timestamps.
  if (moment < sys_days(1y / January / 1) || moment >= sys_days(10000y / January / 1)) return {};
  const year_month_day date(floor<days>(moment));
  return fmt::format("{}.{}.{}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

}  // namespace Vask
