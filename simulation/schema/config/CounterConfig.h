#pragma once
// The damage counter table: a bonus fraction by the dealer's clan, then the taker's.
#include "simulation/schema/config/ConfigClass.h"

namespace Sim {

#define SIM_FIELDS_Counter(F) F(List<Fixed>, stats)
struct Counter {
  SIM_VALUE_RECORD(Counter, SIM_FIELDS_Counter)
};

#define SIM_CONFIG_FIELDS_CounterConfig(F) F(List<Counter>, counterStats)
class CounterConfig : public ConfigAsset {
 public:
  SIM_CONFIG(CounterConfig, ConfigAsset, SIM_CONFIG_FIELDS_CounterConfig)

  // The bonus of a dealer's clan against a taker's; 0 for an entry the table lacks.
  Fixed Bonus(Clan dealer, Clan taker) const;
};

class SimpleConterConfig : public CounterConfig {
 public:
  SIM_CONFIG(SimpleConterConfig, CounterConfig, SIM_NO_FIELDS)
};

}  // namespace Sim
