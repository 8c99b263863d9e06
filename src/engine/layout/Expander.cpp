/*
 * Rewrites the XML of a layout into a tree of plain elements. Expand reads a node's attributes
 * with the parameters filled in, drops the node if its condition says so, and then repeats its
 * children, fills a slot, or expands the children and hands the element to Complete. Complete
 * swaps an include or a theme piece for its expanded root through ExpandPiece, which leads back to
 * Expand. The children of a use are expanded in the context where they are written, before the
 * piece that receives them.
 */
#include "engine/layout/Expander.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/layout/Layouts.h"
#include "engine/layout/Theme.h"

namespace Engine {
namespace {

// Counts levels of children and of pieces or includes together, so a file that includes itself
// ends in an error and not in a stack overflow.
constexpr int kDeepestNesting = 100;
constexpr int kMostRepeats = 1000;

/// Where an XML element is being read: in which file, with which parameters and on whose behalf.
struct Context {
  const LayoutFile* file;
  std::map<std::string, std::string, std::less<>> parameters;
  /// The children of the element that uses this piece, which its slots take away.
  std::vector<Element>* content = nullptr;
  std::string usedAt;
};

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// A name takes the longest run of letters and digits, so with i = 2 "${i}x" gives "2x" while "$ix"
// looks for a parameter ix. Inserted values are not scanned again for dollars.
std::string Substitute(std::string_view text, const Context& context, const Element& element) {
  std::string result;
  for (size_t dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    const bool braced = text.starts_with('{');
    if (braced) text.remove_prefix(1);
    const std::string_view name(text.begin(), std::find_if_not(text.begin(), text.end(), IsNameCharacter));
    text.remove_prefix(name.size());
    const auto parameter = context.parameters.find(name);
    if (parameter == context.parameters.end() || (braced && !text.starts_with('}'))) {
      element.Fail(fmt::format("there is no parameter \"${}\"", name));
    }
    if (braced) text.remove_prefix(1);
    result += parameter->second;
  }
  return result += text;
}

Attribute* Lookup(Element& element, std::string_view name) {
  const auto found = std::find_if(element.attributes.begin(), element.attributes.end(),
                                  [name](const Attribute& attribute) { return attribute.name == name; });
  return found == element.attributes.end() ? nullptr : &*found;
}

// Removes the attribute so that later steps do not see it. No value means it was absent, which
// callers can tell apart from an empty text.
std::optional<std::string> Take(Element& element, std::string_view name) {
  const Attribute* attribute = Lookup(element, name);
  if (attribute == nullptr) return std::nullopt;
  // The text is copied first because erasing invalidates the pointer.
  std::string text = attribute->text;
  std::erase_if(element.attributes, [name](const Attribute& each) { return each.name == name; });
  return text;
}

void DropEmptyAttributes(Element& element) {
  std::erase_if(element.attributes, [](const Attribute& attribute) { return attribute.text.empty(); });
}

/// Lays the attributes of the element that uses a piece over those of the piece's root.
void Overlay(Element& root, const Element& use) {
  for (const Attribute& attribute : use.attributes) {
    Attribute* own = Lookup(root, attribute.name);
    if (own == nullptr) {
      root.attributes.push_back(attribute);
    } else if (attribute.name == "style" || attribute.name == "component") {
      // The piece's own words stay in front: "big" under a use with "red" becomes "big red".
      own->text += ' ' + attribute.text;
    } else {
      own->text = attribute.text;
    }
  }
  // An attribute that the use gives as empty thereby removes the one on the piece's root.
  DropEmptyAttributes(root);
}

// Moves the children meant for this slot to out, in their order, and leaves the rest in content.
// The unnamed slot takes those without a slot attribute. A second slot of the same name finds
// nothing left.
void FillSlot(std::string_view name, std::vector<Element>& content, std::vector<Element>& out) {
  std::vector<Element> others;
  for (Element& child : content) {
    const Attribute* slot = Lookup(child, "slot");
    const bool belongs = (slot != nullptr ? std::string_view(slot->text) : "") == name;
    if (belongs) Take(child, "slot");
    (belongs ? out : others).push_back(std::move(child));
  }
  content = std::move(others);
}

class Expander {
 public:
  explicit Expander(Layouts& layouts) : layouts_(layouts) {}

