#pragma once
// Reads one table file (content/tables/NAME.json) with errors that name the file and the field.
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "content/loader/tables/TableError.h"
#include "platform/sim/FixedVector.h"
#include "simulation/schema/Enum.h"

class TableFile {
 public:
  using json = nlohmann::json;

  // path: the file as the content's resolver answers it for "tables/NAME.json".
  explicit TableFile(std::string path);

  const json& Root() const { return doc_; }
  const std::string& Path() const { return path_; }

  int Int(const json& node, const char* key, int lo = std::numeric_limits<int>::min(),
          int hi = std::numeric_limits<int>::max()) const;
  float Float(const json& node, const char* key) const;
  // Battle values, read as the content loader reads decimals.
  Sim::Fixed Fixed(const json& node, const char* key) const;
  // An [x, y, z] position; what names the list it is in.
  Sim::FixedVector3 Position(const json& value, const char* what) const;
  bool Bool(const json& node, const char* key) const;
  std::string Text(const json& node, const char* key) const;
  // An asset address; empty when the field is null.
  std::string Address(const json& node, const char* key) const;
  std::vector<int> Ints(const json& node, const char* key) const;
  std::vector<float> Floats(const json& node, const char* key) const;
  std::vector<std::string> Addresses(const json& node, const char* key) const;
  const json& Array(const json& node, const char* key) const;

  template <class E>
  E Enum(const json& node, const char* key) const {
    const std::string name = Text(node, key);
    if (auto v = Sim::EnumFromName<E>(name)) return *v;
    Fail(std::string(key) + ": unknown value " + name);
  }

  [[noreturn]] void Fail(const std::string& what) const { throw TableError(path_ + ": " + what); }

  // Reads one row of a list; an error in it also names the row ("TroopInfos[2]: ...").
  template <class Read>
  auto Row(const std::string& row, Read&& read) const -> decltype(read()) {
    try {
      return read();
    } catch (const TableError& e) {
      Fail(row + ": " + Reason(e));
    }
  }

 private:
  const json& Field(const json& node, const char* key) const;
  // An error's text without this file's name in front.
  std::string Reason(const TableError& e) const;

  std::string path_;
  json doc_;
};
