/*
 * Registers the classes of the title folder and of its profile, settings and tutorial subfolders.
 * Apart from Components.h, headers and entries match one to one, fourteen of each, so adding or
 * dropping a class changes both lists. GameComponents runs this list second, right after the core
 * one.
 */
#include "app/components/Components.h"
#include "title/ChoiceNationUI.h"
#include "title/ContactUI.h"
#include "title/LogoUI.h"
#include "title/NicknameUI.h"
#include "title/TitleUI.h"
#include "title/profile/ReportUI.h"
#include "title/profile/UserInfoUI.h"
#include "title/settings/AccountHelpUI.h"
#include "title/settings/AccountLinkUI.h"
#include "title/settings/ContractViewUI.h"
#include "title/settings/SettingUI.h"
#include "title/tutorial/TouchMask.h"
#include "title/tutorial/TutorialUI.h"
#include "title/tutorial/TypeEffect.h"

namespace App {

void AddTitleComponents(Engine::ComponentRegistry& components) {
  using namespace Vask;
  // The using directive ends with the function, so Vask's names don't spill into the rest of App.
  components.Add<AccountHelpUI>("AccountHelpUI");
  components.Add<AccountLinkUI>("AccountLinkUI");
  components.Add<ChoiceNationUI>("ChoiceNationUI");
  components.Add<ContactUI>("ContactUI");
  components.Add<ContractViewUI>("ContractViewUI");
  components.Add<LogoUI>("LogoUI");
  components.Add<NicknameUI>("NicknameUI");
  components.Add<ReportUI>("ReportUI");
  components.Add<SettingUI>("SettingUI");
  components.Add<TitleUI>("TitleUI");
  components.Add<TouchMask>("TouchMask");
  components.Add<TutorialUI>("TutorialUI");
  components.Add<TypeEffect>("TypeEffect");
  components.Add<UserInfoUI>("UserInfoUI");
}

}  // namespace App