  /// The root of a piece or file, as `use` asks for it.
  Element ExpandPiece(const LayoutFile& file, pugi::xml_node piece, Element use, std::string usedAt) {
    Context context{.file = &file, .content = &use.children, .usedAt = std::move(usedAt)};
    std::vector<Element> roots;
    if (std::string_view(piece.name()) == "Piece") {
      for (const pugi::xml_attribute parameter : piece.attributes()) {
        const std::string name = parameter.name();
        // Taking the parameter out of use keeps it from being laid over the root below. The value
        // written on the piece is the default.
        if (name != "name") context.parameters[name] = Take(use, name).value_or(parameter.value());
      }
      ExpandChildren(piece, context, roots);
    } else {
      Expand(piece, context, roots);
    }
    if (roots.size() != 1) throw LayoutError(file.Origin(piece) + ": expected exactly one root element");

    Element& root = roots.front();
    Overlay(root, use);
    // Children that no slot took go to the end of the root.
    std::move(use.children.begin(), use.children.end(), std::back_inserter(root.children));
    return std::move(root);
  }

 private:
  void ExpandChildren(pugi::xml_node parent, const Context& context, std::vector<Element>& out) {
    if (++depth_ > kDeepestNesting) throw LayoutError(context.file->Origin(parent) + ": nested too deeply");
    for (const pugi::xml_node child : parent.children()) Expand(child, context, out);
    --depth_;
  }

  void Expand(pugi::xml_node node, const Context& context, std::vector<Element>& out) {
    Element element = ReadHead(node, context);
    // A missing condition passes, since an empty optional equals neither text. The check comes
    // before the children are expanded, so those of a dropped element are not read.
    if (const auto condition = Take(element, "if"); condition == "" || condition == "false") return;

    if (element.tag == "Repeat") {
      Repeat(node, element, context, out);
    } else if (element.tag == "Slot") {
      FillSlot(Take(element, "name").value_or(""), *context.content, out);
    } else {
      ExpandChildren(node, context, element.children);
      out.push_back(Complete(std::move(element), context.file->Origin(node)));
    }
  }

  static Element ReadHead(pugi::xml_node node, const Context& context) {
    Element element{.tag = node.name(), .origin = context.file->Origin(node)};
    if (!context.usedAt.empty()) element.origin += " (used at " + context.usedAt + ")";
    if (node.type() != pugi::node_element) element.Fail("text stands outside an attribute");
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (Lookup(element, attribute.name()) != nullptr)
        element.Fail(fmt::format("{} is given twice", attribute.name()));
      element.attributes.push_back({.name = attribute.name(), .text = Substitute(attribute.value(), context, element)});
    }
    return element;
  }

  // The context is a copy, so the counters vanish after the loop and an inner repeat can reuse
  // their names. With a count of 3, $i runs from 0 to 2 and $n from 1 to 3; as="row" names them
  // $row and $row1. A count of zero or less makes nothing.
  void Repeat(pugi::xml_node node, const Element& repeat, Context context, std::vector<Element>& out) {
    int count = 0;
    if (!repeat.Read("count", count) || count > kMostRepeats) repeat.Fail("a repeat needs a count of at most 1000");
    std::string index = "i";
    const std::string number = repeat.Read("as", index) ? index + "1" : "n";
    for (int i = 0; i < count; ++i) {
      context.parameters[index] = std::to_string(i);
      context.parameters[number] = std::to_string(i + 1);
      ExpandChildren(node, context, out);
    }
  }

  /// Replaces an element that stands for a file or a piece of the theme.
  Element Complete(Element element, std::string origin) {
    const LayoutFile* file = nullptr;
    pugi::xml_node piece = layouts_.GetTheme().FindPiece(element.tag);
    if (element.tag == "Include") {
      const std::string path = Take(element, "src").value_or("");
      file = layouts_.FindFile(path);
      if (file == nullptr) element.Fail(fmt::format("there is no layout \"{}\"", path));
      piece = file->Root();
    } else if (piece) {
      file = &layouts_.GetTheme().File();
    } else {
      DropEmptyAttributes(element);
      return element;
    }
    if (++depth_ > kDeepestNesting) element.Fail("it includes itself");
    Element root = ExpandPiece(*file, piece, std::move(element), std::move(origin));
    --depth_;
    return root;
  }

  Layouts& layouts_;
  int depth_ = 0;
};

}  // namespace

// The outermost file has no user, so its slots get no children and its own origins carry no "used
// at" note.
Element ExpandLayout(const LayoutFile& file, Layouts& layouts) {
  return Expander(layouts).ExpandPiece(file, file.Root(), {}, {});
}

}  // namespace Engine
