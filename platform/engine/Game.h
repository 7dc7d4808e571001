#pragma once

#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/World.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace Engine {

struct GameOptions {
  bool headless = false;  // SDL's dummy video driver, software renderer, silent audio, fixed step
  int width = 1280;
  int height = 720;
  float fixedStep = 1.0f / 60.0f;  // frame time when headless
  std::string title = "Fortline";
};

// Steers a run frame by frame (scripted runs): queues input before it is
// delivered, chooses the frames drawn headless, and uses a drawn frame
// before it is shown. Frames count from 1.
class FrameDirector {
 public:
  virtual ~FrameDirector() = default;
  virtual void BeforeInput(long long frame) = 0;
  virtual bool WantsDrawing(long long frame) = 0;
  virtual void AfterDrawing(long long frame) = 0;
  virtual bool Finished() const = 0;
};

// The engine's frame loop over one world. Each frame: input, loads, first
// frames, updates, waits and tweens, late updates, drawing, end-of-frame
// waits, then the destruction of what was destroyed during the frame.
class Game {
 public:
  explicit Game(GameOptions options);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Opens the window (or the headless surface) and audio. On failure answers
  // false with a message for the player.
  bool Open(std::string& error);

  void Frame();
  void RunFrames(int count);
  // Runs until Application::Quit (or the window closes) or the director has
  // finished, at most maxFrames when > 0.
  void Run(int maxFrames = 0);
  // Headless, a director draws only the frames it asks for; windowed, every frame is drawn.
  void SetDirector(FrameDirector* director) { director_ = director; }
  // The frame running (or last run), from 1.
  long long FrameNumber() const { return frame_; }
  // Draws the world as it stands now (a frame the director skipped).
  void DrawNow();

  bool SaveScreenshot(const std::string& path) const;
  // The last drawn frame's pixel; (0, 0) is the bottom-left corner.
  Color ReadPixel(int x, int y) const;

  World& GetWorld() { return *world_; }
  const GameOptions& Options() const { return options_; }
  SDL_Renderer* Renderer() const { return renderer_; }

 private:
  void PollEvents();
  void Draw();
  void Shutdown();

  GameOptions options_;
  std::unique_ptr<World> world_ = std::make_unique<World>();
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the headless frame buffer
  SDL_Renderer* renderer_ = nullptr;
  bool sdlStarted_ = false;
  unsigned long long lastTicks_ = 0;
  FrameDirector* director_ = nullptr;
  long long frame_ = 0;
};

}  // namespace Engine
