#pragma once
// One simulation frame: entities and their components, the globals block (the platform's part
// and the game's record), the frame heap and the random generator. All of it is plain data:
// copying a frame copies the state, and the checksum is taken over its serialised form.
// Besides the state a frame refers to its match context (asset database, match configuration,
// systems), and carries this tick's events, commands and physics answers.
//
// Entity loops (Filter): entities are visited in ascending index.
//   THE LOOP RULE: a loop visits only the entities that existed when the loop began and that
//   still exist, with the filtered components, when the loop reaches them. An entity created
//   during the loop is never visited by that loop, whatever index it takes; an entity destroyed
//   during the loop is skipped from then on. Destruction takes effect at once for every lookup.
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "platform/sim/Assets.h"
#include "platform/sim/BattleLocals.h"
#include "platform/sim/BitSet.h"
#include "platform/sim/Commands.h"
#include "platform/sim/ComponentPool.h"
#include "platform/sim/EntityPrototype.h"
#include "platform/sim/Events.h"
#include "platform/sim/FrameHeap.h"
#include "platform/sim/FrameLayout.h"
#include "platform/sim/Physics3D.h"
#include "platform/sim/Random.h"
#include "platform/sim/ScheduledQueries.h"
#include "platform/sim/RuntimeRecords.h"
#include "platform/sim/SimulationConfig.h"
#include "platform/sim/SimulationLog.h"
#include "platform/sim/Systems.h"
#include "platform/sim/Transform3D.h"
#include "platform/sim/TypedAssetTable.h"

namespace Sim {

// What the frames of one match share; none of it is frame state.
struct FrameContext {
  std::shared_ptr<AssetDatabase> Assets;            // never null (an empty database by default)
  std::shared_ptr<const RuntimeConfigBase> Config;  // may be null (tests)
  std::shared_ptr<SystemList> Systems;              // may be null: signals then reach nobody
  int32_t EntityCapacity = SimulationConfig::DefaultEntityCapacity;
  LogSink Log;  // may be empty: messages are dropped
  // The battle's objects outside the frame; every frame of the match shares them.
  std::shared_ptr<BattleLocals> Locals = std::make_shared<BattleLocals>();
};

// The platform's part of the globals block, in serialised order (the game's record follows).
struct PlatformGlobals {
  AssetId Map;
  BitSet6 PlayerLastConnectionState;
  Fixed DeltaTime = SimulationConfig::DeltaTime;
  uint64_t NavigationRegions = 0;
  RngSession Rng;
  BitSet256 Systems;
  PhysicsSettings Physics;
};

class Frame {
 public:
  explicit Frame(std::shared_ptr<const FrameContext> context);

  // --- frame data -------------------------------------------------------------------------
  int32_t Number = 0;
  PlatformGlobals& Globals() { return globals_; }
  const PlatformGlobals& Globals() const { return globals_; }
  // The game's globals record; throws std::logic_error when G is not the registered type.
  template <class G>
  G& GameGlobals() {
    if (!FrameLayout::GlobalsAre<G>()) throw std::logic_error("frame globals: type not registered");
    return *reinterpret_cast<G*>(gameGlobals_.data());
  }
  template <class G>
  const G& GameGlobals() const {
    return const_cast<Frame*>(this)->GameGlobals<G>();
  }
  Fixed DeltaTime() const { return globals_.DeltaTime; }
  RngSession& RNG() { return globals_.Rng; }
  // The local runner never predicts: every frame is final.
  bool IsPredicted() const { return false; }

  // --- entities ---------------------------------------------------------------------------
  int32_t Capacity() const { return static_cast<int32_t>(slots_.size()); }
  int32_t EntityCount() const { return entityCount_; }
  // Throws std::length_error when the capacity is used up.
  EntityHandle Create();
  // An entity from a template asset; none (and nothing created) when the asset is missing.
  EntityHandle Create(AssetId prototype, const MaterializeContext& context = {});
  EntityHandle Create(const EntityPrototype& prototype, const MaterializeContext& context = {});
  // Runs the removal hook of every component (in registration order) and frees the slot.
  // Nothing for a dead or none handle.
  void Destroy(EntityHandle e);
  // A live slot never carries version 0, so the none handle never matches one.
  bool Exists(EntityHandle e) const { return Alive(e.Index, e.Version); }

  // Sets the component (replacing one the entity has) and answers it; nullptr for a dead entity.
  template <class T>
  T* Add(EntityHandle e, const T& value = T{}) {
    void* p = AddRaw(e, IdFor<T>());
    if (p) *static_cast<T*>(p) = value;
    return static_cast<T*>(p);
  }
  // Like Add; answers true when the component was added, false when one was replaced or the entity is dead.
  template <class T>
  bool Set(EntityHandle e, const T& value) {
    bool had = Has<T>(e);
    return Add(e, value) != nullptr && !had;
  }
  template <class T>
  T* Get(EntityHandle e) {
    return static_cast<T*>(GetRaw(e, FrameLayout::IdOf<T>()));
  }
  template <class T>
  const T* Get(EntityHandle e) const {
    return const_cast<Frame*>(this)->Get<T>(e);
  }
  template <class T>
  bool TryGet(EntityHandle e, T*& out) {
    return (out = Get<T>(e)) != nullptr;
  }
  template <class T>
  bool Has(EntityHandle e) const {
    return Get<T>(e) != nullptr;
  }
  // Runs the component's removal hook and removes it; answers whether it was there.
  template <class T>
  bool Remove(EntityHandle e) {
    return RemoveRaw(e, FrameLayout::IdOf<T>());
  }
  template <class T>
  int32_t Count() const {
    ComponentTypeId id = FrameLayout::IdOf<T>();
    return id >= 0 && id < static_cast<int32_t>(pools_.size()) ? pools_[static_cast<size_t>(id)].Count() : 0;
  }

