#pragma once

#include <cstdint>
#include <string>

namespace Vask {

/// A notice that greets the player in the lobby.
struct TitleNoticeData {
  int noticeId_ = 0;
  std::string title_;
  std::string content_;  ///< "[[]]" marks a line break
  std::string imgURL_;
  std::string linkURL_;
  std::int64_t date_ = 0;  ///< Unix seconds
};

}  // namespace Vask
