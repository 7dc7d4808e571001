// Entity templates: {"class": "EntityPrototype", "components": {"HealthComp": {...}, ...}}.
// The game's components are authored by their field lists (missing fields stay zero,
// entity fields name map entities by index + 1); the platform's by the small forms below.
#include <functional>

#include "content/loader/AssetClasses.h"
#include "content/loader/ContentLoader.h"
#include "platform/sim/PhysicsComponents.h"
#include "platform/hfsm/HFSMAgent.h"
#include "platform/sim/Transform3D.h"
#include "simulation/schema/ComponentPrototype.h"
#include "simulation/schema/GameSchema.h"

namespace Content {

// Authoring forms of the platform's components (outside the unnamed namespace: nothing here
// reads their schema names, which clang warns of there).
#define SIM_FIELDS_TransformAuthoring(F) F(FixedVector3, Position) F(FixedVector3, Rotation)
struct TransformAuthoring {  // Rotation: Euler angles in degrees
  SIM_VALUE_RECORD(TransformAuthoring, SIM_FIELDS_TransformAuthoring)
};
// The names in this list are also the JSON keys. A key left out of a file keeps the value of a
// fresh record.
#define SIM_FIELDS_ColliderAuthoring(F) \
  F(String, Shape) F(Fixed, Radius) F(FixedVector3, Extents) F(i32, Layer) F(Bool, IsTrigger)
// Radius counts only for a sphere and Extents only for a box; the other one is read and ignored.
// Leaving out Shape is an error, since an empty name matches neither form.
struct ColliderAuthoring {  // Shape: "Sphere" or "Box"; Layer: the layer number 0..31
  SIM_VALUE_RECORD(ColliderAuthoring, SIM_FIELDS_ColliderAuthoring)
};
#define SIM_FIELDS_BodyAuthoring(F) F(Fixed, Mass) F(Fixed, Drag) F(Bool, IsKinematic)
struct BodyAuthoring {
  SIM_VALUE_RECORD(BodyAuthoring, SIM_FIELDS_BodyAuthoring)
};

// ViewAsset: the address of the front end's view (it lives outside the simulation's assets).
#define SIM_FIELDS_ViewAuthoring(F) F(String, ViewAsset)
// Leaving it out gives the entity a View with no asset.
struct ViewAuthoring {
  SIM_VALUE_RECORD(ViewAuthoring, SIM_FIELDS_ViewAuthoring)
};

// An agent's state machine has nothing to author: the spawner starts it from its root graph.
struct AgentAuthoring {
  SIM_VALUE_RECORD(AgentAuthoring, SIM_NO_FIELDS)
};

namespace {

using ComponentReader =
    std::function<std::shared_ptr<const Sim::ComponentPrototype>(const ReadContext&, const std::string&, const Json&)>;

// Appends the references as written, without turning them into handles: [3, 0] means the map
// entity at index 2, then none. A single field yields exactly one entry, a list as many as it
// holds.
void ReadEntityRefs(const ReadContext& ctx, const std::string& field, const Json& value, bool single,
                    std::vector<std::int32_t>& refs) {
  auto readOne = [&](const std::string& path, const Json& item) {
    std::int32_t ref = 0;
    ReadInteger(ctx, path, item, ref);
    if (ref < 0) ctx.Fail(path, "a map entity is its index + 1, or 0 for none; got " + Describe(item));
    refs.push_back(ref);
  };
  if (single) return readOne(field, value);
  if (!value.is_array()) ctx.Fail(field, "expected a list of map entity references, got " + Describe(value));
  // The position becomes part of the field name, so an error points at the item, such as
  // "Targets[1]".
  for (std::size_t i = 0; i < value.size(); ++i) readOne(field + "[" + std::to_string(i) + "]", value[i]);
}

// Builds a prototype by walking the component's field list. Plain fields are read straight into
// the prototype's value, while entity fields are kept aside as map references, because no entity
// exists yet while content is loading.
template <class T>
std::shared_ptr<const Sim::ComponentPrototype> ReadGameComponent(const ReadContext& ctx, const std::string& path,
                                                                 const Json& object) {
  RequireObject(ctx, path, object);
  auto prototype = std::make_shared<Sim::ComponentAuthoring<T>>();
  std::set<std::string> known;
  std::size_t index = 0;
  std::apply(
      [&](const auto&... descriptors) {
        // Marked maybe_unused because a component without fields expands to no calls at all.
        [[maybe_unused]] auto readOne = [&](const auto& descriptor) {
          using F = typename std::remove_cvref_t<decltype(descriptor)>::Type;
          // Counted before the missing-field return, so the position is the one in the schema and
          // not in the file. If only the second field is present, its references still go under 1.
          const std::size_t at = index++;
          const std::string name(descriptor.Name);
          // Recorded even when the file lacks the field, so known ends up holding the full field
          // list for the check after the walk.
          known.insert(name);
          auto it = object.find(name);
          if (it == object.end()) return;
          const std::string field = path + "." + name;
          if constexpr (Sim::IsEntityField<F>) {
            ReadEntityRefs(ctx, field, *it, std::is_same_v<F, Sim::EntityHandle>, prototype->EntityRefs[at]);
            // Ten entries pass and an eleventh is refused, since the array has no room for it.
            if constexpr (std::is_same_v<F, Sim::EntityHandleArray10>)
              if (prototype->EntityRefs[at].size() > 10) ctx.Fail(field, "holds more than the 10 entries that fit");
          } else {
            ReadValue(ctx, field, *it, prototype->Value.*(descriptor.Member));
          }
        };
        (readOne(descriptors), ...);
      },
      T::SchemaFields());
  RefuseUnknownFields(ctx, path, object, known);
  return prototype;
}

// Makes a reader that fills an Authoring record from JSON and then converts it to the real
// component. The converter is copied into the reader, which outlives the call that made it.
template <class Authoring, class Component>
ComponentReader PlatformComponent(
    std::function<Component(const ReadContext&, const std::string&, const Authoring&)> convert) {
  return [convert](const ReadContext& ctx, const std::string& path, const Json& object) {
    Authoring authored{};
    ReadRecord(ctx, path, object, authored, Authoring::SchemaFields());
    return std::make_shared<Sim::ComponentValuePrototype<Component>>(convert(ctx, path, authored));
  };
}

// Maps a component's name in JSON to its reader, built once on first use. The platform's entries
// are assigned after the game's, so they would win if a name appeared in both.
const std::map<std::string, ComponentReader, std::less<>>& ComponentReaders() {
  static const auto readers = [] {
    std::map<std::string, ComponentReader, std::less<>> table;
// #Type turns the bare type name into the key, so "HealthComp" is written without Sim:: in the
// files.
#define SIM_COMPONENT_READER_(Type) table[#Type] = ReadGameComponent<Sim::Type>;
    SIM_GAME_COMPONENTS(SIM_COMPONENT_READER_)
#undef SIM_COMPONENT_READER_
    table["Transform3D"] = PlatformComponent<TransformAuthoring, Sim::Transform3D>(
        [](const ReadContext&, const std::string&, const TransformAuthoring& a) {
          return Sim::Transform3D{a.Position, Sim::FixedQuaternion::Euler(a.Rotation)};
        });
    table["PhysicsCollider3D"] = PlatformComponent<ColliderAuthoring, Sim::PhysicsCollider3D>(
        [](const ReadContext& ctx, const std::string& path, const ColliderAuthoring& a) {
          // Both ends are allowed: 0 and 31 pass, -1 and 32 fail.
          if (a.Layer < 0 || a.Layer > 31)
            ctx.Fail(path + ".Layer", "a layer number is 0..31, got " + std::to_string(a.Layer));
          Sim::PhysicsCollider3D collider{};
          if (a.Shape == "Sphere")
            collider.Shape = Sim::Shape3D::Sphere(a.Radius);
          else if (a.Shape == "Box")
            collider.Shape = Sim::Shape3D::Box(a.Extents);
          else
            ctx.Fail(path + ".Shape", "expected \"Sphere\" or \"Box\", got \"" + a.Shape + "\"");
          collider.Layer = a.Layer;
          collider.IsTrigger = a.IsTrigger;
          return collider;
        });
    table["PhysicsBody3D"] = PlatformComponent<BodyAuthoring, Sim::PhysicsBody3D>(
        [](const ReadContext&, const std::string&, const BodyAuthoring& a) {
          Sim::PhysicsBody3D body = Sim::PhysicsBody3D::Create(a.Mass);
          body.Drag = a.Drag;
          body.IsKinematic = a.IsKinematic;
          return body;
        });
    table["View"] =
        PlatformComponent<ViewAuthoring, Sim::View>([](const ReadContext&, const std::string&, const ViewAuthoring& a) {
          // The view's file is not loaded with the battle's assets, so the address is hashed and
          // not resolved. A wrong address raises no error here, and the id matches the one
          // LoadContent gives only if the view's file states no id of its own.
          return Sim::View{a.ViewAsset.empty() ? Sim::AssetId{} : AssetIdOfAddress(a.ViewAsset)};
        });
    table["HFSMAgent"] = PlatformComponent<AgentAuthoring, Sim::HFSMAgent>(
        [](const ReadContext&, const std::string&, const AgentAuthoring&) { return Sim::HFSMAgent{}; });
    return table;
  }();
  return readers;
}

void ReadEntityTemplate(const ReadContext& outer, const Json& file, Sim::ConfigAsset& asset) {
  // Works on a copy because the caller's context is const. The copy keeps the resolver, so asset
  // references inside components are still checked, and only the rule about missing fields is
  // relaxed.
  ReadContext ctx = outer;
  ctx.AllFieldsRequired = false;
  // Valid because LoadContent passes an asset made by the Create function of this same table
  // entry.
  auto& prototype = static_cast<Sim::EntityPrototype&>(asset);
  auto it = file.find("components");
  if (it == file.end()) ctx.Fail("components", "missing field");
  RequireObject(ctx, "components", *it);
  const auto& readers = ComponentReaders();
  for (auto component = it->begin(); component != it->end(); ++component) {
    const std::string path = "components." + component.key();
    auto reader = readers.find(component.key());
    if (reader == readers.end()) ctx.Fail(path, "no component type is named \"" + component.key() + "\"");
    // The path goes along with the value, so an error inside a component names it in full, such as
    // "components.PhysicsCollider3D.Layer".
    prototype.Components.push_back(reader->second(ctx, path, component.value()));
  }
}

}  // namespace

void AddEntityTemplateClass(AssetClassTable& table) {
  // Giving "components" as the body key makes ReadEnvelope accept it in place of "fields", which
  // it refuses for this class.
  table["EntityPrototype"] = {[] { return std::make_shared<Sim::EntityPrototype>(); }, ReadEntityTemplate,
                              "components"};
}

}  // namespace Content
