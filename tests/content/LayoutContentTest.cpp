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

// The journeys see only what they open; this also reaches hidden states, skins and particles.
TEST_F(LayoutContent, EveryLayoutLoadsAndItsPicturesAndTextsExist) {
  AssetManager::Bootstrap();
  int layouts = 0;
  for (const std::filesystem::path file : Engine::Assets::Instance().List("")) {
    const std::string path = (file.parent_path() / file.stem()).generic_string();
    if (file.extension() != ".xml" || path.starts_with("Table/") || !StandsAlone(path)) continue;
    EXPECT_NO_THROW(ExpectResolves(*Engine::Layouts::Instance().Find(path))) << path;
    ++layouts;
  }
  EXPECT_GT(layouts, 0);
}

}  // namespace
}  // namespace Vask
