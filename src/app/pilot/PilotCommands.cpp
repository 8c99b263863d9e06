/*
 * Turns lines of text into actions on the game and answers in JSON. ServeCommands reads a line,
 * Execute looks up its first word and passes a Call to the matching function, which takes its
 * arguments from the Words and adds keys to an answer that starts out as ok. Functions read their
 * arguments and reject leftover words before they act, so a mistyped line has no effect. A Refusal
 * anywhere on the way replaces the answer and the loop goes on.
 */
#include "app/pilot/PilotCommands.h"

#include <charconv>
#include <istream>
#include <map>
#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/pilot/BattleLaunch.h"
#include "app/pilot/ScreenView.h"
#include "battle/BattleMainMgr.h"
#include "board/Board.h"
#include "board/Turret.h"
#include "board/enemies/EnemyBase.h"
#include "engine/draw/Painter.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "match/CmdHandler.h"

namespace App {
using namespace Engine;
namespace {

using Json = nlohmann::ordered_json;

/// A command that cannot be carried out, and has changed nothing.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The words of a command line, taken from the left.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}

  /// Empty at the end of the line.
  std::string_view Next() {
    // When only blanks are left, the search returns npos, which the minimum turns into the whole
    // rest, so the word comes out empty.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    // Drops the word and just one blank after it. Rest therefore keeps further blanks: "type", two
    // blanks and "hi" types " hi".
    rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
    return word;
  }

  template <class T>
  T Number(std::string_view name) {
    const std::string_view word = Next();
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so "12x" is refused, and so is "3.5" where an integer is
    // wanted. The last test is for floats, since from_chars also accepts "inf" and "nan".
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
      throw Refusal(fmt::format("{} must be a number, not \"{}\"", name, word));
    }
    return number;
  }

  /// All that is left, blanks included.
  std::string Rest(std::string_view name) const {
    if (rest_.empty()) throw Refusal(fmt::format("{} is missing", name));
    return std::string(rest_);
  }

  // Looks ahead without taking a word, so an optional argument can still be read afterwards.
  bool IsAtEnd() const { return rest_.find_first_not_of(kBlanks) == std::string_view::npos; }

  void End() {
    if (const std::string_view word = Next(); !word.empty()) throw Refusal(fmt::format("unexpected \"{}\"", word));
  }

 private:
  static constexpr std::string_view kBlanks = " \t";

  std::string_view rest_;
};

/// One command at work: it reads its words and adds its keys to the answer.
struct Call {
  Pilot& pilot;
  Words words;
  Json answer{{"ok", true}};
};

// The rectangle is written as x, y, width and height in whole pixels. Keys that do not apply to a
// node are left out, so a reader must test for "text", "missing" and "tap".
Json Describe(const NodeView& view) {
  const auto whole = [](float pixels) { return std::lround(pixels); };
  const Vec2 size = view.rect.Size();
  Json node{{"path", view.path},
            {"rect", {whole(view.rect.min.x), whole(view.rect.min.y), whole(size.x), whole(size.y)}}};
  if (view.text) {
    node["text"] = *view.text;
    node["cut"] = view.cut;
  }
  if (!view.missingPicture.empty()) node["missing"] = true;
  if (view.control) {
    node["tap"] = view.control->tap;
    if (view.control->arg) node["arg"] = *view.control->arg;
    node["reachable"] = view.control->reachable;
  }
  return node;
}

void Tick(Call& call) {
  const auto count = call.words.Number<int64_t>("N");
  call.words.End();
  if (count < 0) throw Refusal("N must not be negative");
  call.pilot.Tick(count);
  if (call.pilot.GetGame().IsQuitting()) call.answer["quit"] = true;
}

// Sends the listed events in order at one pixel. "tap" is a press and a release with no tick in
// between, while "press", "move" and "release" leave room for ticks between them.
template <void (Input::*... kEvents)(Vec2)>
void Point(Call& call) {
  // Braces evaluate from left to right, so X is read before Y; function arguments would not
  // promise that order.
  const Vec2 pixel{call.words.Number<float>("X"), call.words.Number<float>("Y")};
  call.words.End();
  ((Input::Instance().*kEvents)(pixel), ...);
}

void Type(Call& call) {
  std::string text = call.words.Rest("TEXT");
  Input::Instance().Type(std::move(text));
}

void Back(Call& call) {
  call.words.End();
  Input::Instance().Back();
}

template <bool kPaused>
void SetPaused(Call& call) {
  call.words.End();
  call.pilot.GetGame().SetPaused(kPaused);
}

void Tree(Call& call) {
  call.words.End();
  call.answer["scene"] = Scenes::Instance().CurrentName();
  Json& nodes = call.answer["nodes"] = Json::array();
  for (const NodeView& view : ViewScreen()) {
    if (view.onScreen) nodes.push_back(Describe(view));
  }
}

void Shot(Call& call) {
  const std::string file = call.words.Rest("FILE");
  if (!Painter::Instance().SaveScreenshot(file)) throw Refusal("cannot write " + file);
}

