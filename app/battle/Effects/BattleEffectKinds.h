#pragma once

// The particle kinds the battle's effects are made of, beside the engine's standard ones:
// "soul-ally", "soul-enemy", "impact", "spawn-ally", "spawn-enemy", "embers", "rubble",
// "dust-cloud", "arc-sparks", "heal-aura", "rage-aura", and a build's "build-dust" and
// "build-sparks".
void DefineBattleEffectKinds();
