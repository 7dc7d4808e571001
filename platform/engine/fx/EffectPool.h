#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/fx/Effect.h"

namespace Engine {

// An effect of a defined kind on `object`, not yet playing (its own pooling is the caller's);
// throws std::invalid_argument for an unknown kind.
Effect& AddEffect(GameObject& object, const std::string& kind);

// Effects by kind, reused: playing takes a free effect of the kind (or makes one), and an
// effect goes back to its kind's free list when it has nothing more to show or is cleared.
// Kinds are defined once for the whole game; each scene that plays effects has one pool.
class EffectPool : public Component {
 public:
  static void Define(const std::string& kind, EmitterSpec spec);
  static const EmitterSpec* Find(const std::string& kind);
  // The pool of the current scene, made on first use.
  static EffectPool& Current();

  // Plays an effect of a defined kind at a point; throws std::invalid_argument for an
  // unknown kind.
  Effect& Play(const std::string& kind, Vector3 position);
  // Plays it following an object until the object goes (trails, burning units).
  Effect& Attach(const std::string& kind, GameObject& target);
  // Clears an effect now and takes it back.
  void Return(Effect& effect);
  // Clears every effect of the pool.
  void ClearAll();

  int ActiveCount() const { return static_cast<int>(active_.size()); }
  int FreeCount(const std::string& kind) const;

 protected:
  void OnDestroy() override;

 private:
  std::map<std::string, std::vector<Effect*>> free_;
  std::map<Effect*, std::string> active_;
};

}  // namespace Engine
