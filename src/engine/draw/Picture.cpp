/*
 * Turns SVG, PNG and JPEG bytes into pictures whose size is known early and whose pixels are made
 * on demand. The head functions work on raw bytes and `HeadOf` refuses sizes out of range, so a
 * `Picture` made by either factory has sound sides. A picture keeps a reader function instead of
 * pixels, and `Rasterise` calls it each time. `Pictures` looks assets up by path and remembers
 * every answer, null included.
 */
#include "engine/draw/Picture.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/device/Assets.h"
#include "engine/draw/Filters.h"

namespace Engine {
namespace {

constexpr float kLongestSide = 4096;
constexpr size_t kMostOutsideBytes = 8 << 20;
constexpr size_t kMostOutsideSvgBytes = 256 << 10;
constexpr float kMostOutsidePixels = 2048 * 2048;

// Bytes past the end are left out instead of read, so a cut-off file gives 0 or a smaller number.
// The bytes 01 00 give 256.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t value = 0;
  for (const char byte : bytes.substr(std::min(at, bytes.size()), count))
    value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

Picture::Head PngHead(std::string_view bytes) {
  return {.size = Vec2(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4))};
}

Picture::Head JpegHead(std::string_view bytes) {
  constexpr uint32_t kBaselineFrame = 0xFFC0;
  constexpr uint32_t kProgressiveFrame = 0xFFC2;
  // Skips the two bytes of the start marker, then goes from segment to segment. A segment's length
  // counts its own two bytes but not the marker: at 2 with length 16, the next is at 20. Past the
  // end `BigEndian` gives 0, which ends the loop.
  for (size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const uint32_t marker = BigEndian(bytes, at, 2);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      // A frame header stores the height before the width.
      return {.size = Vec2(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2))};
    }
  }
  return {};
}

/// The root's opening tag without its closing bracket; empty when there is none.
std::string_view SvgRootTag(std::string_view text) {
  const size_t begin = text.find("<svg");
  size_t end = text.find('>', begin);
  if (end == std::string_view::npos) return {};
  // The slash of a self-closing root goes too, so that callers can append attributes or "/>" to
  // the tag.
  if (text[end - 1] == '/') --end;
  return text.substr(begin, end - begin);
}

Picture::Head SvgHead(std::string_view text) {
  pugi::xml_document document;
  // Only the root tag is parsed, closed by hand, so damage further down goes unnoticed here.
  if (!document.load_string((std::string(SvgRootTag(text)) + "/>").c_str())) return {};
  const pugi::xml_node root = document.document_element();

  Picture::Head head{.isSvg = true};
  Vec2 corner{};
  std::istringstream(root.attribute("viewBox").value()) >> corner.x >> corner.y >> head.size.x >> head.size.y;
  // The attributes win over the `viewBox`, whose size stands in for whichever is absent.
  head.size = {root.attribute("width").as_float(head.size.x), root.attribute("height").as_float(head.size.y)};
  std::istringstream(root.attribute("data-slice").value()) >> head.sliceStart.x >> head.sliceStart.y >>
      head.sliceEnd.x >> head.sliceEnd.y;
  // The start is limited first, because the end may only take what it leaves: at width 100,
  // borders of 70 and 50 become 70 and 30.
  head.sliceStart = glm::max(glm::min(head.sliceStart, head.size), Vec2{});
  head.sliceEnd = glm::max(glm::min(head.sliceEnd, head.size - head.sliceStart), Vec2{});
  return head;
}

std::optional<Picture::Head> HeadOf(std::string_view bytes) {
  const Picture::Head head = bytes.starts_with("\x89PNG")    ? PngHead(bytes)
                             : bytes.starts_with("\xFF\xD8") ? JpegHead(bytes)
                                                             : SvgHead(bytes);
  // A head that could not be read has size 0 and fails here. So does NaN, as it compares false.
  const auto isSound = [](float side) { return side >= 1 && side <= kLongestSide; };
  return isSound(head.size.x) && isSound(head.size.y) ? std::optional(head) : std::nullopt;
}

