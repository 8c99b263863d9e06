/*
 * Loads layouts on demand and keeps the results. Find takes the parsed file, has it expanded and
 * then resolves the tree from the root down: styles, parsed values, data children, node setup and
 * components, with templates taken out last. Parsed files and finished layouts are kept apart, so
 * a file that several layouts include is parsed once. The expander calls back into this class for
 * files and the theme.
 */
#include "engine/layout/Layouts.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/device/Assets.h"
#include "engine/layout/Expander.h"
#include "engine/layout/Theme.h"
#include "engine/scene/Stage.h"

namespace Engine {
namespace {

// Tags that make a node without naming a component; ResolveComponents looks others up in the
// registry.
constexpr std::array<std::string_view, 6> kPlainTags{"Node", "Scene", "Canvas", "Row", "Column", "Grid"};

std::vector<float> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string& word : SplitWords(text)) {
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, numbers.emplace_back());
    // Infinities and NaN get through from_chars, hence the finite check. One bad word empties the
    // whole list, so "1 2 x" counts as no numbers.
    if (error != std::errc() || end != last || !std::isfinite(numbers.back())) return {};
  }
  return numbers;
}

template <class T>
void ReadOptional(const Element& element, std::string_view key, std::optional<T>& value) {
  if (T given{}; element.Read(key, given)) value = given;
}

// The words must stand in the order of the enum's values from 0, as the index is cast directly.
template <class Enum>
void ReadEnum(const Element& element, std::string_view key, Enum& value,
              std::initializer_list<std::string_view> words) {
  if (const int choice = element.ReadChoice(key, words); choice >= 0) value = static_cast<Enum>(choice);
}

void ReadPlacement(const Element& element, Box& box) {
  // The pairs come first so that single sides can override them: size="100" with width="40" gives
  // 40 by 100.
  if (Vec2 size; element.Read("size", size)) box.size = {size.x, size.y};
  ReadOptional(element, "width", box.size[0]);
  ReadOptional(element, "height", box.size[1]);
  if (Vec2 inset; element.Read("inset", inset)) box.start = box.end = {inset.x, inset.y};
  ReadOptional(element, "left", box.start[0]);
  ReadOptional(element, "top", box.start[1]);
  ReadOptional(element, "right", box.end[0]);
  ReadOptional(element, "bottom", box.end[1]);
  element.Read("grow", box.grow);
  element.Read("float", box.floats);
}

void ReadPadding(const Element& element, Box& box) {
  std::vector<float> padding;
  if (!element.Read("padding", padding)) return;
  const size_t count = padding.size();
  if (count == 3 || count > 4) element.Fail("padding should be one, two or four numbers");
  // The remainder repeats a short list: "4 8" gives 4 and 8 at both ends, and a single number
  // serves all four sides. The reader rejects an empty list, so count is not zero here.
  box.paddingStart = {padding[0], padding[1 % count]};
  box.paddingEnd = {padding[2 % count], padding[3 % count]};
}

void ReadFlow(const Element& element, Box& box) {
  if (element.tag == "Row") box.flow = Flow::Row;
  if (element.tag == "Column") box.flow = Flow::Column;
  if (element.tag == "Grid") box.flow = Flow::Grid;
  ReadEnum(element, "flow", box.flow, {"free", "row", "column", "grid"});
  // The attributes below stay unread in a free box, so they are reported later unless a component
  // asks for them.
  if (box.flow == Flow::Free) return;

  ReadEnum(element, "align", box.align, {"start", "center", "end", "stretch"});
  ReadEnum(element, "justify", box.justify, {"start", "center", "end"});
  element.Read("gap", box.gap);
  ReadPadding(element, box);
  if (element.Read("columns", box.columns) && box.columns < 1) element.Fail("a grid needs a column");
}

NodeSetup ReadSetup(const Element& element) {
  NodeSetup setup;
  ReadPlacement(element, setup.box);
  ReadFlow(element, setup.box);
  element.Read("pos", setup.position);
  element.Read("scale", setup.scale);
  element.Read("pivot", setup.pivot);
  element.Read("rotation", setup.rotation);
  element.Read("alpha", setup.alpha);
  ReadOptional(element, "order", setup.order);
  element.Read("active", setup.active);
  element.Read("clip", setup.clips);
  element.Read("touchable", setup.touchable);
  if (element.tag == "Canvas") {
    setup.isCanvas = true;
    setup.scale /= kPixelsPerUnit;
    setup.order = setup.order.value_or(kCanvasOrder);
  }
  return setup;
}

