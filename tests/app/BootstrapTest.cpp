/*
 * Starts the app up to its title scene and enters that scene twice, to check that its data is
 * loaded on both entries.
 */
#include "core/DataMgr.h"
#include "core/boot/LoadingScene.h"
#include "core/services/AppLovinMgr.h"
#include "support/Journey.h"

namespace Vask {
namespace {

using Bootstrap = Testing::Journey;

TEST_F(Bootstrap, TheTitleSceneLoadsTheShippedTablesAtEveryEntry) {
  options_.server = "http://127.0.0.1:9/";
  Restart();
  const DataMgr& data = DataMgr::Instance();
  EXPECT_FALSE(data.bTablesLoaded_);

  TickUntilScene("SceneTitle");
  const GeneralEntity* general = data.GetGeneral(104);
  ASSERT_NE(general, nullptr);
  EXPECT_EQ(LocalText(general->nameLocalId), "Guan Yu");
  EXPECT_NE(data.battleInfo_g.chineseBumberString[9], "");
  EXPECT_EQ(data.ApiUrl(&MorvixSystemInfo::LoginApi), options_.server + data.systemInfo_g.LoginApi);
  const AppLovinMgr* ads = AppLovinMgr::Instance();
  EXPECT_NE(ads, nullptr);

  // Blanked so that only a second load can fill it again.
  DataMgr::Instance().systemInfo_g = {};
  LoadingScene::GoTo("SceneTitle");
  // Lets the change of scene begin; the wait below could otherwise end at the old title scene.
  Tick();
  TickUntilScene("SceneTitle");
  EXPECT_NE(data.systemInfo_g.LoginApi, "");
  EXPECT_EQ(data.GetGeneral(104), general);
  EXPECT_EQ(AppLovinMgr::Instance(), ads);
}

}  // namespace
}  // namespace Vask
