#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/ui/UIBase.h"

namespace Engine {
struct HttpReply;
}

namespace Vask {

/// Pages through the lobby's front notices, each under a banner that leads to its link.
class TitleNoticeUI : public UIBase {
 public:
  static constexpr size_t kMaxNotices = 5;
  /// The setting that holds 1 once the player has had enough of them for the day.
  static constexpr std::string_view kSilencedToday = "TodayOnceCheck";

  void Bind(Binder& layout) override;

  using UIBase::ShowUI;
  /// The lobby must hold at least one notice.
  void ShowUI();
  void OnTabButton(int index);
  void OnLeftButton();
  void OnRightButton();
  void OnBannerButton();
  void OnCloseButton() override;
  void OnBackButton() override { OnCloseButton(); }

 private:
  void ShowNotice(int index);
  void UpdateTabs();
  void DownloadBanner(const std::string& url);
  void OnBanner(const HttpReply& reply, int index);

  Ref<Text> titleText_;
  Ref<Text> descText2_;
  Ref<ScrollView> descScroll_;
  std::array<Ref<Node>, kMaxNotices> tabs_;
  std::array<Ref<Image>, kMaxNotices> currentTabImg_;
  Ref<Image> bannerImg_;
  Ref<Toggle> onceCheckBox_;

  int currentNoticeIndex_ = 0;
};

}  // namespace Vask
