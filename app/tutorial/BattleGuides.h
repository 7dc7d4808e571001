#pragma once

// Puts the onboarding steps and the gold hints into every battle scene built from now on, and
// lets the scenes mark their widgets for the guides.
void RegisterBattleGuides();
