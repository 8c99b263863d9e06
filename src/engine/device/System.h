#pragma once

#include <string>
#include <string_view>

#include "engine/base/Service.h"

namespace Engine {

enum class SystemLanguage { English, Korean, Japanese, ChineseSimplified, ChineseTraditional, Other };

/// What the game asks of the desktop around it.
class System : public Service<System> {
 public:
  virtual ~System() = default;

  virtual SystemLanguage Language() const = 0;
  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(std::string_view text) = 0;
  /// Opens an http or https address in the browser; false for any other.
  virtual bool OpenLink(std::string_view url) = 0;
  /// Holds the screen saver off, or lets it come again.
  virtual void KeepAwake(bool /*awake*/) {}
};

}  // namespace Engine
