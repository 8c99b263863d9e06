#include "app/components/Components.h"
#include "title/ChoiceNationUI.h"
#include "title/ContactUI.h"
#include "title/LogoUI.h"
#include "title/NicknameUI.h"
#include "title/TitleUI.h"
#include "title/TutorialUI.h"
#include "title/profile/ReportUI.h"
#include "title/profile/UserInfoUI.h"
#include "title/settings/AccountHelpUI.h"
#include "title/settings/ContractViewUI.h"

namespace App {

void AddTitleComponents(Engine::ComponentRegistry& components) {
  using namespace Vask;
  components.Add<AccountHelpUI>("AccountHelpUI");
  components.Add<ChoiceNationUI>("ChoiceNationUI");
  components.Add<ContactUI>("ContactUI");
  components.Add<ContractViewUI>("ContractViewUI");
  components.Add<LogoUI>("LogoUI");
  components.Add<TutorialUI>("TutorialUI");
  components.Add<NicknameUI>("NicknameUI");
  components.Add<ReportUI>("ReportUI");
  components.Add<TitleUI>("TitleUI");
  components.Add<UserInfoUI>("UserInfoUI");
}

}  // namespace App
