/*
 * Turns an object graph into one byte stream, walking it breadth-first. Giving an object its
 * output id also queues it, so the main loop writes the front object, picks up whatever that
 * refers to and goes on until nothing waits. References go out as ids with the objects following
 * later, so a shared object is written once and cycles end.
 */
#include "platform/nrbf/Writer.h"

#include <deque>
#include <string>

#include "platform/nrbf/ByteWriter.h"
#include "platform/nrbf/Error.h"

namespace Nrbf {
namespace {

// Compares content, not addresses, so equal layouts held in separate objects share one
// description. Everything must match, because a ClassWithId record carries no names or types of
// its own.
bool SameLayout(const ClassInfo& a, const ClassInfo& b) {
  return a.name == b.name && a.system == b.system && a.library == b.library && a.memberNames == b.memberNames &&
         a.memberTypes == b.memberTypes;
}

class Emitter {
 public:
  explicit Emitter(const Graph& graph) : graph_(graph) {}

  std::vector<uint8_t> Run() {
    out_.U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    out_.I32(Assign(graph_.root));
    out_.I32(-1);
    out_.I32(1);
    out_.I32(0);
    while (!queue_.empty()) {
      const ObjectId source = queue_.front();
      queue_.pop_front();
      Emit(graph_.At(source), ids_.at(source));
    }
    out_.U8(static_cast<uint8_t>(RecordType::MessageEnd));
    return out_.Take();
  }

 private:
  // Writes nothing itself, so it may be called in the middle of a record.
  ObjectId Assign(ObjectId source) {
    auto [it, fresh] = ids_.try_emplace(source, next_);
    if (fresh) {
      ++next_;
      queue_.push_back(source);
    }
    return it->second;
  }

  // Unlike Assign, this writes a whole record when the name is new, so call it only between
  // records.
  int32_t Library(const std::string& name) {
    auto [it, fresh] = libraries_.try_emplace(name, next_);
    if (fresh) {
      ++next_;
      out_.U8(static_cast<uint8_t>(RecordType::BinaryLibrary));
      out_.I32(it->second);
      out_.String(name);
    }
    return it->second;
  }

  void EnsureLibrary(const TypeInfo& t) {
    if (t.kind == BinaryType::Class) Library(t.library);
  }

  void WriteTypeInfo(const TypeInfo& t) {
    switch (t.kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        out_.U8(static_cast<uint8_t>(t.primitive));
        break;
      case BinaryType::SystemClass:
        out_.String(t.className);
        break;
      case BinaryType::Class:
        out_.String(t.className);
        // The library must be known by now: callers run EnsureLibrary before starting the
        // enclosing record, as a library record written here would land inside it.
        out_.I32(libraries_.at(t.library));
        break;
      default:
        break;
    }
  }

  void WritePrimitive(const Primitive& p) { out_.Bits(p.bits, PrimitiveSize(static_cast<uint8_t>(p.type))); }

