#pragma once
// The scripted tutorial battle's config: set up at START_GAME, stepped every tick of PLAY.
#include "simulation/schema/config/ConfigClass.h"

namespace Sim {

#define SIM_CONFIG_FIELDS_TutorialConfig(F) F(FixedVector3, PosScout)
class TutorialConfig : public ConfigAsset {
 public:
  SIM_CONFIG(TutorialConfig, ConfigAsset, SIM_CONFIG_FIELDS_TutorialConfig)

  virtual void Init(Frame& f) const;
  virtual void DoUpdate(Frame&) const {}
};

class SimpleTutorialConfig : public TutorialConfig {
 public:
  SIM_CONFIG(SimpleTutorialConfig, TutorialConfig, SIM_NO_FIELDS)
};

}  // namespace Sim
