/*
 * Checks the profile and report screens opened from the lobby. RecordOf scripts a profile reply,
 * shows the screen for a user id and returns the texts of its rows, so the tests can vary the
 * wins, the losses and whose profile it is. The report form needs no server, and its toggles are
 * read directly.
 */
#include <fmt/format.h>

#include "engine/controls/Button.h"
#include "title/SettingsJourney.h"
#include "title/profile/ReportUI.h"
#include "title/profile/UserInfoUI.h"

namespace Vask {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Profile : public SettingsJourney {
 protected:
  /// The six rows of the battle record.
  std::vector<std::string> RecordOf(const std::string& userId, int wins, int losses) {
    Script(&Api::userProfileApi,
           fmt::format(R"({{"result":0,"nickName":"Bo","nation":2,"accountLevel":7,"pvpRankPoint":1200,)"
                       R"("maxPVPRankPoint":1500,"pvpWinCnt":{},"pvpLoseCnt":{},"maxCoOpWave":31,"generalKind":12,)"
                       R"("criticalDamage":1234}})",
                       wins, losses));
    The<UserInfoUI>().ShowUI(userId);
    Settle();
    std::vector<std::string> rows;
    for (const App::NodeView& row : Views("playerRecodeInfoTexts_")) rows.push_back(row.text.value());
    return rows;
  }
};

TEST_F(Profile, ShowsTheServersRecordButThePlayersOwnCriticalDamage) {
  EXPECT_THAT(RecordOf("other", 1, 2), ElementsAre("1", "33%", "1,500", "31", "12", "1,234%"));
  EXPECT_EQ(TextOf("ranknameText_"), LocalText(Data().GetPvpTier(MyInfo::GetEnemyRankTier(1200))->nameLocalId));
  // No battles at all must give 0% and not a division by zero.
  EXPECT_EQ(RecordOf("other", 0, 0).at(1), "0%");
  // One win in eight is 12.5% and three in eight are 37.5%. They become 12% and 38%, so a half
  // goes to the even number.
  EXPECT_EQ(RecordOf("other", 1, 7).at(1), "12%");
  EXPECT_EQ(RecordOf("other", 3, 5).at(1), "38%");

  Data().totalCriticalDamage_g = 250;
  // For the player's own id the last row comes from Data(), although the reply still says 1234.
  EXPECT_EQ(RecordOf(Data().userID_g, 1, 2).at(5), "250%");
}

TEST_F(Profile, StaysClosedWithoutASoundReply) {
  // Code 5 closes without a word. The last case reports success but carries no profile, and must
  // be treated as an error all the same.
  const std::pair<int, std::string> cases[] = {
      {5, ""}, {1, "Network error : 1"}, {3, LocalText(DataMgr::TEXT_USER_INFO_ERROR)}, {0, "Network error"}};
  for (const auto& [code, toast] : cases) {
    Script(&Api::userProfileApi, fmt::format(R"({{"result":{}}})", code));
    Tap("LobbyUI::OnMyUserInfo");
    Settle();
    EXPECT_EQ(Toast(), toast);
    EXPECT_FALSE(IsShown("UserInfoUI"));
  }
}

TEST_F(Profile, TheReportFormTicksAtMostOneReason) {
  ReportUI& form = The<ReportUI>();
  const auto ticked = [&form] {
    std::vector<int> reasons;
    // A reason is known by its toggle's place among the form's children, which must match the
    // number passed to OnToggleChanged.
    const std::vector<Toggle*> toggles = form.GetNode().GetAllInChildren<Toggle>();
    for (int reason = 0; reason < std::ssize(toggles); ++reason) {
      if (toggles[reason]->IsOn()) reasons.push_back(reason);
    }
    return reasons;
  };
  form.ShowUI();
  Tap("ReportUI::OnToggleChanged", 0);
  // A second reason replaces the first, and tapping the ticked one again clears it.
  Tap("ReportUI::OnToggleChanged", 2);
  EXPECT_THAT(ticked(), ElementsAre(2));
  Tap("ReportUI::OnToggleChanged", 2);
  EXPECT_THAT(ticked(), IsEmpty());

  Tap("ReportUI::OnToggleChanged", 4);
  Back();
  // A tick left when the form was closed must not come back with it.
  form.ShowUI();
  EXPECT_THAT(ticked(), IsEmpty());
}

}  // namespace
}  // namespace Vask
