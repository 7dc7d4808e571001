/*
 * Parses one JSON table file and hands out typed values from its nodes. The constructor refuses a
 * file that cannot be opened or parsed, or whose root is no object, so a constructed reader holds
 * a usable document. Readers that take a key go through Field for its presence, then check the
 * type before converting. Faults end in a TableError that starts with the path.
 */
#include "content/loader/tables/TableFile.h"

#include <fstream>

#include "content/loader/JsonReader.h"

TableFile::TableFile(std::string path) : path_(std::move(path)) {
  std::ifstream in(path_);
  if (!in) throw TableError(path_ + ": cannot be opened");
  try {
    doc_ = json::parse(in);
  } catch (const json::exception& e) {
    throw TableError(path_ + ": " + e.what());
  }
  if (!doc_.is_object()) throw TableError(path_ + ": not an object");
}

// Row passes the remaining text to Fail, which adds the path again; without the cut it would
// appear twice. "x.json: missing HP" in row TroopInfos[2] becomes "x.json: TroopInfos[2]: missing
// HP".
std::string TableFile::Reason(const TableError& e) const {
  const std::string what = e.what(), prefix = path_ + ": ";
  return what.rfind(prefix, 0) == 0 ? what.substr(prefix.size()) : what;
}

const TableFile::json& TableFile::Field(const json& node, const char* key) const {
  // A key holding null counts as present, which Address relies on.
  if (!node.is_object() || !node.contains(key)) Fail(std::string("missing ") + key);
  return node.at(key);
}

int TableFile::Int(const json& node, const char* key, int lo, int hi) const {
  const json& v = Field(node, key);
  // Compared as long long so that 3000000000 is refused instead of being narrowed to int first. A
  // decimal such as 2.0 is no integer here and fails too.
  if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi)
    Fail(std::string(key) + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
  return v.get<int>();
}

float TableFile::Float(const json& node, const char* key) const {
  const json& v = Field(node, key);
  if (!v.is_number()) Fail(std::string(key) + " must be a number");
  return v.get<float>();
}

Sim::Fixed TableFile::Fixed(const json& node, const char* key) const {
  // Catches only the conversion's error; the TableError for a missing key is no invalid_argument
  // and passes through unchanged.
  try {
    return Content::FixedOf(Field(node, key));
  } catch (const std::invalid_argument& e) {
    Fail(std::string(key) + ": " + e.what());
  }
}

Sim::FixedVector3 TableFile::Position(const json& value, const char* what) const {
  if (!value.is_array() || value.size() != 3) Fail(std::string(what) + " must hold [x, y, z] positions");
  try {
    return {Content::FixedOf(value[0]), Content::FixedOf(value[1]), Content::FixedOf(value[2])};
  } catch (const std::invalid_argument& e) {
    Fail(std::string(what) + ": " + e.what());
  }
}

bool TableFile::Bool(const json& node, const char* key) const {
  const json& v = Field(node, key);
  if (!v.is_boolean()) Fail(std::string(key) + " must be true or false");
  return v.get<bool>();
}

std::string TableFile::Text(const json& node, const char* key) const {
  const json& v = Field(node, key);
  if (!v.is_string()) Fail(std::string(key) + " must be text");
  return v.get<std::string>();
}

std::string TableFile::Address(const json& node, const char* key) const {
  const json& v = Field(node, key);
  if (v.is_null()) return {};
  // Empty text is refused, so an empty result can only mean null.
  if (!v.is_string() || v.get<std::string>().empty()) Fail(std::string(key) + " must be an address or null");
  return v.get<std::string>();
}

const TableFile::json& TableFile::Array(const json& node, const char* key) const {
  // The reference leads into node and is valid only as long as that is.
  const json& v = Field(node, key);
  if (!v.is_array()) Fail(std::string(key) + " must be a list");
  return v;
}

std::vector<int> TableFile::Ints(const json& node, const char* key) const {
  std::vector<int> out;
  for (const json& v : Array(node, key)) {
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > std::numeric_limits<int>::max())
      Fail(std::string(key) + " must hold whole numbers of 0 or more");
    out.push_back(v.get<int>());
  }
  return out;
}

std::vector<float> TableFile::Floats(const json& node, const char* key) const {
  std::vector<float> out;
  for (const json& v : Array(node, key)) {
    if (!v.is_number()) Fail(std::string(key) + " must hold numbers");
    out.push_back(v.get<float>());
  }
  return out;
}

std::vector<std::string> TableFile::Addresses(const json& node, const char* key) const {
  std::vector<std::string> out;
  for (const json& v : Array(node, key)) {
    // Null is refused here, unlike in Address, so each entry returned is non-empty text.
    if (!v.is_string() || v.get<std::string>().empty()) Fail(std::string(key) + " must hold addresses");
    out.push_back(v.get<std::string>());
  }
  return out;
}
