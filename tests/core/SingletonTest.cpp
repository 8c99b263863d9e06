/*
 * Checks that one instance of a Singleton component lives on across scene loads, whether it came
 * with a scene or was made on demand. Both tests load the scene Hall, which brings a Jukebox of
 * its own, and then count those left under the stage's root.
 */
#include "core/Singleton.h"
#include "support/EngineTest.h"

namespace Testing {

class Jukebox : public Singleton<Jukebox> {};

class SingletonTest : public EngineTest {
 protected:
  SingletonTest() {
    Register<Jukebox>("Jukebox");
    AddAsset("Scenes/Hall.xml", R"(<Scene name="Hall"><Node name="Own" component="Jukebox"/></Scene>)");
  }

  static std::vector<Jukebox*> All() { return Engine::Stage::Instance().Root().GetAllInChildren<Jukebox>(); }
};

TEST_F(SingletonTest, TheOneOfTheFirstSceneOutlastsThoseOfLaterOnes) {
  LoadScene("Hall");
  const Engine::Ref<Jukebox> first = &Jukebox::Instance();
  EXPECT_EQ(first->GetNode().Name(), "Own");
  // This load brings a second Jukebox, which has to give way to the first.
  LoadScene("Hall");
  EXPECT_EQ(&Jukebox::Instance(), first.Get());
  EXPECT_THAT(All(), testing::ElementsAre(first.Get()));
}

TEST_F(SingletonTest, IsMadeWhenThereIsNone) {
  Jukebox::Instance().GetNode().Destroy();
  const Engine::Ref<Jukebox> made = &Jukebox::Instance();
  EXPECT_EQ(made->GetNode().Name(), "Testing.Jukebox");
  LoadScene("Hall");
  EXPECT_THAT(All(), testing::ElementsAre(made.Get()));
}

}  // namespace Testing
