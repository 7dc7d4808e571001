#pragma once

#include "AssetSink.h"

// The base screens' stat icons (96 px, on the attack icons' medallion): health, attack speed,
// range and power.
void GenerateBaseArt(const GenContext& context);
