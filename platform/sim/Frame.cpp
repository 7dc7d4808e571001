/*
 * Keeps the entities and components of one simulation step and turns them into bytes for storage
 * and checksums. An entity is a slot index plus a version; a bit mask in the slot says which
 * component pools hold a value for it. Create takes indices from a stack of free ones and Destroy
 * puts them back, while AddRaw and RemoveRaw keep mask, pool and the collider list's validity in
 * step. WriteTo is the one definition of the serialised form, shared by Serialize and
 * CalculateChecksum, so its order and content decide the checksum.
 */
#include "platform/sim/Frame.h"

#include <bit>
#include <string>

#include "platform/sim/FrameSerializer.h"
#include "platform/sim/Hash.h"

namespace Sim {

Frame::Frame(std::shared_ptr<const FrameContext> context) : context_(std::move(context)) {
  if (!context_ || !context_->Assets) throw std::invalid_argument("frame: a context with an asset database is needed");
  int32_t capacity = context_->EntityCapacity;
  if (capacity <= 0 || capacity > (1 << 20)) {
    throw std::invalid_argument("frame: entity capacity " + std::to_string(capacity) + " is outside 1..1048576");
  }
  slots_.resize(static_cast<size_t>(capacity));
  freeIndices_.reserve(static_cast<size_t>(capacity));
  // Filled from the top down because Create takes from the back: a new frame hands out 0, 1, 2 and
  // so on.
  for (int32_t i = capacity - 1; i >= 0; --i) freeIndices_.push_back(static_cast<uint32_t>(i));
  int types = FrameLayout::ComponentCount();
  pools_.reserve(static_cast<size_t>(types));
  // Pools are indexed by type id and made only here, so every component type must be registered
  // before the frame is built.
  for (ComponentTypeId id = 0; id < types; ++id) pools_.emplace_back(FrameLayout::Component(id).Size, capacity);
  if (const GlobalsType* globals = FrameLayout::Globals()) {
    gameGlobals_.resize(globals->Size);
    globals->Construct(gameGlobals_.data());
  }
  if (context_->Config) {
    globals_.Map = context_->Config->Map;
    globals_.Rng = RngSession::FromSeed(context_->Config->Seed);
  }
  if (context_->Systems) {
    // Every system starts enabled.
    for (int32_t i = 0; i < context_->Systems->Count(); ++i) globals_.Systems.Set(i);
  }
}

EntityHandle Frame::Create() {
  if (freeIndices_.empty()) {
    throw std::length_error("frame: entity capacity of " + std::to_string(slots_.size()) + " reached");
  }
  uint32_t index = freeIndices_.back();
  freeIndices_.pop_back();
  EntitySlot& slot = slots_[index];
  // Raising the version makes old handles to this index fail. After 4294967295 it goes to 1,
  // skipping the 0 kept for the none handle.
  slot.Version = slot.Version + 1 == 0 ? 1 : slot.Version + 1;
  slot.Alive = 1;
  slot.ComponentMask = 0;
  slot.Serial = nextSerial_++;
  // Slots at or above this mark have never been used, so filters and serialisation stop there.
  highWater_ = std::max(highWater_, index + 1);
  ++entityCount_;
  return {index, slot.Version};
}

EntityHandle Frame::Create(AssetId prototype, const MaterializeContext& context) {
  const EntityPrototype* asset = FindAsset<EntityPrototype>(prototype);
  return asset ? Create(*asset, context) : EntityHandle::None();
}

EntityHandle Frame::Create(const EntityPrototype& prototype, const MaterializeContext& context) {
  EntityHandle e = Create();
  for (const auto& component : prototype.Components) component->AddToEntity(*this, e, context);
  return e;
}

void Frame::Destroy(EntityHandle e) {
  if (!Exists(e)) return;
  EntitySlot& slot = slots_[e.Index];
  // Takes the lowest set bit each time: mask 0b1010 removes id 1, then id 3. The mask and version
  // are read afresh on each pass because a removal hook may add or remove components, or destroy
  // this entity.
  while (slot.ComponentMask != 0 && Alive(e.Index, e.Version)) {
    auto id = static_cast<ComponentTypeId>(std::countr_zero(slot.ComponentMask));
    RemoveRaw(e, id);
  }
  if (!Alive(e.Index, e.Version)) return;  // a removal hook destroyed it already
  slot.Alive = 0;
  slot.ComponentMask = 0;
  // The index goes on top of the stack, so the next Create reuses it first.
  freeIndices_.push_back(e.Index);
  --entityCount_;
}

namespace {

// Whether adding or removing a component of this type changes the physics queries' collider list.
bool IsColliderPart(ComponentTypeId id) {
  return id == FrameLayout::IdOf<Transform3D>() || id == FrameLayout::IdOf<PhysicsCollider3D>() ||
         id == FrameLayout::IdOf<PhysicsBody3D>();
}

}  // namespace

// Gives the component's storage, constructing it only if the entity lacks the component; an
// existing value is left as it is for the caller to overwrite. The id must not be negative, which
// Add ensures through IdFor.
void* Frame::AddRaw(EntityHandle e, ComponentTypeId id) {
  if (!Exists(e)) return nullptr;
  if (id >= static_cast<ComponentTypeId>(pools_.size())) {
    throw std::logic_error("frame: component type '" + FrameLayout::Component(id).Name +
                           "' registered after the frame was made");
  }
  EntitySlot& slot = slots_[e.Index];
  // One bit per type in a 64-bit mask, so ids must stay below 64.
  uint64_t bit = uint64_t{1} << id;
  void* p = pools_[static_cast<size_t>(id)].Acquire(e.Index);
  if ((slot.ComponentMask & bit) == 0) {
    FrameLayout::Component(id).Construct(p);
    slot.ComponentMask |= bit;
    if (IsColliderPart(id)) colliders_.Valid = false;
  }
  return p;
}

bool Frame::RemoveRaw(EntityHandle e, ComponentTypeId id) {
  void* p = GetRaw(e, id);
  if (!p) return false;
  // The bit is cleared before the hook runs, so lookups inside the hook no longer find the
  // component and a nested Destroy does not remove it twice. The storage is released only
  // afterwards, since the hook still receives p.
  slots_[e.Index].ComponentMask &= ~(uint64_t{1} << id);
  if (IsColliderPart(id)) colliders_.Valid = false;
  const ComponentType& type = FrameLayout::Component(id);
  if (type.OnRemoved) type.OnRemoved(*this, e, p);
  pools_[static_cast<size_t>(id)].Release(e.Index);
  return true;
}

const CommandBase* Frame::GetPlayerCommand(PlayerRef player) const {
  return IsValidPlayer(player) ? commands_[static_cast<size_t>(player)].get() : nullptr;
}

void Frame::SetPlayerCommand(PlayerRef player, std::shared_ptr<const CommandBase> command) {
  RequireValidPlayer(player);
  commands_[static_cast<size_t>(player)] = std::move(command);
}

void Frame::SetPlayerData(PlayerRef player, std::shared_ptr<const RuntimePlayerBase> data) {
  RequireValidPlayer(player);
  players_[static_cast<size_t>(player)] = std::move(data);
}

std::vector<uint8_t> Frame::Serialize() const {
  BitStream stream = BitStream::Writer(64 * 1024);
  WriteTo(stream);
  return stream.ToBytes();
}

void Frame::WriteTo(BitStream& stream) const {
  FrameSerializer s(*this, stream);
  // The serialiser takes mutable references, so this const method passes it copies here and below.
  PlatformGlobals g = globals_;
  s.Serialize(g.Map);
  for (uint64_t& word : g.PlayerLastConnectionState.Words) s.Serialize(word);
  s.Serialize(g.DeltaTime);
  s.Serialize(g.NavigationRegions);
  s.Serialize(g.Rng.State);
  s.Serialize(g.Rng.Increment);
  for (uint64_t& word : g.Systems.Words) s.Serialize(word);
  s.Serialize(g.Physics.Gravity);
  s.Serialize(g.Physics.GridMin);
  s.Serialize(g.Physics.GridCellSize);
  s.Serialize(g.Physics.GridColumns);
  s.Serialize(g.Physics.GridRows);
  if (const GlobalsType* globals = FrameLayout::Globals(); globals && !gameGlobals_.empty()) {
    // Copied as raw bytes, so the game's record must be valid when moved that way.
    std::vector<std::byte> copy = gameGlobals_;
    globals->Serialize(copy.data(), s);
  }

  // Entity table: what decides the handles and the order of later creations.
  uint32_t highWater = highWater_;
  uint64_t nextSerial = nextSerial_;
  s.Serialize(highWater);
  s.Serialize(nextSerial);
  for (uint32_t i = 0; i < highWater_; ++i) {
    EntitySlot slot = slots_[i];
    s.Serialize(slot.Version);
    s.Serialize(slot.Alive);
    s.Serialize(slot.Serial);
  }
  // Counts the whole stack, while the loop writes only indices below the mark. With capacity 8,
  // entities 0 to 2 created and 1 destroyed, the count is 6 and only index 1 follows. The rest lie
  // at the bottom in their first, descending order, so the mark implies them.
  int32_t freeCount = static_cast<int32_t>(freeIndices_.size());
  s.Serialize(freeCount);
  for (uint32_t index : freeIndices_) {
    if (index < highWater_) s.Serialize(index);
  }

  for (ComponentTypeId id = 0; id < static_cast<ComponentTypeId>(pools_.size()); ++id) {
    const ComponentType& type = FrameLayout::Component(id);
    int32_t count = pools_[static_cast<size_t>(id)].Count();
    s.Serialize(count);
    std::vector<std::byte> value(type.Size);
    for (uint32_t i = 0; i < highWater_; ++i) {
      const void* p = pools_[static_cast<size_t>(id)].Get(i);
      if (!p || !slots_[i].Alive) continue;
      // The index precedes each value, which shows who owns it; the component masks themselves are
      // not written.
      s.Serialize(i);
      std::memcpy(value.data(), p, type.Size);  // serialisers take a mutable record; the frame stays unchanged
      type.Serialize(value.data(), s);
    }
  }
}

uint64_t Frame::CalculateChecksum() const {
  auto number = static_cast<uint32_t>(Number);
  // The frame number is not part of WriteTo, so it enters the checksum as the starting hash. Its
  // bytes are split by shifts, lowest first, to be the same on any byte order: 258 gives 2, 1, 0,
  // 0.
  const uint8_t numberBytes[4] = {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8),
                                  static_cast<uint8_t>(number >> 16), static_cast<uint8_t>(number >> 24)};
  BitStream stream = BitStream::Writer(64 * 1024);
  WriteTo(stream);
  return Hash::Fnv1aWords(stream.Bytes(), Hash::Fnv1a(numberBytes));
}

}  // namespace Sim
