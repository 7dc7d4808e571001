/*
 * Decodes a serialised byte stream into a Graph in one forward pass, then checks that the root and
 * each referenced object exist. Run reads the header and loops over top-level records until
 * MessageEnd. ReadObject dispatches class and array records, whose members and elements can lead
 * back to it through ReadElementRecord, one level deeper. Libraries and class layouts are
 * remembered as they pass, since later records name them by id. Counts and depth are held to
 * Limits before memory is reserved or recursion goes on.
 */
#include "platform/nrbf/Reader.h"

#include <string>

#include "platform/nrbf/ByteReader.h"
#include "platform/nrbf/Error.h"

namespace Nrbf {
namespace {

class Parser {
 public:
  explicit Parser(std::span<const uint8_t> bytes) : in_(bytes) {}

  Graph Run() {
    ReadHeader();
    for (;;) {
      // Taken before the type byte is consumed, so errors point at the start of the record.
      const size_t at = in_.Offset();
      const auto type = static_cast<RecordType>(in_.U8());
      // Bytes after MessageEnd are not looked at.
      if (type == RecordType::MessageEnd) break;
      if (type == RecordType::BinaryLibrary) {
        ReadLibrary();
        continue;
      }
      if (!IsObjectRecord(type)) Fail(at, "unexpected record type " + std::to_string(static_cast<int>(type)));
      ReadObject(type, at, 0);
    }
    // Checked only now, because the root may come anywhere among the records and references may
    // point forward.
    if (!graph_.objects.contains(graph_.root))
      throw Error("root object " + std::to_string(graph_.root) + " is missing");
    CheckReferences();
    // graph_ is a member, so without std::move it would be copied. The parser is spent afterwards.
    return std::move(graph_);
  }

 private:
  [[noreturn]] static void Fail(size_t at, const std::string& what) {
    throw Error(what + " at byte " + std::to_string(at));
  }

  static bool IsObjectRecord(RecordType t) {
    switch (t) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
        return true;
      default:
        return false;
    }
  }

  void ReadHeader() {
    if (static_cast<RecordType>(in_.U8()) != RecordType::SerializedStreamHeader) Fail(0, "not a serialisation header");
    graph_.root = in_.I32();
    in_.I32();  // header id: not used by the object graph
    const int32_t major = in_.I32();
    const int32_t minor = in_.I32();
    // Offset 9 is where the major version starts, after one type byte and two four-byte ids.
    if (major != 1 || minor != 0)
      Fail(9, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    if (graph_.root == 0) Fail(1, "no root object");
  }

  void ReadLibrary() {
    const size_t at = in_.Offset();
    const int32_t id = in_.I32();
    std::string name = in_.String();
    if (!libraries_.emplace(id, std::move(name)).second) Fail(at, "library id " + std::to_string(id) + " repeated");
  }

  // Ids are resolved as they are read, so a library record has to come before the first class or
  // type that names it.
  const std::string& Library(size_t at, int32_t id) const {
    auto it = libraries_.find(id);
    if (it == libraries_.end()) Fail(at, "unknown library id " + std::to_string(id));
    return it->second;
  }

  PrimitiveType ReadPrimitiveType() {
    const size_t at = in_.Offset();
    const uint8_t p = in_.U8();
    // Size 0 marks a code that is not supported; refusing it here lets ReadPrimitive use the size
    // untested.
    if (PrimitiveSize(p) == 0) Fail(at, "unsupported primitive type " + std::to_string(p));
    return static_cast<PrimitiveType>(p);
  }

  Primitive ReadPrimitive(PrimitiveType type) { return {type, in_.Bits(PrimitiveSize(static_cast<uint8_t>(type)))}; }

  // The extra type information that follows a binary type in member and array headers.
  TypeInfo ReadTypeInfo(BinaryType kind) {
    // A SystemClass carries just its name, a Class its name and a library id, and the kinds under
    // default have no extra bytes.
    TypeInfo t;
    t.kind = kind;
    switch (kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        t.primitive = ReadPrimitiveType();
        break;
      case BinaryType::SystemClass:
        t.className = in_.String();
        break;
      case BinaryType::Class: {
        t.className = in_.String();
        // Stored in its own statement because the order in which function arguments are evaluated
        // is unspecified.
        const size_t at = in_.Offset();
        t.library = Library(at, in_.I32());
        break;
      }
      default:
        break;
    }
    return t;
  }

  BinaryType ReadBinaryType() {
    const size_t at = in_.Offset();
    const uint8_t b = in_.U8();
    if (b > static_cast<uint8_t>(BinaryType::PrimitiveArray)) Fail(at, "bad member type " + std::to_string(b));
    return static_cast<BinaryType>(b);
  }

  int32_t ReadCount(int32_t limit, const char* what) {
    const size_t at = in_.Offset();
    const int32_t n = in_.I32();
    // A count that passes is neither negative nor above the limit, so callers can cast it to
    // size_t and reserve with it.
    if (n < 0 || n > limit) Fail(at, std::string("bad ") + what + " " + std::to_string(n));
    return n;
  }

  // Reserves an id so that nested records cannot reuse it.
  Object& NewObject(size_t at, ObjectId id) {
    if (id == 0) Fail(at, "object id 0");
    if (static_cast<int32_t>(graph_.objects.size()) >= Limits::MaxObjects) Fail(at, "too many objects");
    // std::map keeps its elements in place, so the returned reference holds while nested records
    // add more objects.
    auto [it, fresh] = graph_.objects.try_emplace(id);
    if (!fresh) Fail(at, "object id " + std::to_string(id) + " repeated");
    return it->second;
  }

  // Handles one record whose type byte has already been read; at is where that byte stood. Nested
  // records come back here with depth + 1, so the limit bounds the call stack.
  ObjectId ReadObject(RecordType type, size_t at, int depth) {
    if (depth > Limits::MaxDepth) Fail(at, "objects nested too deep");
    switch (type) {
      case RecordType::ClassWithId:
        return ReadClassWithId(at, depth);
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        return ReadClass(at, type == RecordType::SystemClassWithMembersAndTypes, depth);
      case RecordType::BinaryArray:
        return ReadBinaryArray(at, depth);
      case RecordType::ArraySinglePrimitive:
        return ReadArraySinglePrimitive(at);
      case RecordType::ArraySingleObject: {
        const ObjectId id = in_.I32();
        TypeInfo element;
        element.kind = BinaryType::Object;
        return ReadArrayElements(at, id, element, depth);
      }
      default:
        Fail(at, "unexpected record type " + std::to_string(static_cast<int>(type)));
    }
  }

  ObjectId ReadClass(size_t at, bool system, int depth) {
    auto info = std::make_shared<ClassInfo>();
    info->system = system;
    const ObjectId id = in_.I32();
    info->name = in_.String();
    const int32_t count = ReadCount(Limits::MaxMembers, "member count");
    info->memberNames.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) info->memberNames.push_back(in_.String());
    std::vector<BinaryType> kinds;
    kinds.reserve(static_cast<size_t>(count));
    // The kind bytes of all members come first and the extra information follows in the same
    // order, hence two loops. Members of kinds Primitive and SystemClass are stored as two kind
    // bytes, then a primitive code, then a class name.
    for (int32_t i = 0; i < count; ++i) kinds.push_back(ReadBinaryType());
    info->memberTypes.reserve(static_cast<size_t>(count));
    for (BinaryType kind : kinds) info->memberTypes.push_back(ReadTypeInfo(kind));
    if (!system) {
      const size_t libAt = in_.Offset();
      info->library = Library(libAt, in_.I32());
    }
    Object& object = NewObject(at, id);
    // Registered before the members are read, because a nested ClassWithId may already refer to
    // this layout.
    metadata_[id] = info;
    object.classInfo = std::move(info);
    ReadMembers(object, at, depth);
    return id;
  }

