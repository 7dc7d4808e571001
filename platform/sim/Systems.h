#pragma once
// Systems of the simulation. A system's runtime index is its position in the system list;
// its enable bit is bit <index> of the frame's Systems bit set. Tick systems are updated once
// per tick in list order; signals reach the enabled systems that implement the signal's
// interface, in list order, at once (a handler may raise further signals, which run nested).
// A disabled system is not updated and misses every signal raised while it is disabled.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Sim {

class Frame;

class SystemBase {
 public:
  virtual ~SystemBase() = default;
  // Called once on the first frame, in list order, when the simulation starts.
  virtual void OnInit(Frame&) {}
  int32_t RuntimeIndex() const { return index_; }

 private:
  friend class SystemList;
  int32_t index_ = -1;
};

class TickSystem : public SystemBase {
 public:
  virtual void Update(Frame& f) = 0;
};

// Handles signals only; has no per-tick update.
class SignalSystem : public SystemBase {};

class SystemList {
 public:
  static constexpr int MaxSystems = 256;  // enable bits in BitSet256

  // Throws std::invalid_argument for more than MaxSystems systems or a null entry.
  explicit SystemList(std::vector<std::unique_ptr<SystemBase>> systems);

  int32_t Count() const { return static_cast<int32_t>(systems_.size()); }
  SystemBase& At(int32_t index) const { return *systems_[static_cast<size_t>(index)]; }
  // The tick systems with their runtime indices, in list order.
  const std::vector<std::pair<TickSystem*, int32_t>>& TickSystems() const { return tickSystems_; }
  // Index of the first system of type S (or derived from it), or -1.
  template <class S>
  int32_t IndexOf() const {
    for (size_t i = 0; i < systems_.size(); ++i)
      if (dynamic_cast<const S*>(systems_[i].get())) return static_cast<int32_t>(i);
    return -1;
  }

  // The systems implementing signal interface I, in list order (built on first use), each as
  // {pointer to its I subobject as void*, runtime index}; static_cast the pointer back to I*.
  template <class I>
  const std::vector<std::pair<void*, int32_t>>& Handlers() const {
    static const size_t slot = NextSignalSlot();
    if (signalHandlers_.size() <= slot) signalHandlers_.resize(slot + 1);
    HandlerCache& cached = signalHandlers_[slot];
    if (!cached.built) {
      for (size_t i = 0; i < systems_.size(); ++i)
        if (I* handler = dynamic_cast<I*>(systems_[i].get()))
          cached.handlers.emplace_back(static_cast<void*>(handler), static_cast<int32_t>(i));
      cached.built = true;
    }
    return cached.handlers;
  }

 private:
  struct HandlerCache {
    bool built = false;
    std::vector<std::pair<void*, int32_t>> handlers;
  };
  static size_t NextSignalSlot();

  std::vector<std::unique_ptr<SystemBase>> systems_;
  std::vector<std::pair<TickSystem*, int32_t>> tickSystems_;
  mutable std::vector<HandlerCache> signalHandlers_;
};

}  // namespace Sim
