#pragma once
// The scripted tutorial battle's config: set up at START_GAME, stepped every tick of PLAY, and
// what its scripted steps need (where the scout turns back to, where the enemy army and the
// boss march, how much stronger the boss grows, the shamans that come with it).
#include "simulation/schema/config/ConfigClass.h"

namespace Sim {

#define SIM_CONFIG_FIELDS_TutorialConfig(F)                                                                \
  F(FixedVector3, PosScout)                                                                                \
  F(FixedVector3, EnemyAttackPos)                                                                          \
  F(Fixed, MultiHPBoss)                                                                                    \
  F(Fixed, MultiDamageBoss) F(AssetRefTroopStatsDataConfig, ShaManConfig) F(List<FixedVector3>, ShamanPos) \
      F(FixedVector3, EndPos)
class TutorialConfig : public ConfigAsset {
 public:
  SIM_CONFIG(TutorialConfig, ConfigAsset, SIM_CONFIG_FIELDS_TutorialConfig)

  // The tutorial's state entity; in the tutorial mode a battlefield without walls.
  virtual void Init(Frame& f) const;
  // While the boss's shamans are out: the first shaman seen attacking becomes the one to focus.
  virtual void DoUpdate(Frame& f) const;
  // One shaman at each of ShamanPos, walking to EndPos as an enemy.
  void CreateShaman(Frame& f) const;
  // Looks up every asset a machine started from the root will need.
  void PreloadHFSMRoot(Frame& f, AssetRefHFSMRoot rootRef) const;
};

class SimpleTutorialConfig : public TutorialConfig {
 public:
  SIM_CONFIG(SimpleTutorialConfig, TutorialConfig, SIM_NO_FIELDS)
};

}  // namespace Sim
