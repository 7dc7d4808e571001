#pragma once
// The classes a content file may name: each makes an empty asset and reads its fields.
// Every concrete config class that designers author is listed once in ConfigClasses*.cpp.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "content/loader/JsonReader.h"
#include "simulation/schema/config/ConfigClass.h"

namespace Content {

struct AssetClass {
  std::function<std::shared_ptr<Sim::ConfigAsset>()> Create;
  // Reads the file's body (the object under BodyKey) into the asset.
  std::function<void(const ReadContext&, const Json& file, Sim::ConfigAsset&)> Read;
  std::string BodyKey = "fields";
};

using AssetClassTable = std::map<std::string, AssetClass, std::less<>>;

// The whole table, built once.
const AssetClassTable& AssetClasses();

// The parts of the table, one per area.
void AddConfigClasses(AssetClassTable& table);
// The config classes by family (ConfigClasses<Family>.cpp), called by AddConfigClasses.
void AddCombatConfigClasses(AssetClassTable& table);
void AddAgentConfigClasses(AssetClassTable& table);
void AddRangedConfigClasses(AssetClassTable& table);
void AddPlatformClasses(AssetClassTable& table);
void AddEntityTemplateClass(AssetClassTable& table);
void AddMatchSetupClass(AssetClassTable& table);

// A config class read from the file's "fields" object: its base's fields, then its own.
template <Sim::ConfigClass C>
void ReadConfigFields(const ReadContext& ctx, const Json& fields, C& asset, std::set<std::string>& known) {
  using Base = typename C::ConfigBase;
  if constexpr (Sim::ConfigClass<Base>) ReadConfigFields(ctx, fields, static_cast<Base&>(asset), known);
  ReadFieldTuple(ctx, "", fields, asset, C::SchemaFields(), known);
}

// Reads the "fields" object of a file, which holds every listed field and nothing else.
template <class C, class ReadFields>
void ReadFieldsObject(const ReadContext& ctx, const Json& file, C& asset, ReadFields read) {
  static const Json none = Json::object();
  auto it = file.find("fields");
  const Json& fields = it == file.end() ? none : *it;
  RequireObject(ctx, "fields", fields);
  std::set<std::string> known;
  read(fields, asset, known);
  RefuseUnknownFields(ctx, "", fields, known);
}

template <Sim::ConfigClass C>
void AddConfigClass(AssetClassTable& table) {
  static_assert(std::is_same_v<typename C::SchemaSelf, C>, "each config class declares its own field list");
  table[std::string(C::SchemaName)] = {[] { return std::make_shared<C>(); },
                                       [](const ReadContext& ctx, const Json& file, Sim::ConfigAsset& asset) {
                                         ReadFieldsObject(
                                             ctx, file, static_cast<C&>(asset),
                                             [&](const Json& fields, C& config, std::set<std::string>& known) {
                                               ReadConfigFields(ctx, fields, config, known);
                                             });
                                       }};
}

// A class outside the schema's field lists (the platform's), read by a field tuple.
template <class C, class FieldTuple>
void AddClassWithFields(AssetClassTable& table, std::string name, FieldTuple fields) {
  table[std::move(name)] = {[] { return std::make_shared<C>(); },
                            [fields](const ReadContext& ctx, const Json& file, Sim::ConfigAsset& asset) {
                              ReadFieldsObject(ctx, file, static_cast<C&>(asset),
                                               [&](const Json& object, C& config, std::set<std::string>& known) {
                                                 ReadFieldTuple(ctx, "", object, config, fields, known);
                                               });
                            }};
}

}  // namespace Content
