#pragma once
// The skill system's projectile pass, run after every skill entity has been updated.
namespace Sim {

class Frame;

// Updates every projectile whose skill entity is active. A projectile whose skill entity or
// shooter is gone is removed: nothing would ever move or end it again.
void UpdateProjectiles(Frame& f);

}  // namespace Sim
