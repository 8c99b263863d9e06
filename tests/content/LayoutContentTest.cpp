#include <algorithm>
#include <set>
#include <utility>

#include "core/DataMgr.h"
#include "core/boot/AssetManager.h"
#include "core/tables/TextLists.h"
#include "engine/device/Assets.h"
#include "engine/layout/Element.h"
#include "support/EngineTest.h"

namespace Vask {
namespace {

using LayoutContent = Testing::EngineTest;

bool HasFile(const std::string& path, const char* extension) {
  return exists(Testing::AssetDir() / (path + extension));
}

bool HasText(std::string_view id) {
  return DataMgr::Instance().g_localTextExcel.Find(ParseNumber<int>(id).value_or(0)) != nullptr;
}

/// The theme, and pieces that take parameters, are checked where they are used.
bool StandsAlone(const std::string& path) {
  return Engine::Assets::Instance().Read(path + ".xml")->find("<Piece") == std::string::npos;
}

void ExpectResolves(const Engine::Element& element) {
  for (const Engine::Attribute& attribute : element.attributes) {
    const auto& [name, value] = std::tie(attribute.name, attribute.text);
    if (name == "picture" || name.ends_with("Picture")) {
      EXPECT_TRUE(HasFile(value, ".svg") || HasFile(value, ".png")) << element.origin << ": no picture " << value;
    } else if (name == "textId" || (name == "text" && value.starts_with('@'))) {
      EXPECT_TRUE(HasText(value.substr(name == "text" ? 1 : 0))) << element.origin << ": no text " << value;
    }
  }
  for (const Engine::Element& child : element.children) ExpectResolves(child);
  for (const Engine::Element& entry : element.data) ExpectResolves(entry);
  for (const auto& [name, inner] : element.templates) ExpectResolves(*inner);
}

/// Calls `check` with the path of every layout that stands alone, and answers how many there were.
template <class Check>
int ForEachLayout(Check check) {
  AssetManager::Bootstrap();
  int layouts = 0;
  for (const std::filesystem::path file : Engine::Assets::Instance().List("")) {
    const std::string path = (file.parent_path() / file.stem()).generic_string();
    if (file.extension() != ".xml" || path.starts_with("Table/") || !StandsAlone(path)) continue;
    check(path);
    ++layouts;
  }
  return layouts;
}

// The journeys see only what they open; this also reaches hidden states, skins and particles.
TEST_F(LayoutContent, EveryLayoutLoadsAndItsPicturesAndTextsExist) {
  const int layouts = ForEachLayout([](const std::string& path) {
    EXPECT_NO_THROW(ExpectResolves(*Engine::Layouts::Instance().Find(path))) << path;
  });
  EXPECT_GT(layouts, 0);
}

void CollectTexts(const Engine::Element& element, std::set<int>& ids) {
  for (const Engine::Attribute& attribute : element.attributes) {
    const auto& [name, value] = std::tie(attribute.name, attribute.text);
    if (name == "textId" || (name == "text" && value.starts_with('@'))) {
      ids.insert(ParseNumber<int>(value.substr(name == "text" ? 1 : 0)).value_or(0));
    }
  }
  for (const Engine::Element& child : element.children) CollectTexts(child, ids);
  for (const auto& [name, inner] : element.templates) CollectTexts(*inner, ids);
}

/// Pairs of texts that word one thing in two ways, in a headline and in a list.
constexpr std::pair<int, int> kOneThing[] = {{4300, 12005}, {4301, 12006}, {4107, 4152}};

bool NameOneThing(const LocalizeTextEntity& a, const LocalizeTextEntity& b) {
  return a.enString == b.enString || std::ranges::count(kOneThing, std::pair{a.Id, b.Id}) > 0;
}

// Two labels of one screen that name different things, such as a button and a preview beside it, must not read alike
// in a translation, or the player cannot tell which is which.
void ExpectTellsApart(const std::string& path, const std::set<int>& ids) {
  const auto& texts = DataMgr::Instance().g_localTextExcel;
  for (auto first = ids.begin(); first != ids.end(); ++first) {
    for (auto second = std::next(first); second != ids.end(); ++second) {
      const LocalizeTextEntity* a = texts.Find(*first);
      const LocalizeTextEntity* b = texts.Find(*second);
      if (a == nullptr || b == nullptr || NameOneThing(*a, *b)) continue;
      for (auto language : {&LocalizeTextEntity::krString, &LocalizeTextEntity::jpString, &LocalizeTextEntity::cnString,
                            &LocalizeTextEntity::twString}) {
        EXPECT_NE(a->*language, b->*language) << path << ": texts " << a->Id << " and " << b->Id;
      }
    }
  }
}

TEST_F(LayoutContent, LabelsThatNameDifferentThingsReadApartInEveryLanguage) {
  ForEachLayout([](const std::string& path) {
    std::set<int> ids;
    CollectTexts(*Engine::Layouts::Instance().Find(path), ids);
    ExpectTellsApart(path, ids);
  });
}

}  // namespace
}  // namespace Vask
