/*
 * Turns a type's run-time name into the dotted name given to a singleton's node.
 */
#include "core/Singleton.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Vask {

std::string DottedTypeName(const std::type_info& type) {
  // `__cxa_demangle` returns a buffer from `malloc`, hence `std::free`, or null, in which case the
  // raw name serves.
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  std::string name = readable ? readable.get() : type.name();
  for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
  return name;
}

}  // namespace Vask
