/*
 * Turns a graph of objects into one binary message and back again. Writing walks the graph from
 * its root through a queue: an object gets its file id when a reference first reaches it, and its
 * record is written when its turn comes, so records follow the order of their ids. Reading builds
 * the same description bytes as the writer and compares them with the input, so a change to a
 * description changes both directions at once. References are not followed while reading, since
 * they may point forward to records still to come; `Graph::Get` checks them when they are used.
 */
#include "core/files/Nrbf.h"

#include <algorithm>
#include <utility>

namespace Vask::Nrbf {
namespace {

enum RecordType : std::uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kBinaryArray = 7,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySinglePrimitive = 15,
};
enum BinaryType : std::uint8_t { kPrimitive = 0, kSystemClass = 3, kClass = 4, kPrimitiveArray = 7 };
enum PrimitiveType : std::uint8_t { kBoolean = 1, kInt32 = 8 };

constexpr std::uint8_t kSingleDimension = 0;
constexpr Id kRootId = 1;
constexpr Id kLibraryId = 2;

/// Little-endian bytes in the making.
struct Bytes {
  Bytes& Byte(std::uint8_t value) {
    data += static_cast<char>(value);
    return *this;
  }
  Bytes& Int32(std::int32_t value) {
    // The lowest byte goes first, so 258 becomes 02 01 00 00 and -1 becomes FF four times.
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
    return *this;
  }
  /// After its length, seven bits at a time.
  Bytes& Text(std::string_view text) {
    std::size_t length = text.size();
    // The high bit says that another byte follows, and the cast drops whatever lies above the low
    // eight bits. A length of 300 gives AC, then 300 >> 7 = 2 gives 02. A length below 128 takes a
    // single byte.
    for (; length >= 0x80; length >>= 7) Byte(static_cast<std::uint8_t>(length | 0x80));
    Byte(static_cast<std::uint8_t>(length));
    return Raw(text);
  }
  Bytes& Raw(std::string_view bytes) {
    data += bytes;
    return *this;
  }

  std::string data;
};

// The three stretches below never vary, so the reader need not take them apart: it compares.

std::string Preamble() {
  Bytes bytes;
  bytes.Byte(kHeader).Int32(kRootId).Int32(-1).Int32(1).Int32(0);  // no header object; version 1.0
  return bytes.Byte(kBinaryLibrary).Int32(kLibraryId).Text(kLibraryName).data;
}

// The elements are always described as a class of the game's library, so this form does not suit
// an array of system classes.
std::string ElementDescription(const Class& type) {
  return Bytes().Byte(kClass).Text(type.name).Int32(kLibraryId).data;
}

std::string ClassDescription(const Class& type) {
  // The format wants all names first, then all type bytes, then all details, so one pass fills
  // three buffers that are joined afterwards. For an Int32 `a` and a GameClass `b` the names are a
  // and b, the types are 0 and 4, and the details are 8 followed by the class name and the library
  // id.
  Bytes names;
  Bytes types;
  Bytes details;
  for (const Member& member : type.members) {
    names.Text(member.name);
    // Adds the type byte at once and hands back the details, so that each case below can chain
    // what its type needs there.
    const auto describe = [&](BinaryType binaryType) -> Bytes& {
      types.Byte(binaryType);
      return details;
    };
    switch (member.type) {
      case MemberType::Int32: describe(kPrimitive).Byte(kInt32); break;
      case MemberType::Boolean: describe(kPrimitive).Byte(kBoolean); break;
      case MemberType::Int32Array: describe(kPrimitiveArray).Byte(kInt32); break;
      case MemberType::SystemClass: describe(kSystemClass).Text(member.className); break;
      case MemberType::GameClass: describe(kClass).Text(member.className).Int32(kLibraryId); break;
    }
  }
  Bytes bytes;
  bytes.Text(type.name).Int32(static_cast<std::int32_t>(type.members.size()));
  bytes.Raw(names.data).Raw(types.data).Raw(details.data);
  // A system class belongs to no named library, so its description ends with the details.
  if (!type.isSystemClass) bytes.Int32(kLibraryId);
  return bytes.data;
}

// The writer picks the record with this and the reader checks against it, because the record byte
// is not part of the description that gets compared.
RecordType DefiningRecord(const Class& type) {
  return type.isSystemClass ? kSystemClassWithMembersAndTypes : kClassWithMembersAndTypes;
}

class Writer {
 public:
  // The root is queued with its fixed id before anything refers to it, so a reference back to the
  // root finds that id.
  explicit Writer(const Graph& graph) : graph_(graph), queue_{graph.root}, fileIds_{{graph.root, kRootId}} {}

