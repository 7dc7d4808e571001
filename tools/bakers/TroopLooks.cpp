// How the menus show the troops (troop_models.csv, clans.csv, attack_types.csv), after the troops.
#include "content/loader/tables/TableChecks.h"
#include "tools/bakers/Bakers.h"
#include "tools/bakers/Sheet.h"

namespace Bake {

namespace {

// The row readers refuse values below 0 unless told otherwise. This low floor lets an offset such
// as -35.5 pass, while -10001 still fails.
const Sim::Fixed kAnyOffset = Sim::Fixed::FromInt(-10000);

MenuVector Offset(const SheetRow& row, const std::string& x, const std::string& y) {
  return {row.Real(x, kAnyOffset), row.Real(y, kAnyOffset)};
}

// Keeps the default bound of 0, so a negative width or height fails the row.
MenuVector Size(const SheetRow& row, const std::string& width, const std::string& height) {
  return {row.Real(width), row.Real(height)};
}

void ReadModels(Campaign& c) {
  // EveryTroopStar picks the passive for each row and sees that no star is missing or repeated.
  // The art name is ignored, since this sheet sets only positions and sizes.
  EveryTroopStar(c, Sheet(c.Root, "troop_models.csv"), [](const SheetRow& row, TroopPassive& p, const std::string&) {
    p.PosModelMenu = Offset(row, "MenuX", "MenuY");
    p.SizeMenu = Size(row, "MenuWidth", "MenuHeight");
    p.SizeScale = Size(row, "ScaleX", "ScaleY");
    p.PosModelShop = Offset(row, "ShopX", "ShopY");
    p.SizeShop = Size(row, "ShopWidth", "ShopHeight");
    p.PosModelConfirm = Offset(row, "ConfirmX", "ConfirmY");
    p.SizeConfirm = Size(row, "ConfirmWidth", "ConfirmHeight");
    // Checked once all seven vectors are set, and row by row, so that a fault points at its own
    // line.
    try {
      TableChecks::TroopLook(p);
    } catch (const TableRuleError& e) {
      row.Fail(e.what());
    }
  });
}

}  // namespace

void BakeTroopLooks(Campaign& c) {
  // Needs the troop keys and the sized passive lists that BakeTroops leaves behind.
  ReadModels(c);
  TroopNameConfig& t = c.Tables.TroopNameConfig;
  const Sheet clans(c.Root, "clans.csv");
  for (const SheetRow& row : clans.Rows()) t.ClanInfos.push_back({row.Enum<Sim::Clan>("Clan"), row.Text("SpriteRace")});
  const Sheet attacks(c.Root, "attack_types.csv");
  for (const SheetRow& row : attacks.Rows())
    t.SpriteAttackTyp.push_back({row.Enum<Sim::AttackType>("AttackType"), row.Text("IconType")});
}

}  // namespace Bake
