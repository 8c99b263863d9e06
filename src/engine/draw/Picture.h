#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Service.h"
#include "engine/draw/TextureCache.h"

namespace Engine {

/// An SVG, PNG or JPEG file. Only its head is read until it is drawn.
class Picture final : public Artwork {
 public:
  struct Head {
    Vec2 size{};
    /// The borders that a nine-slice does not stretch: left and top, right and bottom.
    Vec2 sliceStart{};
    Vec2 sliceEnd{};
    bool isSvg = false;
  };

  Picture(const Head& head, std::function<std::string()> read, bool grey = false)
      : head_(head), read_(std::move(read)), grey_(grey) {}

  /// Null for a file that is not there or is no picture.
  static std::shared_ptr<const Picture> FromAsset(const std::string& file);
  /// For bytes from outside: null unless they decode and are of a moderate size.
  static std::shared_ptr<const Picture> FromBytes(std::string_view bytes);

  /// In canvas pixels.
  Vec2 Size() const { return head_.size; }
  Vec2 SliceStart() const { return head_.sliceStart; }
  Vec2 SliceEnd() const { return head_.sliceEnd; }
  bool IsSliced() const { return head_.sliceStart + head_.sliceEnd != Vec2{}; }
  /// Its twin without colour.
  const std::shared_ptr<const Picture>& Grey() const;

  Bitmap Rasterise(PixelSize size) const override;

 private:
  Head head_;
  std::function<std::string()> read_;
  bool grey_;
  mutable std::shared_ptr<const Picture> greyTwin_;
};

/// The pictures among the assets, by resource path.
class Pictures : public Service<Pictures> {
 public:
  /// Null for one that is missing, which is logged the first time.
  std::shared_ptr<const Picture> Find(std::string_view path);

 private:
  std::map<std::string, std::shared_ptr<const Picture>, std::less<>> known_;
};

}  // namespace Engine