  template <class... T>
  class FilterRange;
  // for (auto [e, a, b] : f.Filter<A, B>()) ... : entities with all of A, B (see THE LOOP RULE).
  template <class... T>
  FilterRange<T...> Filter();

  // --- frame heap -------------------------------------------------------------------------
  template <class T>
  FrameList<T> AllocateList(int32_t capacity = 0) {
    auto [index, version] = heap_.Allocate(sizeof(T), capacity);
    return {index, version};
  }
  // Frees the list and sets the reference to none; nothing for a none or stale reference.
  template <class T>
  void FreeList(FrameList<T>& list) {
    heap_.Free(list.Index, list.Version);
    list = FrameList<T>::None();
  }
  // A view of the list; invalid (empty, ignoring writes) for a none or freed reference.
  template <class T>
  ListView<T> ResolveList(FrameList<T> list) {
    return ListView<T>(&heap_, list.Index, list.Version);
  }
  template <class T>
  bool TryResolveList(FrameList<T> list, ListView<T>& out) {
    out = ResolveList(list);
    return out.IsValid();
  }
  const FrameHeap& Heap() const { return heap_; }

  // --- systems, signals, events ------------------------------------------------------------
  bool SystemIsEnabled(int32_t runtimeIndex) const { return globals_.Systems.IsSet(runtimeIndex); }
  template <class S>
  bool SystemIsEnabled() const {
    return SystemIsEnabled(SystemIndex<S>());
  }
  template <class S>
  void SystemEnable() {
    globals_.Systems.Set(SystemIndex<S>());
  }
  template <class S>
  void SystemDisable() {
    globals_.Systems.Clear(SystemIndex<S>());
  }

  // Calls `handler` at once on every enabled system implementing signal interface I, in list order:
  //   f.Signal(&ISignalOnDeath::OnDeath, entity);
  template <class I, class... P, class... A>
  void Signal(void (I::*handler)(Frame&, P...), A&&... args) {
    if (!context_->Systems) return;
    for (const auto& [system, index] : context_->Systems->Handlers<I>())
      if (SystemIsEnabled(index)) (static_cast<I*>(system)->*handler)(*this, args...);
  }
  template <class E>
  void RaiseEvent(const E& event) {
    events_.Raise(event);
  }
  const EventQueue& Events() const { return events_; }
  EventQueue& Events() { return events_; }

  // --- players and commands ------------------------------------------------------------------
  // This tick's command of the player; nullptr when none (or an invalid player index).
  const CommandBase* GetPlayerCommand(PlayerRef player) const;
  template <class P>
  const P* GetPlayerData(PlayerRef player) const {
    return IsValidPlayer(player) ? CastTo<const P>(players_[static_cast<size_t>(player)].get()) : nullptr;
  }
  // Throw std::out_of_range naming "player" for an invalid index.
  void SetPlayerCommand(PlayerRef player, std::shared_ptr<const CommandBase> command);
  void SetPlayerData(PlayerRef player, std::shared_ptr<const RuntimePlayerBase> data);

  // --- assets, configuration, physics ------------------------------------------------------
  AssetDatabase& Assets() const { return *context_->Assets; }
  // Answers as Assets().Find<T>, from the battle's table of earlier answers.
  template <class T>
  T* FindAsset(AssetId id) const {
    return Local<TypedAssetTable<T>>().Find(*context_->Assets, id);
  }
  template <class T>
  T* FindAsset(AssetRef<T> ref) const {
    return FindAsset<T>(ref.Id);
  }
  // The match configuration as the game's type; throws std::logic_error when there is none of that type.
  template <class C>
  const C& RuntimeConfig() const {
    auto* config = CastTo<const C>(context_->Config.get());
    if (!config) throw std::logic_error("frame: no match configuration of this type");
    return *config;
  }
  const FrameContext& Context() const { return *context_; }
  // Hands a message to the host's log (nothing when it has none).
  void Log(LogLevel level, std::string_view text) const {
    if (context_->Log) context_->Log(level, text);
  }
  Physics3D Physics() { return Physics3D(*this); }
  // The battle's object of type T outside the frame (made on first use).
  template <class T>
  T& Local() const {
    return context_->Locals->Get<T>();
  }

  // --- serialised form ------------------------------------------------------------------------
  // Globals, then the entity table, then each component type in registration order.
  std::vector<uint8_t> Serialize() const;
  // 64-bit FNV-1a of the frame number and, word by word, the serialised form.
  uint64_t CalculateChecksum() const;

