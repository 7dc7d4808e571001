#pragma once

// The views of the battle's projectiles ("views/projectiles/...", the spark's bolt a chain) and
// skills ("views/skills/..."), with their hit and strike effects ("fx/battle/chain-hit",
// "fx/battle/thunder-strike"). Registered after the engine's default views, which they replace.
void RegisterSkillViews();
