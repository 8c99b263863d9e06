#include <algorithm>
#include <optional>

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
bool Load(std::string_view file, Record (*decode)(std::string_view),
          std::optional<std::string> (*encode)(const Record&), Record& record) {
  Engine::Storage& storage = Engine::Storage::Instance();
  if (!storage.Exists(file)) return false;
  try {
    const std::string bytes = storage.Read(file).value_or("");
    Record read = decode(bytes);
    // The format can say more than the record holds (quests past a list's size, an object that nothing reaches, one
    // named many times over), which the next save would not write as it was: the file as it came is kept beside first.
    if (encode(read) != bytes) {
      Engine::Log::Warning("{} holds more than the game reads of it, and a copy is kept", file);
      storage.KeepCopy(file);
    }
    record = std::move(read);
    return true;
  } catch (const Nrbf::FormatError& error) {
    Engine::Log::Warning("{} cannot be read and is set aside: {}", file, error.what());
    storage.SetAside(file);
    return false;
  }
}

/// A record that its reader would refuse is not written, and the file stays as it was.
template <class Record>
bool Save(std::string_view file, const Record& record, std::optional<std::string> (*encode)(const Record&)) {
  Engine::Storage& storage = Engine::Storage::Instance();
  const std::optional<std::string> bytes = encode(record);
  if (bytes) return storage.Write(file, *bytes);
  Engine::Log::Error("{} is not written: it would hold more than any save of the game's, which its reader refuses",
                     file);
  // Once until the player has been shown it, as the game saves after every change.
  if (storage.PendingTrouble() != Engine::Storage::Trouble::TooLarge) storage.ReportTooLarge();
  return false;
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

void DataMgr::SaveAchieve() const { Save(achieveFile_, myAchieve_g, EncodeAchieve); }

bool DataMgr::LoadAchieve() { return Load(achieveFile_, DecodeAchieve, EncodeAchieve, myAchieve_g); }

bool DataMgr::SaveReplay() const {
  Engine::Log::Debug("Save~~!! : {}", kReplayFile);
  return Save(kReplayFile, replayInfo_g, EncodeReplay);
}

bool DataMgr::LoadReplay() {
  const bool loaded = Load(kReplayFile, DecodeReplay, EncodeReplay, replayInfo_g);
  if (!loaded) Engine::Log::Error("File not found");
  return loaded;
}

}  // namespace Vask
