#pragma once

#include "app/progression/ShopPurchase.h"

// A purchase or a prize in one step: the gems paid and everything granted together (skill charges
// included, so a reveal that fails to show loses nothing), with the top bar told what to count
// up from. False, and nothing changed, when the gems do not cover the price or there is no profile.
bool PayAndGrant(int gemPrice, const Progression::PackGrant& grant);
