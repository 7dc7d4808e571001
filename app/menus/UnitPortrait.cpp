/*
 * Cuts the idle clip out of a unit's sheet into separate sprites and plays them in a loop on an
 * interface image. Stand loads the frames first, because the rectangle's size and pivot come from
 * the frame size and foot that Load finds; OnUpdate then just swaps sprites by the clock.
 */
#include "app/menus/UnitPortrait.h"

#include <SDL.h>

#include <algorithm>

#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/anim/ClipSheet.h"

namespace {

constexpr int kIdleClip = 0;

// Turns a 32-bit picture about its vertical axis, in place.
void Mirror(SDL_Surface* frame) {
  SDL_LockSurface(frame);
  for (int y = 0; y < frame->h; ++y) {
    // Rows are stepped by the pitch in bytes, since a surface may pad its rows beyond width times
    // four.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) + y * frame->pitch);
    std::reverse(row, row + frame->w);
  }
  SDL_UnlockSurface(frame);
}

std::shared_ptr<Engine::Sprite> Crop(SDL_Surface* sheet, const Engine::SpriteRenderer::PixelRect& cell, bool mirrored) {
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, cell.w, cell.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!frame) return nullptr;
  SDL_BlendMode mode;
  SDL_GetSurfaceBlendMode(sheet, &mode);
  // Without blending, the blit copies the alpha values as they are instead of mixing the cell into
  // the empty target. The sheet's own mode is put back afterwards.
  SDL_SetSurfaceBlendMode(sheet, SDL_BLENDMODE_NONE);
  SDL_Rect from{cell.x, cell.y, cell.w, cell.h};
  SDL_BlitSurface(sheet, &from, frame, nullptr);
  SDL_SetSurfaceBlendMode(sheet, mode);
  if (mirrored) Mirror(frame);
  return std::make_shared<Engine::Sprite>(frame);
}

}  // namespace

void UnitPortrait::Load(const std::string& viewAddress, bool mirrored) {
  // Cleared first, so a view that fails to load can't leave the previous unit's frames or size.
  frames_.clear();
  frameSize_ = {};
  const std::string prefix = "views/";
  // The prefix is dropped when present: "views/troops/sword-3" becomes
  // "art/units/troops/sword-3.png".
  const std::string key = viewAddress.rfind(prefix, 0) == 0 ? viewAddress.substr(prefix.size()) : viewAddress;
  const std::string sheetAddress = "art/units/" + key + ".png";
  try {
    const Engine::ClipSheet sheet = Engine::ClipSheet::ForSprite(sheetAddress);
    auto picture = LayoutSprite(sheetAddress);
    if (!picture || sheet.ClipCount() <= kIdleClip) return;
    const auto& idle = sheet.clips[kIdleClip];
    for (int f = 0; f < idle.frames; ++f) {
      if (auto frame = Crop(picture->Surface(), sheet.Cell(kIdleClip, f), mirrored))
        frames_.push_back(std::move(frame));
    }
    fps_ = idle.fps > 0 ? idle.fps : 8;
    frameSize_ = {static_cast<float>(sheet.cellWidth), static_cast<float>(sheet.cellHeight)};
    const float foot = sheet.footX / static_cast<float>(sheet.cellWidth);
    // The sheet measures the foot from the top left, the pivot from the bottom left. A foot at x
    // 40 in a cell 100 wide gives 0.4, or 0.6 mirrored.
    footPivot_ = {mirrored ? 1 - foot : foot, 1 - sheet.footY / static_cast<float>(sheet.cellHeight)};
  } catch (const std::exception& e) {
    // A failed load is logged and goes no further; the frame size stays zero, so Stand gives the
    // image no area.
    Engine::Log::Warning(std::string("No portrait for ") + viewAddress + ": " + e.what());
  }
  clock_ = 0;
  if (image) image->sprite = frames_.empty() ? nullptr : frames_.front();
}

void UnitPortrait::Stand(const std::string* viewAddress, MenuVector position, MenuVector size, MenuVector scale,
                         bool mirrored) {
  Object().SetActive(viewAddress != nullptr);
  if (!viewAddress) return;
  Load(*viewAddress, mirrored);
  auto& rect = *GetComponent<Engine::RectTransform>();
  // The tighter side decides: a 200 by 100 frame in a 100 by 100 box gets 0.5 and becomes 100 by
  // 50.
  const float fit = frameSize_.x > 0 && frameSize_.y > 0 ? std::min(size.x / frameSize_.x, size.y / frameSize_.y) : 0;
  rect.sizeDelta = {frameSize_.x * fit * scale.x, frameSize_.y * fit * scale.y};
  rect.pivot = footPivot_;
  rect.SetAnchoredPosition({mirrored ? -position.x : position.x, position.y});
}

void UnitPortrait::OnUpdate() {
  if (!image || frames_.empty()) return;
  clock_ += Engine::Time::DeltaTime();
  // Wraps around at the end of the clip: 1.5 seconds at 8 frames a second is step 12, which in a
  // clip of 5 frames is frame 2.
  const auto index = static_cast<std::size_t>(clock_ * fps_) % frames_.size();
  image->sprite = frames_[index];
}