  // Shares the layout of an earlier full class record. Objects read here are not entered in
  // metadata_, so metadataId has to be the id of the object that brought the layout.
  ObjectId ReadClassWithId(size_t at, int depth) {
    const ObjectId id = in_.I32();
    const int32_t metadataId = in_.I32();
    auto it = metadata_.find(metadataId);
    if (it == metadata_.end()) Fail(at, "class of unknown object " + std::to_string(metadataId));
    Object& object = NewObject(at, id);
    object.classInfo = it->second;
    ReadMembers(object, at, depth);
    return id;
  }

  void ReadMembers(Object& object, size_t at, int depth) {
    object.kind = Object::Kind::Class;
    const auto& types = object.classInfo->memberTypes;
    CountValues(at, static_cast<int32_t>(types.size()));
    object.values.reserve(types.size());
    for (const TypeInfo& t : types) {
      // The declared type decides the form: a primitive is raw bytes without a record type, while
      // the other kinds start with one.
      if (t.kind == BinaryType::Primitive)
        object.values.push_back(Value::Of(ReadPrimitive(t.primitive)));
      else
        object.values.push_back(ReadReferenceValue(depth));
    }
  }

  // A member or element that is not an inline primitive.
  Value ReadReferenceValue(int depth) {
    const size_t at = in_.Offset();
    return ReadElementRecord(static_cast<RecordType>(in_.U8()), at, depth);
  }

  // Before the values are stored, so that no file holds more than the limit in memory.
  void CountValues(size_t at, int32_t count) {
    // The 64-bit total cannot overflow, since parsing ends as soon as it passes the limit.
    totalValues_ += count;
    if (totalValues_ > Limits::MaxTotalValues) Fail(at, "too many values");
  }

  int32_t ReadArrayLength(size_t at) {
    const int32_t length = ReadCount(Limits::MaxArrayLength, "array length");
    CountValues(at, length);
    return length;
  }

  ObjectId ReadArraySinglePrimitive(size_t at) {
    const ObjectId id = in_.I32();
    const int32_t length = ReadArrayLength(at);
    TypeInfo element;
    element.primitive = ReadPrimitiveType();
    return ReadPrimitiveElements(at, id, length, element);
  }