  std::string Run() {
    out_.Raw(Preamble());
    // The queue grows while it is being walked, as each record may reach new objects. An index
    // stays valid when the vector reallocates, where an iterator would not.
    for (std::size_t next = 0; next < queue_.size(); ++next) {
      // An id that the graph does not hold, a null root among them, makes `at` throw
      // `std::out_of_range` rather than `FormatError`.
      const Object& object = graph_.objects.at(queue_[next]);
      const Id id = fileIds_.at(queue_[next]);
      switch (object.kind) {
        case Object::Kind::Instance: WriteInstance(id, object); break;
        case Object::Kind::ObjectArray: WriteObjectArray(id, object); break;
        case Object::Kind::Int32Array: WriteInt32Array(id, object); break;
      }
    }
    // This moves the buffer out, so a writer is good for one run.
    return std::move(out_.Byte(kMessageEnd).data);
  }

 private:
  void WriteInstance(Id id, const Object& object) {
    // Only the first instance of a class carries its description; later ones name the id of that
    // first instance. Classes are told apart by address, not by name.
    const auto [first, isFirst] = firstOfClass_.try_emplace(object.type, id);
    if (isFirst) {
      out_.Byte(DefiningRecord(*object.type)).Int32(id).Raw(ClassDescription(*object.type));
    } else {
      out_.Byte(kClassWithId).Int32(id).Int32(first->second);
    }
    // The values stand in the order of the class's members, one for each. The bytes carry no
    // member names here, so a different order would silently swap values.
    for (std::size_t i = 0; i < object.values.size(); ++i) WriteMember(object.type->members[i], object.values[i]);
  }

  void WriteMember(const Member& member, std::int32_t value) {
    if (member.IsReference()) {
      WriteReference(value);
    } else if (member.type == MemberType::Boolean) {
      out_.Byte(value != 0);
    } else {
      out_.Int32(value);
    }
  }

  void WriteObjectArray(Id id, const Object& array) {
    out_.Byte(kBinaryArray).Int32(id).Byte(kSingleDimension).Int32(1).Int32(LengthOf(array));
    out_.Raw(ElementDescription(*array.type));
    // Nulls are written one by one, though the reader also takes the records that stand for a run
    // of them.
    for (const Id element : array.values) WriteReference(element);
  }

  void WriteInt32Array(Id id, const Object& array) {
    out_.Byte(kArraySinglePrimitive).Int32(id).Int32(LengthOf(array)).Byte(kInt32);
    for (const std::int32_t element : array.values) out_.Int32(element);
  }

  void WriteReference(Id target) {
    if (target == kNull) {
      out_.Byte(kObjectNull);
      return;
    }
    // Ids 1 and 2 belong to the root and the library. With only the root queued the next id is 2 +
    // 1 = 3, then 4, and so on. The size must be read before the push, and a target met before
    // keeps its first id.
    const auto [entry, isNew] = fileIds_.try_emplace(target, kLibraryId + static_cast<Id>(queue_.size()));
    if (isNew) queue_.push_back(target);
    out_.Byte(kMemberReference).Int32(entry->second);
  }

  static std::int32_t LengthOf(const Object& array) { return static_cast<std::int32_t>(array.values.size()); }

  const Graph& graph_;
  std::vector<Id> queue_;               ///< in the order they were first reached
  std::unordered_map<Id, Id> fileIds_;  ///< which is the order of their ids in the file
  // The file id of the instance whose record described the class.
  std::unordered_map<const Class*, Id> firstOfClass_;
  Bytes out_;
};

void Require(bool condition, const char* problem) {
  if (!condition) throw FormatError(problem);
}

/// It allocates only for what it has read, never for what a length promises.
class Reader {
 public:
  Reader(std::string_view bytes, std::span<const Class* const> classes) : rest_(bytes), classes_(classes) {}

  Graph Run() {
    Require(Skip(Preamble()), "the header is wrong");
    graph_.root = kRootId;
    // A message without an end record runs out of bytes, and `Byte` throws.
    for (std::uint8_t record = Byte(); record != kMessageEnd; record = Byte()) {
      const Id id = Int32();
      // The object is read before it is stored, so a record cannot borrow the class of its own id.
      // A repeated id makes `emplace` report false and is refused.
      Require(id > 0 && graph_.objects.emplace(id, ReadObject(record)).second, "an object has a wrong id");
    }
    Require(rest_.empty(), "bytes follow the end");
    return std::move(graph_);
  }

 private:
  Object ReadObject(std::uint8_t record) {
    switch (record) {
      // The id names an instance read earlier, whose class is taken over; an unknown id or an
      // array throws.
      case kClassWithId: return ReadInstance(*graph_.Get(Int32(), Object::Kind::Instance).type);
      case kSystemClassWithMembersAndTypes:
      case kClassWithMembersAndTypes: {
        const Class& type = ReadClass(ClassDescription);
        Require(record == DefiningRecord(type), "a class is in the wrong library");
        return ReadInstance(type);
      }
      case kBinaryArray: return ReadObjectArray();
      case kArraySinglePrimitive: return ReadInt32Array();
      default: throw FormatError("a record is of an unknown type");
    }
  }

