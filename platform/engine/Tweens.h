#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tween/Tween.h"

// Tweens of scene things. Each is keyed by the animated object (for
// Tween::KillTarget(&thing)) and dies with the object's scene object.
namespace Engine {

Tween::Handle DoFade(CanvasGroup& group, float to, float seconds);
Tween::Handle DoScale(Transform& transform, Vector3 to, float seconds);
Tween::Handle DoMove(Transform& transform, Vector3 to, float seconds);  // world position
Tween::Handle DoAnchorPos(RectTransform& rect, Vector2 to, float seconds);
Tween::Handle DoFill(Image& image, float to, float seconds);
Tween::Handle DoColor(Graphic& graphic, Color to, float seconds);
Tween::Handle DoFieldOfView(Camera& camera, float to, float seconds);
Tween::Handle DoVolume(class AudioSource& source, float to, float seconds);

}  // namespace Engine