  ObjectId ReadPrimitiveElements(size_t at, ObjectId id, int32_t length, const TypeInfo& element) {
    const size_t size = static_cast<size_t>(PrimitiveSize(static_cast<uint8_t>(element.primitive)));
    // Compared before anything is reserved: 1000 Int32 values need 4000 bytes, so with 3999 left
    // the array is refused.
    if (static_cast<size_t>(length) * size > in_.Remaining()) Fail(at, "array longer than the file");
    Object& object = NewObject(at, id);
    object.kind = Object::Kind::Array;
    object.elementType = element;
    object.elementType.kind = BinaryType::Primitive;
    object.values.reserve(static_cast<size_t>(length));
    for (int32_t i = 0; i < length; ++i) object.values.push_back(Value::Of(ReadPrimitive(element.primitive)));
    return id;
  }

  ObjectId ReadBinaryArray(size_t at, int depth) {
    const ObjectId id = in_.I32();
    const uint8_t shape = in_.U8();
    if (shape != 0) Fail(at, "only single-dimension arrays are supported");
    const int32_t rank = in_.I32();
    if (rank != 1) Fail(at, "array of rank " + std::to_string(rank));
    const int32_t length = ReadArrayLength(at);
    const TypeInfo element = ReadTypeInfo(ReadBinaryType());
    // Primitive elements are packed without record types, so they cannot go through the record
    // loop of ReadArrayElements.
    if (element.kind == BinaryType::Primitive) return ReadPrimitiveElements(at, id, length, element);
    return ReadArrayElements(at, id, element, depth, length);
  }

  // A length of -1 means it is still unread, as for ArraySingleObject. ReadBinaryArray passes its
  // own, because there the element type stands between the length and the elements.
  ObjectId ReadArrayElements(size_t at, ObjectId id, const TypeInfo& element, int depth, int32_t length = -1) {
    if (length < 0) length = ReadArrayLength(at);
    Object& object = NewObject(at, id);
    object.kind = Object::Kind::Array;
    object.elementType = element;
    // Each element takes at least one byte, or one null run stands for many.
    object.values.reserve(std::min<size_t>(static_cast<size_t>(length), in_.Remaining()));
    while (static_cast<int32_t>(object.values.size()) < length) {
      const size_t elemAt = in_.Offset();
      const auto type = static_cast<RecordType>(in_.U8());
      int32_t nulls = -1;
      if (type == RecordType::ObjectNullMultiple256)
        nulls = in_.U8();
      else if (type == RecordType::ObjectNullMultiple)
        nulls = in_.I32();
      // -1 stands for a record that is no null run. A negative count read from ObjectNullMultiple
      // lands here as well, and ReadElementRecord refuses that type.
      if (nulls < 0) {
        object.values.push_back(ReadElementRecord(type, elemAt, depth));
        continue;
      }
      // Subtracting avoids the overflow that adding a huge run could cause. With length 10 and 4
      // values stored, a run of 6 passes and 7 fails. Refusing 0 means each pass of the loop adds
      // at least one value.
      if (nulls == 0 || nulls > length - static_cast<int32_t>(object.values.size()))
        Fail(elemAt, "bad null run of " + std::to_string(nulls));
      object.values.insert(object.values.end(), static_cast<size_t>(nulls), Value::Null());
    }
    return id;
  }

  Value ReadElementRecord(RecordType type, size_t at, int depth) {
    switch (type) {
      case RecordType::MemberReference: {
        const ObjectId ref = in_.I32();
        if (ref == 0) Fail(at, "reference to object 0");
        return Value::Ref(ref);
      }
      case RecordType::ObjectNull:
        return Value::Null();
      case RecordType::MemberPrimitiveTyped:
        return Value::Of(ReadPrimitive(ReadPrimitiveType()));
      // Null runs are expanded only in ReadArrayElements, so one that stands for a class member is
      // refused here.
      default:
        if (!IsObjectRecord(type)) Fail(at, "unexpected record type " + std::to_string(static_cast<int>(type)));
        return Value::Ref(ReadObject(type, at, depth + 1));
    }
  }

  void CheckReferences() const {
    for (const auto& [id, object] : graph_.objects)
      for (const Value& v : object.values)
        if (v.kind == Value::Kind::Reference && !graph_.objects.contains(v.reference))
          throw Error("object " + std::to_string(id) + " refers to missing object " + std::to_string(v.reference));
  }

  ByteReader in_;
  Graph graph_;
  std::map<int32_t, std::string> libraries_;
  // Keyed by the id of the object whose record spelled out the layout; later objects share it
  // through the pointer.
  std::map<ObjectId, std::shared_ptr<const ClassInfo>> metadata_;
  int64_t totalValues_ = 0;
};

}  // namespace

std::string SizeProblem(uint64_t size) {
  // A size equal to the limit passes, and an empty answer means no objection.
  if (size <= static_cast<uint64_t>(Limits::MaxFileBytes)) return {};
  return std::to_string(size) + " bytes, more than the " + std::to_string(Limits::MaxFileBytes) +
         " a save file may have";
}

Graph ReadGraph(std::span<const uint8_t> bytes) {
  if (std::string problem = SizeProblem(bytes.size()); !problem.empty()) throw Error(problem);
  return Parser(bytes).Run();
}

}  // namespace Nrbf
