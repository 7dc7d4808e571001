/*
 * Checks decoded objects against the layout a model expects and hands their raw bits to the Field
 * templates. The constructor settles the class; Take then compares the next member's name and type
 * and moves next_ on, and TakePrimitive and TakeList build on it. TakeList follows a list object
 * to its item array with a second reader, after which ElementBits or ElementObject fetch single
 * items. Finish comes last. Values are handed out as references or pointers into the graph, which
 * therefore has to outlive the reader.
 */
#include "platform/nrbf/ClassReader.h"

#include "platform/nrbf/Error.h"
#include "platform/nrbf/ListNames.h"

namespace Nrbf {
namespace {

std::string Describe(const TypeInfo& t) {
  std::string s(BinaryTypeName(t.kind));
  if (t.kind == BinaryType::Primitive || t.kind == BinaryType::PrimitiveArray)
    s += " " + std::string(PrimitiveName(t.primitive));
  if (!t.className.empty()) s += " " + t.className;
  return s;
}

// Class names are compared exactly; libraries are not, so files written
// under another library name still load.
bool Matches(const TypeInfo& actual, const TypeInfo& expected) {
  if (actual.kind != expected.kind) return false;
  switch (expected.kind) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      return actual.primitive == expected.primitive;
    case BinaryType::Class:
      return actual.className == expected.className;
    case BinaryType::SystemClass:
      return true;  // list names are checked by IsListOf
    default:
      return true;
  }
}

// Runs in the constructor's initializer list, because object_ is a reference and has to be bound
// to a checked object at once. The kind is tested first since an array has no classInfo to look
// into.
const Object& ClassObject(const Graph& graph, ObjectId id, std::string_view className, int depth, bool system) {
  if (depth > Limits::MaxDepth) throw Error("objects nested too deep");
  const Object& object = graph.At(id);
  if (object.kind != Object::Kind::Class || object.classInfo->name != className || object.classInfo->system != system)
    throw Error("object " + std::to_string(id) + " is not a " + std::string(className));
  return object;
}

}  // namespace

ClassReader::ClassReader(const Graph& graph, ObjectId id, std::string_view className, int depth, bool system)
    : graph_(graph), object_(ClassObject(graph, id, className, depth, system)), className_(className), depth_(depth) {}

std::string ClassReader::Where(std::string_view member) const { return className_ + "." + std::string(member); }

TypeInfo ClassReader::PrimitiveElement(PrimitiveType type) {
  TypeInfo t;
  t.kind = BinaryType::PrimitiveArray;
  t.primitive = type;
  return t;
}

TypeInfo ClassReader::RecordElement(std::string_view className) {
  TypeInfo t;
  t.kind = BinaryType::Class;
  t.className = std::string(className) + "[]";
  return t;
}

const Value& ClassReader::Take(std::string_view name, const TypeInfo& expected) {
  const ClassInfo& info = *object_.classInfo;
  // Tested before the name is read, so a class with too few members reports the missing one.
  if (next_ >= info.memberNames.size()) throw Error(Where(name) + " is missing");
  if (info.memberNames[next_] != name)
    throw Error(className_ + " member " + std::to_string(next_) + " is " + info.memberNames[next_] + ", expected " +
                std::string(name));
  if (!Matches(info.memberTypes[next_], expected))
    throw Error(Where(name) + " has type " + Describe(info.memberTypes[next_]) + ", expected " + Describe(expected));
  // next_ moves only after the checks have passed. Values run parallel to memberNames, so one
  // index serves both.
  return object_.values[next_++];
}

uint64_t ClassReader::TakePrimitive(std::string_view name, PrimitiveType type) {
  // A new TypeInfo already has kind Primitive, so only the primitive type is set.
  TypeInfo t;
  t.primitive = type;
  return Take(name, t).primitive.bits;
}

ClassReader::List ClassReader::TakeList(std::string_view name, std::string_view elementName,
                                        const TypeInfo& itemsType) {
  TypeInfo listType;
  // className stays empty because Matches accepts any SystemClass; the name is checked after Take.
  listType.kind = BinaryType::SystemClass;
  const ClassInfo& info = *object_.classInfo;
  const Value& value = Take(name, listType);
  // Take has already moved next_ on, so the member just read is at next_ - 1.
  if (!IsListOf(info.memberTypes[next_ - 1].className, elementName))
    throw Error(Where(name) + " is a " + info.memberTypes[next_ - 1].className + ", expected a list of " +
                std::string(elementName));
  List list;
  list.member = Where(name);
  if (value.kind == Value::Kind::Null) return list;  // an absent list reads as empty
  if (value.kind != Value::Kind::Reference) throw Error(list.member + " holds no list");

  const Object& listObject = graph_.At(value.reference);
  if (listObject.kind != Object::Kind::Class || !IsListOf(listObject.classInfo->name, elementName))
    throw Error(list.member + " refers to an object that is not a list of " + std::string(elementName));
  // IsListOf has approved the name, so the object's own name is passed and the constructor adds
  // the depth and system checks.
  ClassReader listReader(graph_, value.reference, listObject.classInfo->name, depth_ + 1, true);
  const Value& items = listReader.Take(ListItemsMember, itemsType);
  int32_t size = 0;
  listReader.Field(ListSizeMember, size);
  int32_t version = 0;
  listReader.Field(ListVersionMember, version);
  listReader.Finish();

  if (items.kind == Value::Kind::Null) {
    // A null item array is accepted only together with size 0.
    if (size != 0) throw Error(list.member + " has " + std::to_string(size) + " items but no item array");
    return list;
  }
  if (items.kind != Value::Kind::Reference) throw Error(list.member + " has no item array");
  list.items = &graph_.At(items.reference);
  if (list.items->kind != Object::Kind::Array) throw Error(list.member + " item array is not an array");
  // The array may have spare slots: size 3 over 4 slots is accepted and the fourth is left out. A
  // negative size is caught before the cast would turn it into a huge number.
  if (size < 0 || static_cast<size_t>(size) > list.items->values.size())
    throw Error(list.member + " size " + std::to_string(size) + " exceeds its " +
                std::to_string(list.items->values.size()) + " slots");
  TypeInfo element = itemsType;
  if (element.kind == BinaryType::PrimitiveArray)
    element.kind = BinaryType::Primitive;
  else
    element.className.resize(element.className.size() - 2);  // "TroopStat[]" holds "TroopStat"
  if (!Matches(list.items->elementType, element))
    throw Error(list.member + " items are " + Describe(list.items->elementType) + ", expected " + Describe(element));
  list.size = static_cast<size_t>(size);
  return list;
}

uint64_t ClassReader::ElementBits(const List& list, size_t index, PrimitiveType type) const {
  // TakeList checked only the array's declared element type; a single slot may still hold
  // something else, so each value is tested. The index has to be below list.size.
  const Value& v = list.items->values[index];
  if (v.kind != Value::Kind::Primitive || v.primitive.type != type)
    throw Error(list.member + " item " + std::to_string(index) + " has the wrong type");
  return v.primitive.bits;
}

ObjectId ClassReader::ElementObject(const List& list, size_t index) const {
  const Value& v = list.items->values[index];
  if (v.kind != Value::Kind::Reference) throw Error(list.member + " item " + std::to_string(index) + " is empty");
  return v.reference;
}

void ClassReader::Finish() const {
  const ClassInfo& info = *object_.classInfo;
  // Take never moves next_ past the end, so a difference means members are left and
  // memberNames[next_] exists.
  if (next_ != info.memberNames.size()) throw Error(className_ + " has unexpected member " + info.memberNames[next_]);
}

}  // namespace Nrbf
