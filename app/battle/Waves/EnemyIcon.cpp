/*
 * Builds a portrait from the first cell of an enemy's clip sheet: the config path gives the
 * sheet's name, the sheet is converted to a known pixel format, the figure's bounds are measured
 * and a square is copied out. A sheet that cannot be used ends in null, so callers must accept a
 * missing portrait.
 */
#include "app/battle/Waves/EnemyIcon.h"

#include <SDL.h>

#include "app/battle/BattleContent.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/anim/ClipSheet.h"

namespace {

// The smallest rectangle of the cell holding every pixel that is not (nearly) clear.
SDL_Rect FigureBounds(SDL_Surface* sheet, SDL_Rect cell) {
  // The bounds start inside out, so the first visible pixel sets all four; if none is found, right
  // stays below left and the whole cell is returned.
  int left = cell.x + cell.w, right = cell.x - 1, top = cell.y + cell.h, bottom = cell.y - 1;
  SDL_LockSurface(sheet);
  const auto* pixels = static_cast<const Uint8*>(sheet->pixels);
  for (int y = cell.y; y < cell.y + cell.h; ++y)
    for (int x = cell.x; x < cell.x + cell.w; ++x) {
      Uint8 r, g, b, a;
      // Reads four bytes per pixel, which holds because CutPortrait converts the sheet to RGBA32
      // first.
      SDL_GetRGBA(*reinterpret_cast<const Uint32*>(pixels + y * sheet->pitch + x * 4), sheet->format, &r, &g, &b, &a);
      if (a < 24) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  SDL_UnlockSurface(sheet);
  if (right < left) return cell;
  return {left, top, right - left + 1, bottom - top + 1};
}

std::shared_ptr<Engine::Sprite> CutPortrait(const std::string& sheetAddress) {
  auto sheet = CatalogLoadManager::GetAssetSync<Engine::Sprite>(sheetAddress);
  if (!sheet || !sheet->Surface()) return nullptr;
  const Engine::ClipSheet layout = Engine::ClipSheet::ForSprite(sheetAddress);
  const auto cellRect = layout.Cell(0, 0);
  SDL_Surface* source = SDL_ConvertSurfaceFormat(sheet->Surface(), SDL_PIXELFORMAT_RGBA32, 0);
  if (!source) return nullptr;
  const SDL_Rect figure = FigureBounds(source, {cellRect.x, cellRect.y, cellRect.w, cellRect.h});
  // A square around the figure's upper part: the head and shoulders read best at icon size.
  const int side = std::max(figure.w, std::min(figure.h, figure.w * 5 / 4));
  SDL_Surface* portrait = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
  if (!portrait) {
    SDL_FreeSurface(source);
    return nullptr;
  }
  // Copies alpha unchanged; blending onto the empty surface would darken half-clear edges.
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_Rect from{figure.x, figure.y, figure.w, std::min(figure.h, side)};
  // Centres the figure: 40x80 in a side of 50 lands at (5, 0), 60x30 in 60 at (0, 15).
  SDL_Rect to{(side - figure.w) / 2, std::max(0, side - figure.h) / 2, figure.w, from.h};
  SDL_BlitSurface(source, &from, portrait, &to);
  SDL_FreeSurface(source);
  return std::make_shared<Engine::Sprite>(portrait);
}

}  // namespace

std::string EnemyKey(Sim::AssetId troopConfig) {
  const auto* config = BattleContent::Get().Content.Assets->Find<Sim::ConfigAsset>(troopConfig);
  if (!config) return {};
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the key.
  return config->Path.substr(config->Path.rfind('/') + 1);
}

std::shared_ptr<Engine::Sprite> EnemyIcon(Sim::AssetId troopConfig) {
  const std::string key = EnemyKey(troopConfig);
  if (key.empty()) return nullptr;
  try {
    return CutPortrait("art/units/enemies/" + key + ".png");
  } catch (const std::exception& e) {
    Engine::Log::Warning("No portrait of " + key + ": " + e.what());
    return nullptr;
  }
}
