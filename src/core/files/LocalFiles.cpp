/*
 * Turns the achievement and replay records into NRBF bytes and back. Encoding adds objects to a
 * `Graph` from the leaves up, since a parent stores the ids that `Add` returned, then sets `root`
 * and writes. Decoding reads a graph against a list of classes, follows ids down from `root` and
 * copies the values into a new record. Both directions pair a class with a tuple of fields by
 * position alone, so the two must change together. Graph objects point to the `Class` constants,
 * and reading a command compares those addresses.
 */
#include "core/files/LocalFiles.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>

#include <fmt/format.h>

#include "core/tables/GameConstants.h"

namespace Vask {
namespace {

using Nrbf::Class;
using Nrbf::FormatError;
using Nrbf::Graph;
using Nrbf::Id;
using Kind = Nrbf::Object::Kind;
using enum Nrbf::MemberType;

// For `kQuest`, `_items` gets the type name `Vask.MyQuestData[]`. `AddList` writes and `ItemsOf`
// reads the members in this order: array id, size, version.
Class ListOf(const Class& element) {
  return {fmt::format("System.Collections.Generic.List`1[[{}, {}]]", element.name, Nrbf::kLibraryName),
          {{"_items", GameClass, element.name + "[]"}, {"_size"}, {"_version"}},
          true};
}

// All command classes share this layout and differ only in name, which lets `ReadCommand` read the
// fields before it knows which class to expect.
Class CommandClass(const char* name) {
  return {name,
          {{"cmdType_"},
           {"frameIndex_"},
           {"unitActivateFrameIndex_"},
           {"slotIndex_"},
           {"slotIndexByCombineSource_"},
           {"deckIndex_"},
           {"enemyIndex_"},
           {"unitClass_"},
           {"bFastEnemy_", Boolean},
           {"bNetPlayer_", Boolean}}};
}

// The files' format: it must stay as it is, whatever becomes of the records' fields.
const Class kMission = {"MissionEntity",
                        {{"id"},
                         {"nameLocalId"},
                         {"descLocalId"},
                         {"slotType"},
                         {"category"},
                         {"nextMissionId"},
                         {"conditionType"},
                         {"conditionValue1"},
                         {"conditionValue2"},
                         {"rewardId"},
                         {"gainExp"}}};
const Class kQuest = {"Vask.MyQuestData",
                      {{"questId_"},
                       {"questConditionType_"},
                       {"goalProgress_"},
                       {"currentProgress_"},
                       {"bGetReward_", Boolean},
                       {"bComplted_", Boolean},
                       {"questInfo_", GameClass, kMission.name}}};
// The lists and records here copy names from constants above them, so the definitions must keep
// this order: globals of one source file are initialized from top to bottom.
const Class kQuestList = ListOf(kQuest);
const Class kAchieve = {
    "Vask.MyAchieve",
    {{"myDayQuestList_", SystemClass, kQuestList.name}, {"myAchieveQuestList_", SystemClass, kQuestList.name}}};

// By `CmdType`.
const std::array kCommands = {CommandClass("Vask.CmdBase"),
                              CommandClass("Vask.CmdCreateUnit"),
                              CommandClass("Vask.CmdUpgradeUnit"),
                              CommandClass("Vask.CmdCombineUnit"),
                              CommandClass("Vask.CmdCreateEnmey"),
                              CommandClass("Vask.CmdCreateMiddleBossEnemy"),
                              CommandClass("Vask.CmdCreateEnemyByBoss"),
                              CommandClass("Vask.CmdCreaetEnemyForPlayer")};
const Class& kCommandBase = kCommands.front();
const Class kCommandList = ListOf(kCommandBase);
const Class kReplay = {"Vask.ReplayInfo",
                       {{"randomSeed_"},
                        {"replayCmdList_", SystemClass, kCommandList.name},
                        {"myCardDeckSettings", Int32Array},
                        {"enemyCardDeckSettings", Int32Array}}};

// The fields that go with those members, in the same order, for both writing and reading.
auto MissionFields(auto& m) {
  return std::tie(m.id, m.nameLocalId, m.descLocalId, m.slotType, m.category, m.nextMissionId, m.conditionType,
                  m.conditionValue1, m.conditionValue2, m.rewardId, m.gainExp);
}

// `mission` takes the place of `questInfo_`, which is an object of its own in the graph and is
// named in the quest by id.
auto QuestFields(auto& q, Id& mission) {
  return std::tie(q.questId_, q.questConditionType_, q.goalProgress_, q.currentProgress_, q.bGetReward_, q.bComplted_,
                  mission);
}

auto CommandFields(auto& c) {
  // `bMixNetPlayerSource_` has no entry here; `AsStored` and `ReadSourceLane` carry it in the
  // source slot.
  return std::tie(c.cmdType_, c.frameIndex_, c.unitActivateFrameIndex_, c.slotIndex_, c.slotIndexByCombineSource_,
                  c.deckIndex_, c.enemyIndex_, c.unitClass_, c.bFastEnemy_, c.bNetPlayer_);
}

template <class... Fields>
Id AddInstance(Graph& graph, const Class& type, std::tuple<Fields...> fields) {
  const auto toValues = [](const auto&... field) { return std::vector{static_cast<std::int32_t>(field)...}; };
  return graph.Add({Kind::Instance, &type, std::apply(toValues, fields)});
}

template <class... Fields>
void Assign(std::tuple<Fields&...> fields, const std::vector<std::int32_t>& values) {
  // The comma fold runs left to right, so the fields take the values in order. The iterator is not
  // compared with the end: `values` must hold at least as many entries as there are fields.
  auto value = values.begin();
  std::apply([&](Fields&... field) { ((field = static_cast<Fields>(*value++)), ...); }, fields);
}

Id AddList(Graph& graph, const Class& list, const Class& element, std::vector<Id> items) {
  // Taken before `items` is moved into the array. Three items give the members array id, 3, 3.
  const auto size = static_cast<std::int32_t>(items.size());
  const std::int32_t changes = size;  // one for each item added
  return AddInstance(graph, list,
                     std::tuple(graph.Add({Kind::ObjectArray, &element, std::move(items)}), size, changes));
}

std::span<const Id> ItemsOf(const Graph& graph, Id id, const Class& list) {
  const std::vector<std::int32_t>& members = graph.MembersOf(id, list);
  const std::vector<Id>& items = graph.Get(members[0], Kind::ObjectArray).values;
  // The array may be longer than the list: with 4 entries and a size of 3, only the first 3 count.
  // The returned span points into `graph`, which must outlive it.
  const std::int32_t size = members[1];
  if (size < 0 || size > std::ssize(items)) throw FormatError("a list is longer than its array");
  return std::span(items).first(size);
}

/// Before any item is made: every item named is a copy, however often the file names the same one.
void RequireAtMost(std::size_t items, std::size_t most, std::string_view what) {
  if (items > most)
    throw FormatError(fmt::format("the file names {} {}, more than the {} of any record", items, what, most));
}

/// What the bytes are, when its reader takes them.
std::optional<std::string> WithinFile(std::string bytes) {
  if (bytes.size() > Engine::Storage::kLargestFile) return std::nullopt;
  return bytes;
}

std::size_t QuestsOf(const MyAchieve& achieve) {
  return achieve.myDayQuestList_.size() + achieve.myAchieveQuestList_.size();
}

// Serves one record only: the graph and the mission cache are not cleared between calls, so
// `EncodeAchieve` makes a new encoder each time. The cache points into the record, which must stay
// unchanged meanwhile.
class AchieveEncoder {
 public:
  std::optional<std::string> Encode(const MyAchieve& achieve) {
    if (QuestsOf(achieve) > kMostQuests) return std::nullopt;
    const Id day = AddQuests(achieve.myDayQuestList_);
    const Id lasting = AddQuests(achieve.myAchieveQuestList_);
    graph_.root = AddInstance(graph_, kAchieve, std::tuple(day, lasting));
    return WithinFile(Nrbf::Write(graph_));
  }

