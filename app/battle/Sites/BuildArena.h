#pragma once

#include <memory>

#include "app/battle/Effects/EffectByTime.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/world/GroundQuad.h"
#include "platform/engine/world/SpriteRenderer.h"
#include "simulation/schema/Types.h"

// What a place on the map is for.
enum class BuildingType { Build_Arena = 0, Constructor = 1, GoldMine = 2 };

// One build site: its marking on the ground (lit while selected), where a construction built
// here plants its rally flag, and the scaffolding, dust and sound while a build runs.
class BuildArena : public Engine::Component {
 public:
  // The marking's looks; both lie flat on the ground, `size` units across.
  static inline const char* const DefaultMark = "art/sites/site-mark.png";
  static inline const char* const HighlightMark = "art/sites/site-mark-lit.png";
  static constexpr float MarkSize = 6.5f;

  Engine::Transform* CacheTransform = nullptr;
  Engine::Transform* FlagTransform = nullptr;
  Engine::Ref<Engine::GroundQuad> mesh;
  std::shared_ptr<Engine::Sprite> highlightMat, defaultMat;
  // Every construction goes up in the barracks' scaffolding (the campaign's constructions all
  // show as barracks).
  static inline const char* const ScaffoldingArt = "art/buildings/barracks-build.png";
  Engine::Ref<Engine::SpriteRenderer> scaffolding;
  BuildingType BuildArenaType = BuildingType::Build_Arena;
  Sim::byte IndexDeploy = 0;
  Engine::Ref<EffectByTime> BuildEffect;
  bool IsBuilding = false;
  bool IsDoneBuild = false;

  // A site at `position` with its marking; its flag point lies `flagOffset` from it.
  static BuildArena& Create(Engine::GameObject& parent, int index, Engine::Vector3 position,
                            Engine::Vector3 flagOffset);

  bool IsHighlighted() const { return highlighted_; }
  void OnHighlight();
  void OnRemoveHighlight();
  // A build has begun here: scaffolding, dust and the building loop.
  void OnBuilding();
  void OnDoneBuilding();

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  float pulse_ = 0;
  bool highlighted_ = false;
};
