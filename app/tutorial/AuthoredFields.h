#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

// Reading the tutorials' authored JSON: every fault names the file, the record and the field.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace AuthoredFields {

[[noreturn]] inline void Fail(const std::string& where, const std::string& why) {
  throw ScriptError(where + ": " + why);
}

// The field, or the fallback when it is absent; a field of the wrong type is a fault.
template <class T>
T Field(const nlohmann::json& record, const char* name, T fallback, const std::string& where) {
  auto it = record.find(name);
  if (it == record.end()) return fallback;
  try {
    return it->get<T>();
  } catch (const nlohmann::json::exception&) {
    Fail(where + " " + name, "has the wrong type: " + it->dump());
  }
}

// A kind written by its name; an unknown name is a fault.
template <class E, class Lookup>
E EnumField(const nlohmann::json& record, const char* name, E fallback, Lookup lookup, const std::string& where) {
  const std::string text = Field<std::string>(record, name, "", where);
  if (text.empty()) return fallback;
  const auto value = lookup(text);
  if (!value) Fail(where + " " + name, "no such kind \"" + text + "\"");
  return *value;
}

// The text of an authored file; a missing one is a fault.
std::string ReadText(const std::string& path);

}  // namespace AuthoredFields