 private:
  Id AddQuests(const std::vector<MyQuestData>& quests) {
    std::vector<Id> items;
    for (const MyQuestData& quest : quests) {
      Id mission = quest.questInfo_ ? AddMission(*quest.questInfo_) : Nrbf::kNull;
      items.push_back(AddInstance(graph_, kQuest, QuestFields(quest, mission)));
    }
    return AddList(graph_, kQuestList, kQuest, std::move(items));
  }

  /// A row that two quests share is written once.
  Id AddMission(const MissionEntity& mission) {
    auto& [row, id] = missions_[mission.id];
    // The id alone does not decide: a mission with a known id but other contents gets its own
    // object, which replaces the cached one.
    if (row == nullptr || *row != mission) {
      row = &mission;
      id = AddInstance(graph_, kMission, MissionFields(mission));
    }
    return id;
  }

  Graph graph_;
  std::map<int, std::pair<const MissionEntity*, Id>> missions_;
};

std::vector<MyQuestData> ReadQuests(const Graph& graph, std::span<const Id> items) {
  std::vector<MyQuestData> quests;
  quests.reserve(items.size());
  for (const Id item : items) {
    MyQuestData& quest = quests.emplace_back();
    Id mission = Nrbf::kNull;
    Assign(QuestFields(quest, mission), graph.MembersOf(item, kQuest));
    // Quests that name the same mission each get a copy of it; a null id leaves `questInfo_`
    // empty.
    if (mission != Nrbf::kNull)
      Assign(MissionFields(quest.questInfo_.emplace(MissionEntity{})), graph.MembersOf(mission, kMission));
  }
  return quests;
}

// `at` throws for a type past the last class, so the callers test `IsInRange` before they come
// here.
const Class& ClassOf(const CmdBase& command) { return kCommands.at(static_cast<int>(command.cmdType_)); }

// The file has no member for the lane of a merge's source, so a source on the second lane is written as a slot past
// those of the first. A file without one reads as it always did.
constexpr int kSecondLaneSlots = GameConstants::MAX_UNIT_SPOT;

// Works on a copy, so the caller's command keeps its slot. With S for `kSecondLaneSlots`, slot 3
// of the second lane is stored as S + 3 and read back as 3 with the flag set.
CmdBase AsStored(CmdBase command) {
  if (command.bMixNetPlayerSource_) command.slotIndexByCombineSource_ += kSecondLaneSlots;
  return command;
}

void ReadSourceLane(CmdBase& command) {
  if (command.slotIndexByCombineSource_ < kSecondLaneSlots) return;
  command.slotIndexByCombineSource_ -= kSecondLaneSlots;
  command.bMixNetPlayerSource_ = true;
}

CmdBase ReadCommand(const Graph& graph, Id id) {
  const Nrbf::Object& object = graph.Get(id, Kind::Instance);
  // Guards `Assign`, which takes one value for each of the ten fields; an instance of the list or
  // replay class has fewer.
  if (object.values.size() != kCommandBase.members.size()) throw FormatError("a command is of the wrong class");
  CmdBase command;
  Assign(CommandFields(command), object.values);
  ReadSourceLane(command);
  // The range is tested after the lane is decoded, just as `EncodeReplay` tests the command before
  // its slot is shifted. The class must also match the type: an instance of `Vask.CmdCreateUnit`
  // whose `cmdType_` is 2 is refused.
  if (!command.IsInRange() || object.type != &ClassOf(command)) throw FormatError("a command is out of range");
  return command;
}

Id AddDeck(Graph& graph, std::span<const int> deck) {
  return graph.Add({Kind::Int32Array, nullptr, {deck.begin(), deck.end()}});
}

void ReadDeck(const Graph& graph, Id id, std::span<int> deck) {
  const std::vector<std::int32_t>& generals = graph.Get(id, Kind::Int32Array).values;
  // `copy` writes as many values as the file gives, so any other length must be refused first.
  if (generals.size() != deck.size()) throw FormatError("a deck has the wrong size");
  std::copy(generals.begin(), generals.end(), deck.begin());
}

}  // namespace

std::optional<std::string> EncodeAchieve(const MyAchieve& achieve) { return AchieveEncoder().Encode(achieve); }

MyAchieve DecodeAchieve(std::string_view bytes) { return DecodeAchieveUpTo(bytes, kMostQuests); }

MyAchieve DecodeAchieveUpTo(std::string_view bytes, std::size_t mostQuests) {
  const Graph graph = Nrbf::Read(bytes, std::array{&kAchieve, &kQuestList, &kQuest, &kMission});
  const std::vector<Id>& lists = graph.MembersOf(graph.root, kAchieve);
  const std::span<const Id> day = ItemsOf(graph, lists[0], kQuestList);
  const std::span<const Id> lasting = ItemsOf(graph, lists[1], kQuestList);
  // Counted before any quest is built, and over both lists together: 3 and 3 quests exceed a bound
  // of 5, even when both members name the same list.
  RequireAtMost(day.size() + lasting.size(), mostQuests, "quests");
  return {ReadQuests(graph, day), ReadQuests(graph, lasting)};
}

std::optional<std::string> EncodeReplay(const ReplayInfo& replay) {
  const std::vector<CmdBase>& list = replay.replayCmdList_;
  // Counts only what the loop below writes, so surplus commands that are out of range do not make
  // the encoding fail.
  if (static_cast<std::size_t>(std::ranges::count_if(list, &CmdBase::IsInRange)) > kMostCommands) return std::nullopt;
  Graph graph;
  std::vector<Id> items;
  for (const CmdBase& command : list) {
    const CmdBase stored = AsStored(command);
    // The range is tested on `command`, not on `stored`, whose shifted slot may lie past it.
    if (command.IsInRange()) items.push_back(AddInstance(graph, ClassOf(command), CommandFields(stored)));
  }
  const Id commands = AddList(graph, kCommandList, kCommandBase, std::move(items));
  const Id myDeck = AddDeck(graph, replay.myCardDeckSettings);
  const Id enemyDeck = AddDeck(graph, replay.enemyCardDeckSettings);
  graph.root = AddInstance(graph, kReplay, std::tuple(replay.randomSeed_, commands, myDeck, enemyDeck));
  return WithinFile(Nrbf::Write(graph));
}

ReplayInfo DecodeReplay(std::string_view bytes) { return DecodeReplayUpTo(bytes, kMostCommands); }

ReplayInfo DecodeReplayUpTo(std::string_view bytes, std::size_t mostCommands) {
  std::vector classes = {&kReplay, &kCommandList};
  for (const Class& command : kCommands) classes.push_back(&command);
  const Graph graph = Nrbf::Read(bytes, classes);

  ReplayInfo replay;
  Id commands = Nrbf::kNull;
  Id myDeck = Nrbf::kNull;
  Id enemyDeck = Nrbf::kNull;
  Assign(std::tie(replay.randomSeed_, commands, myDeck, enemyDeck), graph.MembersOf(graph.root, kReplay));
  const std::span<const Id> items = ItemsOf(graph, commands, kCommandList);
  RequireAtMost(items.size(), mostCommands, "commands");
  replay.replayCmdList_.reserve(items.size());
  // One bad command throws out of the whole decoding, so no partial replay is returned.
  for (const Id item : items) replay.replayCmdList_.push_back(ReadCommand(graph, item));
  ReadDeck(graph, myDeck, replay.myCardDeckSettings);
  ReadDeck(graph, enemyDeck, replay.enemyCardDeckSettings);
  return replay;
}

}  // namespace Vask
