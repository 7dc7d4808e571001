/*
 * Walks a graph depth first from its root and builds text with two spaces per level. Object picks
 * the form for arrays, lists and other classes, and Value calls back into it for references, so
 * the two recurse together. shown_ holds the ids already met, which ends cycles, and indent
 * doubles as the nesting depth for the limit. Missing objects are written as markers, not thrown
 * as errors.
 */
#include "platform/nrbf/Dump.h"

#include <bit>
#include <cstdio>
#include <set>

#include "platform/nrbf/ListNames.h"

namespace Nrbf {
namespace {

// Signed types are narrowed to their own width before printing, so Int16 bits 0xFFFF give -1;
// unsigned ones go through default as they are. Nine and seventeen significant digits are enough
// to tell any two finite float or double values apart.
std::string PrimitiveText(const Primitive& p) {
  const uint64_t b = p.bits;
  switch (p.type) {
    case PrimitiveType::Boolean:
      return b ? "true" : "false";
    case PrimitiveType::Single: {
      char text[32];
      std::snprintf(text, sizeof text, "%.9g", static_cast<double>(std::bit_cast<float>(static_cast<uint32_t>(b))));
      return text;
    }
    case PrimitiveType::Double: {
      char text[32];
      std::snprintf(text, sizeof text, "%.17g", std::bit_cast<double>(b));
      return text;
    }
    case PrimitiveType::SByte:
      return std::to_string(static_cast<int8_t>(b));
    case PrimitiveType::Int16:
      return std::to_string(static_cast<int16_t>(b));
    case PrimitiveType::Int32:
      return std::to_string(static_cast<int32_t>(b));
    case PrimitiveType::Int64:
      return std::to_string(static_cast<int64_t>(b));
    default:
      return std::to_string(b);
  }
}

class Dumper {
 public:
  explicit Dumper(const Graph& graph) : graph_(graph) {}

  std::string Run() {
    Object(graph_.root, 0);
    return out_;
  }

 private:
  void Line(int indent, const std::string& text) {
    out_ += std::string(static_cast<size_t>(indent) * 2, ' ') + text + "\n";
  }

  // The member functions Value and Object hide the types of the same names, so the parameter needs
  // Nrbf::. In Value::Kind the plain name works, because lookup before :: ignores functions.
  void Value(const Nrbf::Value& v, const std::string& label, int indent) {
    switch (v.kind) {
      case Value::Kind::Null:
        Line(indent, label + "null");
        break;
      case Value::Kind::Primitive:
        Line(indent, label + std::string(PrimitiveName(v.primitive.type)) + " " + PrimitiveText(v.primitive));
        break;
      case Value::Kind::Reference:
        // No line break yet: Object completes this line through its start lambda.
        out_ += std::string(static_cast<size_t>(indent) * 2, ' ') + label;
        Object(v.reference, indent, true);
        break;
    }
  }

  void Object(ObjectId id, int indent, bool continuesLine = false) {
    auto start = [&](const std::string& text) {
      if (continuesLine)
        out_ += text + "\n";
      else
        Line(indent, text);
    };
    auto it = graph_.objects.find(id);
    if (it == graph_.objects.end()) return start("(missing object " + std::to_string(id) + ")");
    // A chain of references may be as long as the file has objects; the stack is not.
    if (indent > Limits::MaxDepth) return start("(object " + std::to_string(id) + ": nested too deep to show)");
    // Comes after the depth test, so an object cut for depth is not marked and can still be shown
    // in full if it turns up later nearer the root.
    if (!shown_.insert(id).second) return start("(object " + std::to_string(id) + ", shown above)");
    const Nrbf::Object& o = it->second;
    if (o.kind == Object::Kind::Array) {
      start("array of " + std::to_string(o.values.size()) + " (object " + std::to_string(id) + ")");
      Elements(o, o.values.size(), indent + 1);
      return;
    }
    const ClassInfo& info = *o.classInfo;
    if (IsList(o)) return List(o, id, start, indent);
    start(info.name + " (object " + std::to_string(id) + (info.system ? "" : ", library \"" + info.library + "\"") +
          ")");
    for (size_t i = 0; i < o.values.size(); ++i) Value(o.values[i], info.memberNames[i] + ": ", indent + 1);
  }

  static bool IsList(const Nrbf::Object& o) {
    const ClassInfo& info = *o.classInfo;
    return info.system && info.memberNames.size() == 3 && info.memberNames[0] == ListItemsMember &&
           info.memberNames[1] == ListSizeMember && o.values[1].kind == Value::Kind::Primitive;
  }

  template <class Start>
  void List(const Nrbf::Object& o, ObjectId id, const Start& start, int indent) {
    const auto size = static_cast<int32_t>(o.values[1].primitive.bits);
    start(o.classInfo->name + " size " + std::to_string(size) + " (object " + std::to_string(id) + ")");
    const Nrbf::Value& items = o.values[0];
    auto array = graph_.objects.find(items.reference);
    // A list without a usable array falls back to a plain member line, for example "_items: null".
    if (items.kind != Value::Kind::Reference || array == graph_.objects.end() ||
        array->second.kind != Object::Kind::Array)
      return Value(items, "_items: ", indent + 1);
    // The array does not pass through Object here, so its id is marked by hand for later mentions.
    shown_.insert(items.reference);
    // Clamped both ways: size -1 shows nothing, and size 10 over 4 slots shows 4.
    const size_t shown = std::min(static_cast<size_t>(std::max(size, 0)), array->second.values.size());
    Elements(array->second, shown, indent + 1);
  }

  void Elements(const Nrbf::Object& array, size_t count, int indent) {
    for (size_t i = 0; i < count; ++i) {
      std::string label = "[";
      label.append(std::to_string(i)).append("] ");
      Value(array.values[i], label, indent);
    }
  }

  const Graph& graph_;
  std::set<ObjectId> shown_;
  std::string out_;
};

}  // namespace

std::string DumpGraph(const Graph& graph) { return Dumper(graph).Run(); }

}  // namespace Nrbf
