/*
 * Keeps one set of tables for the rest of the run.
 */
#include "app/devtools/Admin/AdminTables.h"

#include "platform/engine/Assets.h"

const MenuTables& AdminTables() {
  static const MenuTables tables = MenuTables::Load(Engine::Assets::ResolveFile);
  return tables;
}