  void WriteReferenceValue(const Value& v) {
    switch (v.kind) {
      case Value::Kind::Null:
        out_.U8(static_cast<uint8_t>(RecordType::ObjectNull));
        break;
      case Value::Kind::Reference:
        out_.U8(static_cast<uint8_t>(RecordType::MemberReference));
        out_.I32(Assign(v.reference));
        break;
      case Value::Kind::Primitive:
        // A primitive in a slot not declared as one: the layout does not tell its type, so the
        // type code goes before the value.
        out_.U8(static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
        out_.U8(static_cast<uint8_t>(v.primitive.type));
        WritePrimitive(v.primitive);
        break;
    }
  }

  void Emit(const Object& object, ObjectId id) {
    if (object.kind == Object::Kind::Class)
      EmitClass(object, id);
    else
      EmitArray(object, id);
  }

  void EmitClass(const Object& object, ObjectId id) {
    const ClassInfo& info = *object.classInfo;
    // Checked before anything is written, since one index serves names, types and values below.
    if (info.memberTypes.size() != object.values.size() || info.memberNames.size() != object.values.size())
      throw Error("class " + info.name + " has mismatched members");
    if (const ObjectId* first = FirstOfClass(info)) {
      out_.U8(static_cast<uint8_t>(RecordType::ClassWithId));
      out_.I32(id);
      out_.I32(*first);
    } else {
      const int32_t library = info.system ? 0 : Library(info.library);
      for (const TypeInfo& t : info.memberTypes) EnsureLibrary(t);
      out_.U8(static_cast<uint8_t>(info.system ? RecordType::SystemClassWithMembersAndTypes
                                               : RecordType::ClassWithMembersAndTypes));
      out_.I32(id);
      out_.String(info.name);
      out_.I32(static_cast<int32_t>(info.memberNames.size()));
      for (const std::string& name : info.memberNames) out_.String(name);
      for (const TypeInfo& t : info.memberTypes) out_.U8(static_cast<uint8_t>(t.kind));
      // The kinds form one block, then come details for only those kinds that have some: an Int32
      // and a String member give kinds 0 and 1, then the single byte 8.
      for (const TypeInfo& t : info.memberTypes) WriteTypeInfo(t);
      if (!info.system) out_.I32(library);
      classes_.emplace_back(&info, id);
    }
    for (size_t i = 0; i < object.values.size(); ++i) {
      const Value& v = object.values[i];
      if (info.memberTypes[i].kind != BinaryType::Primitive) {
        WriteReferenceValue(v);
        continue;
      }
      // Primitive members are bare bytes with no type in front, so a value of another size would
      // shift everything after it.
      if (v.kind != Value::Kind::Primitive || v.primitive.type != info.memberTypes[i].primitive)
        throw Error("member " + info.memberNames[i] + " of " + info.name + " does not hold its primitive type");
      WritePrimitive(v.primitive);
    }
  }

  // The result points into classes_, so use it before another entry is added.
  const ObjectId* FirstOfClass(const ClassInfo& info) const {
    for (const auto& [known, id] : classes_)
      if (SameLayout(*known, info)) return &id;
    return nullptr;
  }

  void EmitArray(const Object& object, ObjectId id) {
    const TypeInfo& element = object.elementType;
    const auto length = static_cast<int32_t>(object.values.size());
    if (element.kind == BinaryType::Primitive) {
      out_.U8(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
      out_.I32(id);
      out_.I32(length);
      out_.U8(static_cast<uint8_t>(element.primitive));
      for (const Value& v : object.values) {
        if (v.kind != Value::Kind::Primitive || v.primitive.type != element.primitive)
          throw Error("array element does not hold the array's primitive type");
        WritePrimitive(v.primitive);
      }
      return;
    }
    if (element.kind == BinaryType::Object) {
      out_.U8(static_cast<uint8_t>(RecordType::ArraySingleObject));
      out_.I32(id);
      out_.I32(length);
    } else {
      EnsureLibrary(element);
      out_.U8(static_cast<uint8_t>(RecordType::BinaryArray));
      out_.I32(id);
      out_.U8(0);  // single dimension, zero-based
      out_.I32(1);
      out_.I32(length);
      out_.U8(static_cast<uint8_t>(element.kind));
      WriteTypeInfo(element);
    }
    for (size_t i = 0; i < object.values.size();) {
      if (object.values[i].kind != Value::Kind::Null) {
        WriteReferenceValue(object.values[i++]);
        continue;
      }
      // Element i is null, so the run is at least 1 and the loop advances. For three nulls and a
      // reference it counts 3, writes one record and resumes at the reference.
      size_t run = 0;
      while (i + run < object.values.size() && object.values[i + run].kind == Value::Kind::Null) ++run;
      WriteNullRun(run);
      i += run;
    }
  }

  // One null needs just the type byte, 2 to 255 add a count byte, and from 256 the count no longer
  // fits a byte and takes 32 bits. Expects a run of at least 1.
  void WriteNullRun(size_t run) {
    if (run == 1) {
      out_.U8(static_cast<uint8_t>(RecordType::ObjectNull));
    } else if (run < 256) {
      out_.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
      out_.U8(static_cast<uint8_t>(run));
    } else {
      out_.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
      out_.I32(static_cast<int32_t>(run));
    }
  }

  const Graph& graph_;
  ByteWriter out_;
  std::map<ObjectId, ObjectId> ids_;
  std::deque<ObjectId> queue_;
  // An entry means the library's record is already in the output.
  std::map<std::string, int32_t> libraries_;
  // One entry per layout written in full, with the id of the object that carried it. The pointers
  // lead into the graph, which must not change during Run.
  std::vector<std::pair<const ClassInfo*, ObjectId>> classes_;
  // Shared by objects and libraries, so their ids never clash: a root of a non-system class takes
  // 1 and its library 2.
  ObjectId next_ = 1;
};

}  // namespace

std::vector<uint8_t> WriteGraph(const Graph& graph) { return Emitter(graph).Run(); }

}  // namespace Nrbf
