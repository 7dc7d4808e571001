#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/loader/tables/TroopNameConfig.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Graphic.h"

// A unit standing in the menu: the idle clip of its battle sheet, played on an interface
// image (the troop models of the deck).
class UnitPortrait : public Engine::Component {
 public:
  Engine::Image* image = nullptr;

  // Shows the view's idle clip ("views/troops/sword-3") with the unit's foot at `position`
  // (from the holder's anchor), its frame fitted into `size` with its proportions kept, then
  // scaled. Mirrored when asked (the interface draws no negative scale), with the mirrored
  // offset, so the figure stays where the unmirrored one stood. No view hides the unit; a view
  // without a sheet shows nothing.
  void Stand(const std::string* viewAddress, MenuVector position, MenuVector size, MenuVector scale = {1, 1},
             bool mirrored = false);
  // The idle frames' size in pixels (zero without a sheet).
  Engine::Vector2 FrameSize() const { return frameSize_; }
  // Where the unit's foot lies in a frame, as a fraction from its bottom-left.
  Engine::Vector2 FootPivot() const { return footPivot_; }

 protected:
  void OnUpdate() override;

 private:
  void Load(const std::string& viewAddress, bool mirrored);

  std::vector<std::shared_ptr<Engine::Sprite>> frames_;
  float fps_ = 8;
  float clock_ = 0;
  Engine::Vector2 frameSize_;
  Engine::Vector2 footPivot_{0.5f, 0};
};
