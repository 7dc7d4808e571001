#pragma once

#include "content/loader/tables/MenuTables.h"

// The tables the panel reads (troop names, levels, maps, limits), loaded on first use.
const MenuTables& AdminTables();
