/*
 * Fills a graph with class, list and item array objects from a model's fields. Add keeps names,
 * types and values in step until Finish moves them into the object reserved by the constructor.
 * AddList creates a list object and its array together and hands back the array's values for the
 * caller to fill.
 */
#include "platform/nrbf/ClassWriter.h"

#include "platform/nrbf/ListNames.h"

namespace Nrbf {

ClassWriter::ClassWriter(Graph& graph, ObjectId id, std::string_view className, std::string library)
    : graph_(graph), id_(id), library_(std::move(library)), info_(std::make_shared<ClassInfo>()) {
  info_->name = className;
  info_->library = library_;
  graph_.objects[id_];  // reserve the id before nested objects take theirs
}

// Ids run from 1 without gaps as long as each new one is inserted before the next is asked for:
// with objects 1 to 3 stored, the answer is 4.
ObjectId ClassWriter::NewId() const { return static_cast<ObjectId>(graph_.objects.size()) + 1; }

void ClassWriter::Add(std::string_view name, TypeInfo type, Value value) {
  info_->memberNames.emplace_back(name);
  info_->memberTypes.push_back(std::move(type));
  values_.push_back(value);
}

std::vector<Value>& ClassWriter::AddList(std::string_view name, std::string_view elementName, bool primitive,
                                         PrimitiveType type, size_t count) {
  const std::string qualified = primitive ? SystemTypeName(elementName) : std::string(elementName) + ", " + library_;
  TypeInfo listType;
  listType.kind = BinaryType::SystemClass;
  listType.className = ListClassName(qualified);

  const ObjectId listId = NewId();
  auto listInfo = std::make_shared<ClassInfo>();
  listInfo->name = listType.className;
  listInfo->system = true;
  listInfo->memberNames = {std::string(ListItemsMember), std::string(ListSizeMember), std::string(ListVersionMember)};
  TypeInfo items;
  TypeInfo element;
  if (primitive) {
    items.kind = BinaryType::PrimitiveArray;
    items.primitive = type;
    element.primitive = type;
  } else {
    items.kind = BinaryType::Class;
    items.className = std::string(elementName) + "[]";
    items.library = library_;
    element.kind = BinaryType::Class;
    element.className = elementName;
    element.library = library_;
  }
  TypeInfo int32Type;
  listInfo->memberTypes = {items, int32Type, int32Type};
  // Stored before NewId runs again, otherwise the item array would get the same id.
  Object& list = graph_.objects[listId];
  list.classInfo = std::move(listInfo);

  const ObjectId itemsId = NewId();
  Object& array = graph_.objects[itemsId];
  array.kind = Object::Kind::Array;
  array.elementType = element;
  array.values.reserve(count);
  const auto size = static_cast<int32_t>(count);
  // A list filled by one add per item has counted that many changes.
  list.values = {Value::Ref(itemsId), Value::Of({PrimitiveType::Int32, static_cast<uint32_t>(size)}),
                 Value::Of({PrimitiveType::Int32, static_cast<uint32_t>(size)})};

  Add(name, listType, Value::Ref(listId));
  // std::map keeps its elements in place, so this reference stays valid while nested records add
  // objects.
  return array.values;
}

void ClassWriter::Finish() {
  Object& object = graph_.objects[id_];
  object.kind = Object::Kind::Class;
  object.classInfo = info_;
  // values_ is left moved from, so Finish has to be the writer's last call.
  object.values = std::move(values_);
}

}  // namespace Nrbf
