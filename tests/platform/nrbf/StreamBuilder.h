#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/nrbf/ByteWriter.h"
#include "platform/nrbf/ListNames.h"
#include "platform/nrbf/Records.h"

namespace NrbfTest {

// Writes records by hand, to build streams laid out as another serialiser
// would, or damaged on purpose.
struct StreamBuilder {
  Nrbf::ByteWriter w;

  StreamBuilder& Header(int32_t root = 1) {
    Rec(Nrbf::RecordType::SerializedStreamHeader);
    w.I32(root);
    w.I32(-1);
    w.I32(1);
    w.I32(0);
    return *this;
  }
  StreamBuilder& Rec(Nrbf::RecordType t) {
    w.U8(static_cast<uint8_t>(t));
    return *this;
  }
  StreamBuilder& Library(int32_t id, const std::string& name) {
    Rec(Nrbf::RecordType::BinaryLibrary);
    w.I32(id);
    w.String(name);
    return *this;
  }
  StreamBuilder& I32(int32_t v) {
    w.I32(v);
    return *this;
  }
  StreamBuilder& U8(uint8_t v) {
    w.U8(v);
    return *this;
  }
  StreamBuilder& Str(const std::string& s) {
    w.String(s);
    return *this;
  }
  StreamBuilder& Ref(int32_t id) {
    Rec(Nrbf::RecordType::MemberReference);
    return I32(id);
  }
  // A list class record (first of its kind): _items typed by the caller's bytes.
  StreamBuilder& ListHeader(int32_t id, const std::string& elementQualified) {
    Rec(Nrbf::RecordType::SystemClassWithMembersAndTypes);
    I32(id).Str(Nrbf::ListClassName(elementQualified)).I32(3).Str("_items").Str("_size").Str("_version");
    return *this;
  }
  StreamBuilder& End() { return Rec(Nrbf::RecordType::MessageEnd); }
  std::vector<uint8_t> Bytes() const { return w.Bytes(); }
};

inline std::string IntName() { return Nrbf::SystemTypeName("System.Int32"); }
inline std::string BoolName() { return Nrbf::SystemTypeName("System.Boolean"); }

}  // namespace NrbfTest
