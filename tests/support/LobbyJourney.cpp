#include "support/LobbyJourney.h"

#include "core/TableLoader.h"
#include "core/net/VaskNetworkManager.h"
#include "core/ui/FadeControlUI.h"
#include "engine/base/Settings.h"
#include "engine/scene/Scenes.h"
#include "support/Accounts.h"

namespace Testing {

using namespace Vask;

namespace {

constexpr int kTutorialCount = 6;

// An operation is a pointer to a member of systemInfo_g, and that member holds its path.
const std::string& PathOf(Request::Operation operation) { return DataMgr::Instance().systemInfo_g.*operation; }

}  // namespace

void LobbyJourney::SetUp() {
  Journey::SetUp();
  SkipTutorials();
  JoinAsGuest();
  ComeToRest();
}

// The account is seeded and remembered before the title is reached, so no sign-up is played; from
// the title on, ticks alone lead to the lobby.
void LobbyJourney::SetUpWith(const AccountSeed& seed) {
  Journey::SetUp();
  RememberGuest(SeedAccount(ServerOf(GetPilot().GetGame()), seed));
  SkipToTitle();
  ComeToRest();
}

void LobbyJourney::ComeToRest() {
  WaitForLobby();
  CloseScreens();
  // Comes last, so that a test's checks do not count the requests of the arrival itself.
  ForgetPosts();
}

void LobbyJourney::SkipTutorials() {
  for (int id = 1; id <= kTutorialCount; ++id) Settings::Instance().SetInt("tutorial" + std::to_string(id), 1);
}

void LobbyJourney::WaitForLobby() {
  TickUntilScene("SceneLobby");
  // Listens before the next tick, so that what the lobby sends from that tick on is recorded.
  ListenToQueue();
  Tick();
  const Ref<Node> cover = Lobby().fadeControl_->GetNode().Find("fadePanel");
  TickUntil([&] { return cover && !cover->IsActive(); });
  Settle();
}

void LobbyJourney::Settle() {
  TickUntil([] { return VaskNetworkManager::Instance()->IsIdle(); });
  Tick();
}

void LobbyJourney::CloseScreens() {
  // The condition does the work: each round presses back once and answers false, so the top screen
  // is looked at afresh. If each press closes one, two open screens take two presses and a third
  // look.
  TickUntil([this] {
    if (Lobby().TopPopupUI() == nullptr) return true;
    Back();
    return false;
  });
}

void LobbyJourney::OpenPage(LobbyPage page) {
  Tap("NestedScrollManager::MenuClick", static_cast<int>(page));
  TickSeconds(1);
}

void LobbyJourney::ReturnFromBattle(BattleNextType action) {
  // Both values are set before the load, so they are in place when the lobby's entry runs.
  Data().bFormBattle_ = true;
  Data().battleNextType_g = action;
  Scenes::Instance().Load("SceneLobby");
  Tick();
  ListenToQueue();
  Tick();
}

void LobbyJourney::RestartAndLogIn() {
  Restart();
  SkipToTitle();
  TickUntil([this] {
    // Taps only while the title offers the button, and reads the scene anew afterwards, since the
    // tap's own tick may change it.
    if (Scene() == "SceneTitle" && CanTap("TitleUI::OnLoginButton")) Tap("TitleUI::OnLoginButton");
    return Scene() == "SceneLobby";
  });
  WaitForLobby();
  CloseScreens();
}

void LobbyJourney::ListenToQueue() {
  VaskNetworkManager::Instance()->standIn_ = [this](const std::string& url, const Form& form) {
    posts_.push_back({url, {form.Fields().begin(), form.Fields().end()}});
    // Scripts match by the end of the URL, in the map's sorted order: if two paths fit, the first
    // in that order answers. An empty result leaves the request to the server.
    for (const auto& [path, reply] : scripts_) {
      if (url.ends_with(path)) return std::optional(reply);
    }
    return std::optional<std::string>();
  };
}

void LobbyJourney::Script(Operation operation, std::string reply) { scripts_[PathOf(operation)] = std::move(reply); }

void LobbyJourney::Unscript(Operation operation) { scripts_.erase(PathOf(operation)); }

std::vector<LobbyJourney::Fields> LobbyJourney::Posts(Operation operation) const {
  std::vector<Fields> forms;
  for (const Post& post : posts_) {
    if (post.url == Data().ApiUrl(operation)) forms.push_back(post.fields);
  }
  return forms;
}

// If A, C, B were sent, expecting A, B fails with an empty `among`, but holds with `among` as A,
// B, since C is then left out. A repeated request counts each time.
testing::AssertionResult LobbyJourney::PostedInOrder(const std::vector<Operation>& operations,
                                                     const std::vector<Operation>& among) const {
  std::vector<std::string> expected;
  expected.reserve(operations.size());
  std::vector<std::string> sent;
  for (const Operation operation : operations) expected.push_back(Data().ApiUrl(operation));
  for (const Post& post : posts_) {
    const auto isIt = [&](Operation operation) { return post.url == Data().ApiUrl(operation); };
    if (among.empty() || std::any_of(among.begin(), among.end(), isIt)) sent.push_back(post.url);
  }
  if (sent == expected) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "sent " << testing::PrintToString(sent);
}

void LobbyJourney::HoldRequests(bool hold) { VaskNetworkManager::Instance()->SetEnabled(!hold); }

std::vector<std::string> LobbyJourney::TextsOf(std::string_view path) {
  std::vector<std::string> texts;
  for (const App::NodeView& view : Views(path)) texts.push_back(view.text.value());
  return texts;
}

std::string LobbyJourney::Toast() { return IsShown("TipMsgUI") ? TextOf("TipMsgUI/msgText_") : ""; }

void LobbyJourney::UseLanguage(LanguageType language) {
  TableLoader::ChangeLocalize(language);
  TableLoader::UseLanguage(language);
  // Loading the scene again builds the lobby's texts anew in the chosen language.
  ReturnFromBattle();
  WaitForLobby();
  CloseScreens();
}

}  // namespace Testing
