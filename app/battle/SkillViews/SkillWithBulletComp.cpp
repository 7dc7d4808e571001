#include "app/battle/SkillViews/SkillWithBulletComp.h"

#include "app/battle/Effects/EffectByTime.h"

namespace {

// Shows or hides a look and starts its parts (trail, sparks, flashes) over when it shows.
void Show(Engine::GameObject* look, bool shown) {
  if (!look) return;
  look->SetActive(shown);
  if (!shown) return;
  if (auto* parts = look->GetComponent<EffectByTime>()) parts->Active();
}

}  // namespace

void SkillWithBulletComp::OnActive() {
  Show(Collision, false);
  Show(Bullet, true);
}

void SkillWithBulletComp::OnDeActive() {
  Show(Bullet, false);
  Show(Collision, true);
}
