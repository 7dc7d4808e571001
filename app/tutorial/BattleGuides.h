#pragma once

// Puts the onboarding steps and the gold hints into every battle scene built from now on.
void RegisterBattleGuides();