/// Moves the `<Template>` children of an element into its templates.
void TakeTemplates(Element& element) {
  for (Element& child : element.children) {
    if (child.tag != "Template") continue;
    if (child.children.size() != 1) child.Fail("a template holds exactly one element");
    // The key is the name that resolving the child has set, so this must run after the children
    // are resolved. A repeated name replaces the earlier template.
    element.templates[child.name] = std::make_shared<const Element>(std::move(child.children.front()));
  }
  std::erase_if(element.children, [](const Element& child) { return child.tag == "Template"; });
}

}  // namespace

Layouts::Layouts(ComponentRegistry components) : components_(std::move(components)) {}

// Defined here because the header only declares the types that the smart pointers own.
Layouts::~Layouts() = default;

std::shared_ptr<const Element> Layouts::Find(std::string_view path) {
  if (const auto known = layouts_.find(path); known != layouts_.end()) return known->second;
  const LayoutFile* file = FindFile(path);
  // A missing file is not remembered, so a later call asks the assets again.
  if (file == nullptr) return nullptr;
  Element root = ExpandLayout(*file, *this);
  Resolve(root);
  return layouts_[std::string(path)] = std::make_shared<const Element>(std::move(root));
}

std::optional<Color> Layouts::FindColor(std::string_view text) { return GetTheme().FindColor(text); }

const LayoutFile* Layouts::FindFile(std::string_view path) {
  if (const auto known = files_.find(path); known != files_.end()) return known->second.get();
  const std::string name = fmt::format("{}.xml", path);
  const auto text = Assets::Instance().Read(name);
  if (!text) return nullptr;
  // The file is parsed before it is stored, so one that fails to parse leaves no entry. The
  // pointer stays valid as the map grows.
  return files_.emplace(path, std::make_unique<LayoutFile>(name, *text)).first->second.get();
}

const Theme& Layouts::GetTheme() {
  if (!theme_) {
    const LayoutFile* file = FindFile(Theme::kPath);
    theme_ = file != nullptr ? std::make_unique<Theme>(*file) : std::make_unique<Theme>();
  }
  return *theme_;
}

void Layouts::ParseValues(Element& element) {
  for (Attribute& attribute : element.attributes) {
    attribute.numbers = ParseNumbers(attribute.text);
    attribute.color = FindColor(attribute.text);
  }
  element.Read("name", element.name);
}

// Clips and skins skip Resolve, so their values and those of their direct children are parsed
// here. They get no styles or components.
void Layouts::TakeData(Element& element) {
  std::vector<Element> nodes;
  for (Element& child : element.children) {
    (child.tag == "Clip" || child.tag == "Skin" ? element.data : nodes).push_back(std::move(child));
  }
  element.children = std::move(nodes);
  for (Element& entry : element.data) {
    ParseValues(entry);
    for (Element& part : entry.children) ParseValues(part);
  }
}

void Layouts::Resolve(Element& element) {
  // Styles go first so that attributes they change are parsed with the rest, and ReadSetup in turn
  // needs the parsed numbers.
  GetTheme().ApplyStyles(element);
  ParseValues(element);
  TakeData(element);
  element.setup = ReadSetup(element);
  // Template is not a plain tag and would otherwise be looked up as a component.
  if (element.tag != "Template") ResolveComponents(element);
  for (Element& child : element.children) Resolve(child);
  TakeTemplates(element);
}

void Layouts::ResolveComponents(Element& element) const {
  std::vector<std::string> names;
  element.isScope = element.Read("component", names);
  if (std::find(kPlainTags.begin(), kPlainTags.end(), element.tag) == kPlainTags.end()) {
    // The tag's own component comes first: a tag T with component="A B" gets T, A and B. The
    // builder attaches and binds in this order.
    names.insert(names.begin(), element.tag);
  }
  for (const std::string& name : names) {
    const ComponentType* type = components_.Find(name);
    if (type == nullptr) element.Fail(fmt::format("there is no component \"{}\"", name));
    element.components.push_back(type);
  }
}

}  // namespace Engine
