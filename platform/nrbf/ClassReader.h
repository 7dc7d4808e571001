#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/PrimitiveTraits.h"

namespace Nrbf {

// Reads one class object of a decoded graph into a model, member by member:
// each Field must name the next member, with the model's type. Any other
// class, member, order or type throws Error naming it.
class ClassReader {
 public:
  // Model records are library classes; system is true only for the platform's list.
  ClassReader(const Graph& graph, ObjectId id, std::string_view className, int depth = 0, bool system = false);

  template <PrimitiveMember T>
  void Field(std::string_view name, T& value) {
    value = PrimitiveTraits<T>::FromBits(TakePrimitive(name, PrimitiveTraits<T>::type));
  }

  template <PrimitiveMember T>
  void Field(std::string_view name, std::vector<T>& values) {
    const List list = TakeList(name, PrimitiveTraits<T>::systemName, PrimitiveElement(PrimitiveTraits<T>::type));
    values.clear();
    values.reserve(list.size);
    for (size_t i = 0; i < list.size; ++i)
      values.push_back(PrimitiveTraits<T>::FromBits(ElementBits(list, i, PrimitiveTraits<T>::type)));
  }

  template <RecordMember T>
  void Field(std::string_view name, std::vector<T>& values) {
    const List list = TakeList(name, T::ClassName, RecordElement(T::ClassName));
    values.clear();
    values.reserve(list.size);
    for (size_t i = 0; i < list.size; ++i) {
      ClassReader element(graph_, ElementObject(list, i), T::ClassName, depth_ + 1);
      T record;
      T::Fields(element, record);
      element.Finish();
      values.push_back(record);
    }
  }

  // Throws when members remain unread.
  void Finish() const;

 private:
  struct List {
    const Object* items = nullptr;
    size_t size = 0;
    std::string member;
  };

  static TypeInfo PrimitiveElement(PrimitiveType type);
  static TypeInfo RecordElement(std::string_view className);

  const Value& Take(std::string_view name, const TypeInfo& expected);
  uint64_t TakePrimitive(std::string_view name, PrimitiveType type);
  List TakeList(std::string_view name, std::string_view elementName, const TypeInfo& itemsType);
  uint64_t ElementBits(const List& list, size_t index, PrimitiveType type) const;
  ObjectId ElementObject(const List& list, size_t index) const;
  std::string Where(std::string_view member) const;

  const Graph& graph_;
  const Object& object_;
  std::string className_;
  int depth_;
  size_t next_ = 0;
};

}  // namespace Nrbf
