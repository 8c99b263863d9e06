/*
 * Shows the lobby's notices one at a time, with tabs, arrows and a banner. The notices stay in
 * LobbyUI and are read from there by the current index, which this screen keeps. Tabs and arrows
 * lead to ShowNotice, which fills the texts and sets the banner; a downloaded banner arrives later
 * and is matched against the index.
 */
#include "events/notices/TitleNoticeUI.h"

#include "core/SoundControl.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "engine/device/HttpClient.h"
#include "engine/device/System.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "events/notices/NoticeText.h"
#include "lobby/LobbyUI.h"

namespace Vask {
namespace {

constexpr Color kCurrentTab = Color::FromHex(0x547bff);
/// For a notice without a banner of its own.
constexpr std::string_view kPlainBanner = "Logo/FiveBanners";

const std::vector<TitleNoticeData>& Notices() { return LobbyUI::Instance()->noticeList_; }
int NoticeCount() { return static_cast<int>(Notices().size()); }

}  // namespace

void TitleNoticeUI::Bind(Binder& layout) {
  layout.Field("titleText_", titleText_);
  layout.Field("descText2_", descText2_);
  layout.Field("descScroll_", descScroll_);
  layout.Field("tabs_", tabs_);
  layout.Field("currentTabImg_", currentTabImg_);
  layout.Field("bannerImg_", bannerImg_);
  layout.Field("onceCheckBox_", onceCheckBox_);
  layout.Tap("OnTabButton", &TitleNoticeUI::OnTabButton);
  layout.Tap("OnLeftButton", &TitleNoticeUI::OnLeftButton);
  layout.Tap("OnRightButton", &TitleNoticeUI::OnRightButton);
  layout.Tap("OnBannerButton", &TitleNoticeUI::OnBannerButton);
  layout.Tap("OnCloseButton", &TitleNoticeUI::OnCloseButton);
}

void TitleNoticeUI::ShowUI() {
  SetOpen(true);
  ShowNotice(0);
}

void TitleNoticeUI::ShowNotice(int index) {
  // The arrows rely on this check: left of notice 0 asks for -1, right of the last asks for the
  // count, and both leave the screen as it is.
  if (index < 0 || index >= NoticeCount()) return;
  // Set before DownloadBanner, which captures it, and UpdateTabs, which colours the current tab by
  // it.
  currentNoticeIndex_ = index;
  const TitleNoticeData& notice = Notices()[index];
  DownloadBanner(notice.imgURL_);
  titleText_->SetText(notice.title_);
  descText2_->SetText(FormatNoticeBody(notice.content_));
  descScroll_->SetOffset(0);
  UpdateTabs();
}

void TitleNoticeUI::UpdateTabs() {
  for (int index = 0; index < std::ssize(tabs_); ++index) {
    tabs_[index]->SetActive(index < NoticeCount());
    currentTabImg_[index]->SetColor(index == currentNoticeIndex_ ? kCurrentTab : kWhite);
  }
}

void TitleNoticeUI::DownloadBanner(const std::string& url) {
  if (!IsWebAddress(url)) return bannerImg_->SetPicture(kPlainBanner);
  // Not through the game server's queue: the address may be anyone's, and must not get the token.
  HttpClient::Instance().Get(
      url, {this, [this, index = currentNoticeIndex_](const HttpReply& reply) { OnBanner(reply, index); }});
}

void TitleNoticeUI::OnBanner(const HttpReply& reply, int index) {
  // A banner that arrives after the player has turned the page or closed the screen is dropped; it
  // would otherwise appear over another notice.
  if (index != currentNoticeIndex_ || !IsActive()) return;
  if (!reply.Ok()) {
    Log::Warning("The banner of a notice cannot be fetched: {}", reply.error);
  } else if (!bannerImg_->SetPictureFromBytes(reply.body)) {
    Log::Warning("The banner of a notice is no picture");
  }
}

void TitleNoticeUI::OnTabButton(int index) {
  // A tap on the current tab would otherwise fetch the banner again and scroll the text back to
  // the top.
  if (index != currentNoticeIndex_) ShowNotice(index);
}

void TitleNoticeUI::OnLeftButton() {
  PlaySound(Sounds::kButton);
  ShowNotice(currentNoticeIndex_ - 1);
}

void TitleNoticeUI::OnRightButton() {
  PlaySound(Sounds::kButton);
  ShowNotice(currentNoticeIndex_ + 1);
}

void TitleNoticeUI::OnBannerButton() {
  PlaySound(Sounds::kButton);
  SetOpen(false);
  // The list belongs to the lobby and may have become shorter since the page was drawn.
  if (currentNoticeIndex_ >= NoticeCount()) return;
  const std::string& link = Notices()[currentNoticeIndex_].linkURL_;
  if (IsWebAddress(link)) System::Instance().OpenLink(link);
}

void TitleNoticeUI::OnCloseButton() {
  PlaySound(Sounds::kButton);
  SetOpen(false);
  // An unticked box leaves the stored value alone; it does not write 0.
  if (onceCheckBox_->IsOn()) Settings::Instance().SetInt(kSilencedToday, 1);
}

}  // namespace Vask