Json Describe(const Vask::Board& board, int castleHp) {
  Json side{{"sp", board.currentSP_}, {"castle", castleHp}};
  // Created up front so that a side without units or enemies shows an empty array instead of
  // lacking the key.
  for (const char* list : {"levels", "slots", "units", "enemies"}) side[list] = Json::array();
  for (const Vask::GeneralData& card : board.myGeneralDeck) side["levels"].push_back(card.unitInGameLevel);
  for (int slot = 0; slot < Vask::Board::kSlots; ++slot) {
    // Given in canvas pixels, the same units that "tap" and "press" take. The position in this
    // array is the "slot" number of the units below.
    const Vec2 pixel = WorldToCanvas(board.SlotPosition(slot));
    side["slots"].push_back({std::lround(pixel.x), std::lround(pixel.y)});
  }
  for (const Vask::Turret* unit : board.buildedUnitTurrets) {
    side["units"].push_back({{"slot", unit->buildSlotIndex},
                             {"deck", unit->unitData_.deckIndex_},
                             {"star", unit->unitData_.unitStarLevel}});
  }
  for (const Vask::EnemyBase* enemy : board.enemyList_) {
    side["enemies"].push_back({{"number", enemy->enemyIndex}, {"hp", enemy->HP_}});
  }
  return side;
}

void Battle(Call& call) {
  call.words.End();
  const Vask::BattleMainMgr* battle = Vask::BattleMainMgr::Instance();
  if (battle == nullptr) throw Refusal("there is no battle");
  // The frame counter moves from the start on, so it tells a battle that ran from one given up while it waited.
  const int frame = Vask::CmdHandler::Instance()->frameIndex_;
  call.answer["started"] = battle->bStart_ || (battle->bGameOver_ && frame > 0);
  call.answer["over"] = battle->bGameOver_;
  call.answer["won"] = battle->bWinPlayer_;
  call.answer["frame"] = frame;
  // The local player's board comes first, the second player's after it.
  call.answer["boards"] = Json::array({Describe(Vask::Board::Of(false), battle->playerCastleHp_),
                                       Describe(Vask::Board::Of(true), battle->netPlayerCastleHp_)});
}

void Start(Call& call) {
  const std::string_view mode = call.words.Next();
  const std::optional<BattleKind> kind = ParseBattleKind(mode);
  if (!kind) throw Refusal(fmt::format("unknown mode \"{}\"", mode));
  const std::optional<int> id = call.words.IsAtEnd() ? std::nullopt : std::optional(call.words.Number<int>("ID"));
  call.words.End();
  // LaunchBattle needs working ticks to get its reply and to load the scene, and a paused or
  // quitting game would not provide them.
  if (call.pilot.GetGame().IsPaused() || call.pilot.GetGame().IsQuitting()) throw Refusal("the game is not running");
  try {
    LaunchBattle(call.pilot, *kind, id);
  } catch (const LaunchError& error) {
    // Turned into a Refusal so that the session goes on; ServeCommands would end it on other
    // exceptions.
    throw Refusal(error.what());
  }
}

Json Execute(Pilot& pilot, std::string_view line) {
  static const std::map<std::string_view, void (*)(Call&)> kCommands{
      {"tick", Tick},
      {"tap", Point<&Input::Press, &Input::Release>},
      {"press", Point<&Input::Press>},
      {"move", Point<&Input::Move>},
      {"release", Point<&Input::Release>},
      {"type", Type},
      {"back", Back},
      {"pause", SetPaused<true>},
      {"resume", SetPaused<false>},
      {"tree", Tree},
      {"battle", Battle},
      {"start", Start},
      {"shot", Shot},
  };
  // The words are views into the line, which must therefore outlive the call.
  Call call{pilot, Words(line)};
  const std::string_view name = call.words.Next();
  const auto command = kCommands.find(name);
  // A blank line ends up here too, with an empty name, so it also gets its one answer.
  if (command == kCommands.end()) throw Refusal(fmt::format("unknown command \"{}\"", name));
  command->second(call);
  // A member of a local is not moved on its own when returned; without the move, a whole tree of
  // nodes would be copied.
  return std::move(call.answer);
}

Json Failure(const std::exception& failure) { return {{"ok", false}, {"error", failure.what()}}; }

void Write(std::ostream& answers, const Json& answer) {
  constexpr int kOneLine = -1;
  // Bytes that are not valid UTF-8, for instance from a command quoted in an error, are replaced,
  // where the default would throw. Line breaks inside strings are escaped, so an answer stays on
  // one line. The flush matters to a caller that waits for the answer before it sends more.
  answers << answer.dump(kOneLine, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

}  // namespace

void ServeCommands(Pilot& pilot, std::istream& commands, std::ostream& answers) {
  for (std::string line; answers && std::getline(commands, line);) {
    // Accepts input with Windows line ends, whose carriage return would otherwise become part of
    // the last word.
    if (line.ends_with('\r')) line.pop_back();
    // Refusal is itself a std::exception, so its handler must stand first, or a mistyped command
    // would end the session.
    try {
      Write(answers, Execute(pilot, line));
    } catch (const Refusal& refusal) {
      Write(answers, Failure(refusal));
    } catch (const std::exception& failure) {
      Write(answers, Failure(failure));
      throw;
    }
  }
}

}  // namespace App