/// The same drawing, stretched to another size. Of two attributes with one name the reader takes the later.
std::string ResizedSvg(std::string text, Vec2 from, PixelSize to) {
  const std::string_view tag = SvgRootTag(text);
  if (tag.empty()) return text;
  std::string attributes = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", to.x, to.y);
  // Without a `viewBox` a new width and height would change the visible area, not the scale of the
  // drawing.
  if (tag.find("viewBox") == std::string_view::npos)
    attributes += fmt::format(R"( viewBox="0 0 {} {}")", from.x, from.y);
  return text.insert(tag.data() + tag.size() - text.data(), attributes);
}

}  // namespace

std::shared_ptr<const Picture> Picture::FromAsset(const std::string& file) {
  // Captures the name, not the bytes: the asset is read again for each rasterising. A missing file
  // reads as empty and so has no sound head.
  const auto read = [file] { return Assets::Instance().Read(file).value_or(""); };
  const auto head = HeadOf(read());
  return head ? std::make_shared<Picture>(*head, read) : nullptr;
}

std::shared_ptr<const Picture> Picture::FromBytes(std::string_view bytes) {
  const auto head = bytes.size() <= kMostOutsideBytes ? HeadOf(bytes) : std::nullopt;
  // Two sides that pass `HeadOf` can still be too much together: 4096 x 1024 just passes, 4096 x
  // 2048 does not.
  if (!head || head->size.x * head->size.y > kMostOutsidePixels) return nullptr;
  if (head->isSvg) {
    // A long line of tiny dashes would keep the rasteriser busy for ever.
    if (bytes.size() > kMostOutsideSvgBytes || bytes.find("dasharray") != std::string_view::npos) return nullptr;
    // `HeadOf` saw no more than the root tag, so the whole document is parsed once here.
    if (!pugi::xml_document().load_buffer(bytes.data(), bytes.size())) return nullptr;
  } else if (!Graphics::Instance().Decode(bytes)) {
    return nullptr;
  }
  return std::make_shared<Picture>(*head, [kept = std::string(bytes)] { return kept; });
}

const std::shared_ptr<const Picture>& Picture::Grey() const {
  // The twin shares the reader and is an artwork of its own, so its rasters are cached apart from
  // the coloured ones.
  if (greyTwin_ == nullptr) greyTwin_ = std::make_shared<Picture>(head_, read_, true);
  return greyTwin_;
}

Bitmap Picture::Rasterise(PixelSize size) const {
  const Graphics& graphics = Graphics::Instance();
  std::optional<Bitmap> bitmap =
      head_.isSvg ? graphics.RasteriseSvg(ResizedSvg(read_(), head_.size, size)) : graphics.Decode(read_());
  if (!bitmap) {
    Log::Warning("A picture of {} x {} pixels cannot be decoded", head_.size.x, head_.size.y);
    return Bitmap(size);
  }
  // PNG and JPEG decode at their own size, whatever was asked for.
  if (bitmap->size != size) bitmap = Resample(*bitmap, size);
  BleedColor(*bitmap);
  if (grey_) Desaturate(*bitmap);
  return std::move(*bitmap);
}

std::shared_ptr<const Picture> Pictures::Find(std::string_view path) {
  if (const auto found = known_.find(path); found != known_.end()) return found->second;

  std::shared_ptr<const Picture> picture;
  for (const char* extension : {".svg", ".png", ".jpg"}) {
    if (picture == nullptr) picture = Picture::FromAsset(std::string(path) + extension);
  }
  if (picture == nullptr) Log::Warning("The picture {} is missing or damaged", path);
  // A null is stored as well, so a missing path is neither searched for nor logged again.
  known_.emplace(path, picture);
  return picture;
}

}  // namespace Engine
