/*
 * Draws player skills from the catalogue by weight and looks them up by type, rarity or identity.
 * GetSkillByRate rolls a type and a rarity with the weight rows its two counters pick, narrows the
 * catalogue to matching skills and picks one uniformly. CountersAfterDraw then gives the counters
 * for the next draw; the functions keep no state, so the caller has to carry them over. The skills
 * answered are pointers into the catalogue and hold only while its list stays unchanged.
 */
#include "app/progression/SkillDraw.h"

#include <algorithm>

#include "app/progression/SafeMath.h"

namespace Progression {

namespace {

// The upper bound is exclusive, so rolls run from 0 to 99.
constexpr int kRollRange = 100;  // the weights are percentages

// The walk from the last weight down to the first: the index whose running sum first reaches
// the roll; none when the weights add up to less than the roll.
std::optional<size_t> WalkWeights(const std::vector<int>& weights, int roll) {
  // With weights 70, 20, 10 and a roll of 25 the sums are 10, then 30, so index 1 is answered;
  // rolls from 31 to 99 need the full 100 and give index 0.
  int sum = 0;
  // The test reads k before lowering it, which lets an unsigned index count down through 0 and
  // stop without wrapping into the body.
  for (size_t k = weights.size(); k-- > 0;) {
    sum += weights[k];
    if (sum >= roll) return k;
  }
  return std::nullopt;
}

// Rolls once and answers the entry of `stands` at the index the weights give. The weights and
// `stands` are parallel lists, matched by position.
template <class T>
std::optional<T> Drawn(const std::vector<int>* weights, const std::vector<T>& stands, const RandomRange& random) {
  // The roll is taken before the null check, so a missing weight row uses up one random number
  // just as a present one does.
  const int roll = random(0, kRollRange);
  if (!weights) return std::nullopt;
  const std::optional<size_t> k = WalkWeights(*weights, roll);
  // A row may hold more weights than there are entries to stand for them; landing on such a weight
  // counts as no draw.
  if (!k || *k >= stands.size()) return std::nullopt;
  return stands[*k];
}

// Answers null for an empty list. The clamp guards the index against a random function that
// answers outside its range.
const SkillContain* Pick(const std::vector<const SkillContain*>& skills, const RandomRange& random) {
  if (skills.empty()) return nullptr;
  return skills[static_cast<size_t>(
      std::clamp(random(0, static_cast<int>(skills.size())), 0, static_cast<int>(skills.size()) - 1))];
}

const char* TypeName(SkillType type) {
  switch (type) {
    case SkillType::SUPPORT:
      return "SUPPORT";
    case SkillType::BUFF:
      return "BUFF";
    case SkillType::ATTACK:
      return "ATTACK";
  }
  return "?";
}

}  // namespace

// The clamp also sends negative counters to row 0. With 3 rows, counters 2 and 7 both use row 2.
const RateRandomSkill* WeightRow(const SkillConfig& catalogue, int time) {
  const auto& rows = catalogue.RateRandomSkill;
  if (rows.empty()) return nullptr;
  return &rows[static_cast<size_t>(std::clamp(time, 0, static_cast<int>(rows.size()) - 1))];
}

std::optional<SkillType> GetRandomSkillType(const SkillConfig& catalogue, int time, const RandomRange& random) {
  const RateRandomSkill* row = WeightRow(catalogue, time);
  return Drawn(row ? &row->RateRandomSkillType : nullptr, catalogue.RateRDType, random);
}

SkillRarity GetRandomSkillRarity(const SkillConfig& catalogue, int time, const RandomRange& random) {
  const RateRandomSkill* row = WeightRow(catalogue, time);
  return Drawn(row ? &row->RateRandomSkillRarity : nullptr, catalogue.RateRDRarity, random)
      .value_or(SkillRarity::COMMON);
}

std::vector<const SkillContain*> GetListSkillType(const SkillConfig& catalogue, SkillType type) {
  std::vector<const SkillContain*> found;
  for (const SkillContain& s : catalogue.Skills)
    if (s.Type == type) found.push_back(&s);
  return found;
}

// Falling back to the whole list means a rarity nobody has cannot fail a draw. The answer is
// therefore empty only when the list passed in was empty.
std::vector<const SkillContain*> GetListSkillRarity(SkillRarity rarity,
                                                    const std::vector<const SkillContain*>& skills) {
  std::vector<const SkillContain*> found;
  for (const SkillContain* s : skills)
    if (s->Rarity == rarity) found.push_back(s);
  return found.empty() ? skills : found;
}

SkillDrawResult GetSkillByRate(const SkillConfig& catalogue, int timeType, int timeRarity, const RandomRange& random) {
  const std::optional<SkillType> type = GetRandomSkillType(catalogue, timeType, random);
  // The rarity is rolled before the type is checked, so the order of random numbers stays type,
  // rarity, pick.
  const SkillRarity rarity = GetRandomSkillRarity(catalogue, timeRarity, random);
  if (!type)
    return {nullptr, "the skill draw's type weights of row " + std::to_string(timeType) +
                         " reach no type: the row's weights add up to less than the roll"};
  const std::vector<const SkillContain*> candidates = GetListSkillRarity(rarity, GetListSkillType(catalogue, *type));
  // Given the fallback in GetListSkillRarity, no candidates means the type itself has no skills,
  // whatever rarity was rolled.
  if (candidates.empty())
    return {nullptr, std::string("the skill catalogue has no skill of the drawn type ") + TypeName(*type)};
  return {Pick(candidates, random), {}};
}

// A reset writes -1 because the shared step below then adds 1 and lands on 0. A legendary SUPPORT
// skill takes type and rarity counters of 4 and 7 to 5 and 0.
DrawCounters CountersAfterDraw(const SkillContain& skill, DrawCounters counters) {
  if (skill.Type == SkillType::ATTACK) counters.TimeGetSkillType = -1;
  if (skill.Rarity == SkillRarity::LEGENDARY) counters.TimeGetSkillRarity = -1;
  counters.TimeGetSkillRarity = AddClamped(counters.TimeGetSkillRarity, 1);
  counters.TimeGetSkillType = AddClamped(counters.TimeGetSkillType, 1);
  return counters;
}

// Compares the name and the Skill value, not the address, so a copy of a catalogue entry is found
// too. The first match gives the index.
int GetIndexBySkill(const SkillConfig& catalogue, const SkillContain& skill) {
  const auto& skills = catalogue.Skills;
  const auto it = std::find_if(skills.begin(), skills.end(), [&](const SkillContain& s) {
    return s.NameSkill == skill.NameSkill && s.Skill == skill.Skill;
  });
  return it == skills.end() ? -1 : static_cast<int>(it - skills.begin());
}

const SkillContain* GetSkillByType(const SkillConfig& catalogue, SkillType type) {
  const std::vector<const SkillContain*> skills = GetListSkillType(catalogue, type);
  return skills.empty() ? nullptr : skills.front();
}

const SkillContain* GetRandomSkillByType(const SkillConfig& catalogue, SkillType type, const RandomRange& random) {
  return Pick(GetListSkillType(catalogue, type), random);
}

}  // namespace Progression
