#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/PrimitiveTraits.h"

namespace Nrbf {

// Builds one class object of a graph from a model, member by member, in the
// order of the Field calls; lists become the platform's list class over an
// item array. Finish() seals the object's class record.
class ClassWriter {
 public:
  ClassWriter(Graph& graph, ObjectId id, std::string_view className, std::string library);

  template <PrimitiveMember T>
  void Field(std::string_view name, const T& value) {
    TypeInfo t;
    t.primitive = PrimitiveTraits<T>::type;
    Add(name, t, Value::Of({t.primitive, PrimitiveTraits<T>::ToBits(value)}));
  }

  template <PrimitiveMember T>
  void Field(std::string_view name, const std::vector<T>& values) {
    std::vector<Value>& items =
        AddList(name, PrimitiveTraits<T>::systemName, true, PrimitiveTraits<T>::type, values.size());
    for (const T& v : values) items.push_back(Value::Of({PrimitiveTraits<T>::type, PrimitiveTraits<T>::ToBits(v)}));
  }

  template <RecordMember T>
  void Field(std::string_view name, const std::vector<T>& values) {
    std::vector<Value>& items = AddList(name, T::ClassName, false, PrimitiveType::Int32, values.size());
    for (const T& v : values) {
      const ObjectId id = NewId();
      ClassWriter element(graph_, id, T::ClassName, library_);
      T::Fields(element, v);
      element.Finish();
      items.push_back(Value::Ref(id));
    }
  }

  void Finish();

 private:
  ObjectId NewId() const;
  void Add(std::string_view name, TypeInfo type, Value value);
  // Adds the list and its empty item array (room for count); answers the items.
  std::vector<Value>& AddList(std::string_view name, std::string_view elementName, bool primitive, PrimitiveType type,
                              size_t count);

  Graph& graph_;
  ObjectId id_;
  std::string library_;
  std::shared_ptr<ClassInfo> info_;
  std::vector<Value> values_;
};

}  // namespace Nrbf