  const Class& ReadClass(std::string (*describe)(const Class&)) {
    // A failed comparison consumes nothing, so each class is tried from the same place.
    for (const Class* type : classes_) {
      if (Skip(describe(*type))) return *type;
    }
    throw FormatError("a class is unknown");
  }

  Object ReadInstance(const Class& type) {
    Object object{Object::Kind::Instance, &type};
    // One value is read for each member, which gives the parallel order that the writer and
    // `MembersOf` rely on.
    for (const Member& member : type.members) object.values.push_back(ReadMember(member));
    return object;
  }

  std::int32_t ReadMember(const Member& member) {
    if (member.type == MemberType::Int32) return Int32();
    const std::uint8_t byte = Byte();
    if (member.type == MemberType::Boolean) {
      Require(byte <= 1, "a flag is neither 0 nor 1");
      return byte;
    }
    // Only a reference by id or a null is taken, so an object nested in place of a reference is
    // refused.
    Require(byte == kMemberReference || byte == kObjectNull, "a reference is missing");
    return byte == kMemberReference ? Int32() : kNull;
  }

  Object ReadObjectArray() {
    Require(Byte() == kSingleDimension && Int32() == 1, "an array has several dimensions");
    std::int32_t remaining = Length();
    Object array{Object::Kind::ObjectArray, &ReadClass(ElementDescription)};
    // Takes the references up to the first null. After that only nulls may follow, so a reference
    // behind a null throws. With length 5, two references and a run of 3 nulls, `remaining` goes
    // 5, 4, 3, 0 and `values` holds two ids.
    for (; remaining > 0 && Skip(Bytes().Byte(kMemberReference).data); --remaining) array.values.push_back(Int32());
    while (remaining > 0) remaining -= ReadNulls();
    // A run may overshoot: 3 remaining and a run of 4 leave -1. A run is never negative, so the
    // subtraction cannot overflow, and a run of 0 still uses up bytes, so the loop ends.
    Require(remaining == 0, "an array holds more than its length");
    return array;
  }

  std::int32_t ReadNulls() {
    switch (Byte()) {
      case kObjectNull: return 1;
      case kObjectNullMultiple256: return Byte();
      case kObjectNullMultiple: return Length();
      default: throw FormatError("an array holds less than its length");
    }
  }

  Object ReadInt32Array() {
    const std::int32_t length = Length();
    Require(Byte() == kInt32, "an array holds an unknown type");
    Object array{Object::Kind::Int32Array};
    while (std::ssize(array.values) < length) array.values.push_back(Int32());
    return array;
  }

  /// Passes over these bytes if they come next.
  bool Skip(std::string_view expected) {
    if (!rest_.starts_with(expected)) return false;
    rest_.remove_prefix(expected.size());
    return true;
  }

  std::uint8_t Byte() {
    Require(!rest_.empty(), "the file is cut short");
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }

  std::int32_t Int32() {
    std::uint32_t value = 0;
    // The shifts are done unsigned, so that the top byte can fill the sign bit.
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
    return static_cast<std::int32_t>(value);
  }

  // Rules out negative lengths only. One that is too large fails later, when the bytes run out.
  std::int32_t Length() {
    const std::int32_t length = Int32();
    Require(length >= 0, "a length is negative");
    return length;
  }

  std::string_view rest_;
  std::span<const Class* const> classes_;
  Graph graph_;
};

}  // namespace

Id Graph::Add(Object object) {
  // Ids start at 1, which leaves 0 for `kNull`. Counting on from the size needs ids without gaps,
  // as they are when every object came through here.
  const Id id = static_cast<Id>(objects.size()) + 1;
  objects.emplace(id, std::move(object));
  return id;
}

const Object& Graph::Get(Id id, Object::Kind kind) const {
  const auto found = objects.find(id);
  // A null reference also ends here, since no object is stored under 0.
  Require(found != objects.end() && found->second.kind == kind, "a reference leads nowhere");
  return found->second;
}

const std::vector<std::int32_t>& Graph::MembersOf(Id id, const Class& type) const {
  const Object& object = Get(id, Object::Kind::Instance);
  // Classes are compared by address, so this must be the very `Class` object that the graph was
  // built or read with.
  Require(object.type == &type, "an object is of the wrong class");
  return object.values;
}

std::string Write(const Graph& graph) { return Writer(graph).Run(); }

// The graph keeps pointers to these classes, so they must outlive it, while `bytes` may go once
// this returns.
Graph Read(std::string_view bytes, std::span<const Class* const> classes) { return Reader(bytes, classes).Run(); }

}  // namespace Vask::Nrbf
