#pragma once

namespace Engine {
class World;
}
class CameraController;
class GamePlayGui;

// Builds the battle HUD (and the player controller every command leaves through) at the
// 1280x720 reference size and wires its parts together.
GamePlayGui& CreateBattleHud(Engine::World& world, CameraController& camera);