 private:
  friend class Physics3D;
  friend class PhysicsSystem3D;

  struct EntitySlot {
    uint32_t Version = 0;
    uint32_t Alive = 0;
    uint64_t ComponentMask = 0;
    uint64_t Serial = 0;  // creation order: THE LOOP RULE compares it with the loop's start
  };
  template <class T>
  static ComponentTypeId IdFor() {
    ComponentTypeId id = FrameLayout::IdOf<T>();
    if (id < 0) throw std::logic_error("frame: component type not registered");
    return id;
  }
  template <class S>
  int32_t SystemIndex() const {
    if (!context_->Systems) return -1;
    return context_->Systems->IndexOf<S>();
  }
  bool Alive(uint32_t index, uint32_t version) const {
    return index < slots_.size() && slots_[index].Alive && slots_[index].Version == version;
  }
  void WriteTo(BitStream& stream) const;
  void* AddRaw(EntityHandle e, ComponentTypeId id);
  // Inline: every component access of the game comes through here.
  void* GetRaw(EntityHandle e, ComponentTypeId id) {
    if (static_cast<uint32_t>(id) >= pools_.size() || e.Index >= slots_.size()) return nullptr;
    const EntitySlot& slot = slots_[e.Index];
    if (!slot.Alive || slot.Version != e.Version || (slot.ComponentMask & (uint64_t{1} << id)) == 0) return nullptr;
    return pools_[static_cast<size_t>(id)].GetPresent(e.Index);
  }
  // dynamic_cast's answer, found quickly when the object is exactly a T.
  template <class T, class B>
  static T* CastTo(B* p) {
    if (p && typeid(*p) == typeid(T)) return static_cast<T*>(p);
    return dynamic_cast<T*>(p);
  }
  bool RemoveRaw(EntityHandle e, ComponentTypeId id);

  std::shared_ptr<const FrameContext> context_;
  PlatformGlobals globals_;
  std::vector<std::byte> gameGlobals_;
  std::vector<EntitySlot> slots_;
  std::vector<uint32_t> freeIndices_;
  uint32_t highWater_ = 0;
  uint64_t nextSerial_ = 1;
  int32_t entityCount_ = 0;
  std::vector<ComponentPool> pools_;
  FrameHeap heap_;

  EventQueue events_;
  std::array<std::shared_ptr<const CommandBase>, MaxPlayers> commands_;
  std::array<std::shared_ptr<const RuntimePlayerBase>, MaxPlayers> players_;
  ScheduledQueries queries_;
  ColliderList colliders_;
};

template <class... T>
class Frame::FilterRange {
 public:
  class Iterator {
   public:
    Iterator(FilterRange* range, uint32_t index) : range_(range), index_(index) { Skip(); }
    std::tuple<EntityHandle, T*...> operator*() const {
      Frame& f = *range_->frame_;
      EntityHandle e{index_, f.slots_[index_].Version};
      return {e, static_cast<T*>(f.pools_[static_cast<size_t>(FrameLayout::IdOf<T>())].Get(index_))...};
    }
    Iterator& operator++() {
      ++index_;
      Skip();
      return *this;
    }
    bool operator!=(const Iterator& o) const { return index_ != o.index_; }

   private:
    void Skip() {
      Frame& f = *range_->frame_;
      while (index_ < range_->end_) {
        // Only entities with a slot in the scarcest pool can pass.
        index_ = range_->scarcest_->NextOccupied(index_, range_->end_);
        if (index_ >= range_->end_) return;
        const EntitySlot& s = f.slots_[index_];
        if (s.Alive && (s.ComponentMask & range_->mask_) == range_->mask_ && s.Serial < range_->serialLimit_) return;
        ++index_;
      }
    }
    FilterRange* range_;
    uint32_t index_;
  };

  explicit FilterRange(Frame& f) : frame_(&f), end_(f.highWater_), serialLimit_(f.nextSerial_) {
    ((mask_ |= uint64_t{1} << Frame::IdFor<T>()), ...);
    for (ComponentTypeId id : {Frame::IdFor<T>()...}) {
      if (id >= static_cast<ComponentTypeId>(f.pools_.size())) {
        end_ = 0;  // made after the frame: no entity has it
        return;
      }
      const ComponentPool& pool = f.pools_[static_cast<size_t>(id)];
      if (!scarcest_ || pool.Count() < scarcest_->Count()) scarcest_ = &pool;
    }
  }
  Iterator begin() { return Iterator(this, 0); }
  Iterator end() { return Iterator(this, end_); }

 private:
  Frame* frame_;
  uint32_t end_;
  uint64_t serialLimit_;
  uint64_t mask_ = 0;
  const ComponentPool* scarcest_ = nullptr;
};

template <class... T>
Frame::FilterRange<T...> Frame::Filter() {
  return FilterRange<T...>(*this);
}

template <class T>
bool ComponentValuePrototype<T>::AddToEntity(Frame& f, EntityHandle entity, const MaterializeContext&) const {
  return f.Set(entity, value_);
}

}  // namespace Sim
