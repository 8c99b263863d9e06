#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// As much of the published binary object format MS-NRBF as the local files need: objects of known classes whose
/// members are integers, flags and references, and arrays of integers or of references.
namespace Vask::Nrbf {

/// The library that the files name as the home of the game's classes.
inline constexpr std::string_view kLibraryName = "FiveBanners, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class MemberType { Int32, Boolean, Int32Array, SystemClass, GameClass };

struct Member {
  std::string name;
  MemberType type = MemberType::Int32;
  std::string className;  ///< for the two class types

  bool IsReference() const { return type != MemberType::Int32 && type != MemberType::Boolean; }
};

struct Class {
  std::string name;
  std::vector<Member> members;
  bool isSystemClass = false;
};

/// Names an object within its graph.
using Id = std::int32_t;
inline constexpr Id kNull = 0;

struct Object {
  enum class Kind { Instance, ObjectArray, Int32Array };

  Kind kind = Kind::Instance;
  const Class* type = nullptr;  ///< of an instance, or of an object array's elements
  /// The members or the elements. A flag is 0 or 1 and a reference is an `Id`. The nulls that end an array are left
  /// out.
  std::vector<std::int32_t> values;
};

struct Graph {
  Id Add(Object object);
  /// Throws a `FormatError` unless the id names an object of that kind.
  const Object& Get(Id id, Object::Kind kind) const;
  /// The members of an instance; throws a `FormatError` unless it is one of that class.
  const std::vector<std::int32_t>& MembersOf(Id id, const Class& type) const;

  std::unordered_map<Id, Object> objects;
  Id root = kNull;
};

/// One message with all that the root reaches, breadth first.
std::string Write(const Graph& graph);

/// Throws a `FormatError` for anything but one whole message that uses only these classes, just as they are described.
Graph Read(std::string_view bytes, std::span<const Class* const> classes);

}  // namespace Vask::Nrbf
