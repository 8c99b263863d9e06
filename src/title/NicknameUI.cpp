/*
 * Takes the name of a new account, prepares the local player data and asks TitleUI to join. The
 * nation must have been chosen before, since the emblem, the starter deck and the join request all
 * read myNation_.
 */
#include "title/NicknameUI.h"

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/tables/TextLists.h"
#include "core/views/PicturePaths.h"
#include "engine/base/Settings.h"
#include "engine/controls/TextField.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "title/TitleUI.h"
#include "title/account/StarterDeck.h"

namespace Vask {
namespace {

// Gives the local player data a newcomer's state: a play count of 0 for the lead general of each
// stage, and the nation's starter deck in the first deck slot with its cards owned.
void EquipNewcomer(DataMgr& data) {
  MyInfo& me = data.myInfo_g;
  me.myStageGeneralPlayCnt_.clear();
  for (const StageGeneralEntity& stage : data.g_stageGeneralExcel) me.myStageGeneralPlayCnt_[stage.LeadGeneralId] = 0;

  me.myCardDeckSettings[0] = StarterDeck(me.myNation_);
  for (const int id : me.myCardDeckSettings[0]) {
    // An id for which no card can be made stays in the deck but adds no owned card.
    if (CardPtr card = MakeCard(id)) me.myHaveCardDeckList.push_back(std::move(card));
  }
}

}  // namespace

void NicknameUI::Bind(Binder& layout) {
  layout.Field("titleUI_", titleUI_);
  layout.Field("nickNameInput_", nickNameInput_);
  layout.Field("nationIcon_", nationIcon_);
  layout.Field("nickNameCountText_", nickNameCountText_);
  layout.Tap("OnConfirmButton", &NicknameUI::OnConfirmButton);
  layout.Tap("OnNameChanged", &NicknameUI::OnNameChanged);
}

int NicknameUI::RefusalText(std::string_view name) {
  // If the length is acceptable, the characters are left as the reason.
  return DataMgr::IsNameLength(CharacterCount(name)) ? DataMgr::TEXT_DONT_USE_NICKNAME
                                                     : DataMgr::TEXT_NICKNAME_LENGTH_DESC;
}

void NicknameUI::ShowUI() {
  SetActive(true);
  nickNameInput_->SetLimit(DataMgr::MAX_NICKNAME_LENGTH);
  nationIcon_->SetPicture(PicturePaths::NationEmblem(DataMgr::Instance().myInfo_g.myNation_));
  // The field may still hold an earlier name, so the counter has to be brought up to date without
  // waiting for typing.
  OnNameChanged();
}

void NicknameUI::OnNameChanged() {
  const std::string name = nickNameInput_->Value();
  // The field counts towards the longest name that the server accepts.
  nickNameCountText_->SetText(fmt::format("{}/{}", CharacterCount(name), DataMgr::MAX_NICKNAME_LENGTH));
}

void NicknameUI::OnConfirmButton() {
  PlaySound(Sounds::kButton);
  DataMgr& data = DataMgr::Instance();
  MyInfo& me = data.myInfo_g;
  // The name is stored before the server has answered; SendJoin only starts the request.
  me.myNickName_ = nickNameInput_->Value();
  Settings::Instance().SetString("TestNickName", me.myNickName_);
  Settings::Instance().SetInt("nationCode", me.myNation_);
  EquipNewcomer(data);
  titleUI_->SendJoin(me.myNickName_, me.myNation_, StoredAccount::Type(PlatformType::Google), data.platformId_g);
  SetActive(false);
}

}  // namespace Vask
