#include <algorithm>

#include "core/DataMgr.h"
#include "core/files/LocalFiles.h"
#include "core/util/Saturate.h"
#include "engine/base/Log.h"
#include "engine/device/Storage.h"

namespace Vask {
namespace {

constexpr std::string_view kReplayFile = "/replay.dat";

MyQuestData* FindQuest(std::vector<MyQuestData>& quests, int id) {
  for (MyQuestData& quest : quests) {
    if (quest.questId_ == id) return &quest;
  }
  return nullptr;
}

void AddProgress(std::vector<MyQuestData>& quests, MissionType conditionType, int amount) {
  for (MyQuestData& quest : quests) {
    if (quest.questConditionType_ != conditionType) continue;
    quest.currentProgress_ = std::min(SaturatingAdd(quest.currentProgress_, amount), quest.goalProgress_);
  }
}

template <class Record>
bool Load(std::string_view file, Record (*decode)(std::string_view), std::string (*encode)(const Record&),
          Record& record) {
  Engine::Storage& storage = Engine::Storage::Instance();
  if (!storage.Exists(file)) return false;
  try {
    const std::string bytes = storage.Read(file).value_or("");
    record = decode(bytes);
    // The format can say more than the record holds (quests past a list's size, an object that nothing reaches), which
    // the next save would drop: the file as it came is kept beside first.
    if (encode(record) != bytes) {
      Engine::Log::Warning("{} holds more than the game reads of it, and a copy is kept", file);
      storage.KeepCopy(file);
    }
    return true;
  } catch (const Nrbf::FormatError& error) {
    Engine::Log::Warning("{} cannot be read and is set aside: {}", file, error.what());
    storage.SetAside(file);
    return false;
  }
}

}  // namespace

MyQuestData* DataMgr::GetMyDayQuest(int id) { return FindQuest(myAchieve_g.myDayQuestList_, id); }
MyQuestData* DataMgr::GetMyAchieve(int id) { return FindQuest(myAchieve_g.myAchieveQuestList_, id); }

void DataMgr::UpdateMissionProgress(MissionType questConditionType, int addProgressCnt) {
  AddProgress(myAchieve_g.myDayQuestList_, questConditionType, addProgressCnt);
  AddProgress(myAchieve_g.myAchieveQuestList_, questConditionType, addProgressCnt);
  missionProgressChanged_.Raise();  // before the save, as the mission page marks what is now complete
  SaveAchieve();
}

void DataMgr::SaveAchieve() const { Engine::Storage::Instance().Write(achieveFile_, EncodeAchieve(myAchieve_g)); }

bool DataMgr::LoadAchieve() { return Load(achieveFile_, DecodeAchieve, EncodeAchieve, myAchieve_g); }

bool DataMgr::SaveReplay() const {
  Engine::Log::Debug("Save~~!! : {}", kReplayFile);
  return Engine::Storage::Instance().Write(kReplayFile, EncodeReplay(replayInfo_g));
}

bool DataMgr::LoadReplay() {
  const bool loaded = Load(kReplayFile, DecodeReplay, EncodeReplay, replayInfo_g);
  if (!loaded) Engine::Log::Error("File not found");
  return loaded;
}

}  // namespace Vask
