/*
 * Owns the SDL window or headless surface, the renderer and the world, and advances them one frame
 * at a time. Open must succeed before anything can be drawn; Run and RunFrames then repeat Frame,
 * which polls events, delivers input, steps the world and its timed work, and draws. An optional
 * director hooks in before input and after drawing. The destructor tears everything down in
 * dependency order, also after an Open that failed halfway.
 */
#include "platform/engine/Game.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Render.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TextRender.h"
#include "platform/engine/Textures.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/Time.h"
#include "platform/engine/Random.h"
#include "platform/engine/headless/Events.h"
#include "platform/engine/headless/OnScreen.h"
#include "platform/tasks/Runtime.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/Tween.h"

namespace Engine {
namespace {

// Rethrowing is how the exception behind the pointer gets its type back, so that its message can
// be logged. The fault ends here as a log line and does not reach the frame loop.
void ReportFault(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Error(std::string("Unhandled exception in an asynchronous routine: ") + e.what());
  } catch (...) {
    Log::Error("Unhandled exception in an asynchronous routine");
  }
}

}  // namespace

Game::Game(GameOptions options) : options_(std::move(options)) {
  // The requested size is known before Open, which later replaces it with the renderer's real
  // output size.
  Screen::SetSize(options_.width, options_.height);
  // A headless run is a scripted one: the same script meets the same draws every time.
  if (options_.headless) Random::Seed(1);
  Tasks::Runtime::SetUnobservedFaultHandler(ReportFault);
  EventSystem::Attach();
}

Game::~Game() { Shutdown(); }

bool Game::Open(std::string& error) {
  if (options_.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as fingers
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Headless runs start no video subsystem, since a software renderer drawing into a memory
  // surface needs no window.
  const Uint32 systems = options_.headless ? SDL_INIT_EVENTS : (SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (SDL_Init(systems) != 0) {
    error = std::string("cannot start the display: ") + SDL_GetError();
    return false;
  }
  // Set before the later steps that can fail, so that Shutdown still calls SDL_Quit after a
  // partial start.
  sdlStarted_ = true;
  // Without the video subsystem SDL has no current driver and answers null, which must not reach
  // std::string; hence the empty name when headless.
  const std::string driver = options_.headless ? "" : SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    error = "no display is available (SDL fell back to its '" + driver + "' video driver)";
    return false;
  }
  if (options_.headless) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  } else {
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) {
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      // Falls back to software drawing when no accelerated renderer with vsync can be made.
      if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
  }
  if (!renderer_) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  int w = options_.width, h = options_.height;
  // On a high-DPI display the output can be larger than the window, for example 2560x1440 for a
  // 1280x720 window. Screen counts the renderer's pixels.
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  Screen::SetSize(w, h);
  if (window_) {
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0) Screen::SetDpi(ddpi);
  }
  Audio::Open(options_.headless);
  // The clock starts last, so the first frame's delta leaves out the time spent opening.
  lastTicks_ = SDL_GetTicks64();
  return true;
}

// Quit, resize and focus changes act at once; everything else is queued in Input and delivered
// later in the same Frame.
void Game::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        Application::Quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          int w = 0, h = 0;
          SDL_GetRendererOutputSize(renderer_, &w, &h);
          Screen::SetSize(w, h);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          world_->SetPaused(true);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
          world_->SetPaused(false);
        }
        break;
      default:
        Input::QueueWindowEvent(e);
        break;
    }
  }
}

void Game::Frame() {
  float delta = options_.fixedStep;
  if (!options_.headless) {
    const auto now = SDL_GetTicks64();
    // The clamp keeps a stall from becoming one huge step: 3 seconds in a debugger count as 0.1,
    // an ordinary 16 ms as 0.016.
    delta = std::clamp(static_cast<float>(now - lastTicks_) / 1000.0f, 0.0f, 0.1f);
    lastTicks_ = now;
  }
  Time::BeginFrame(delta);
  Events::SetFrame(++frame_);
  // Frames can also run without Open; then there are no events to poll and Draw returns early.
  if (sdlStarted_) PollEvents();
  // Runs before the delivery below, so input the director queues without a delay arrives in this
  // same frame.
  if (director_) director_->BeforeInput(frame_);
  Input::DeliverQueued(Time::UnscaledElapsed());
  Assets::Tick();
  world_->RunFirstFrames();
  world_->RunUpdates();
  Tasks::Scheduler::Tick(Time::DeltaTime(), Time::UnscaledDeltaTime());
  Tween::Tick(Time::DeltaTime(), Time::UnscaledDeltaTime());
  world_->RunLateUpdates();
  // Drawing changes nothing in the game, so a headless run skips the frames nobody looks at.
  if (!options_.headless || !director_ || director_->WantsDrawing(frame_)) Draw();
  // Runs after the drawing step even when the drawing was skipped, so end-of-frame waits resume
  // every frame.
  Tasks::Scheduler::EndOfFrame();
  world_->FinishFrame();
  Audio::Tick();
}

void Game::Draw() {
  if (!renderer_) return;
  DrawFrame(renderer_);
  // Comes before the present, since the back buffer's contents cannot be relied on afterwards.
  if (director_) director_->AfterDrawing(frame_);
  if (window_) SDL_RenderPresent(renderer_);
}

void Game::DrawNow() {
  if (renderer_) DrawFrame(renderer_);
}

void Game::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void Game::Run(int maxFrames) {
  // The stop conditions are tested before each frame, so a quit requested during a frame still
  // lets that frame finish. A maxFrames of 0 or less means no limit.
  for (int frame = 0;
       !Application::QuitRequested() && !(director_ && director_->Finished()) && (maxFrames <= 0 || frame < maxFrames);
       ++frame) {
    Frame();
    // Integer division makes 1000 / 60 equal 16, so a count of 2 waits 16 ms more per frame and a
    // count of 3 waits 32 ms.
    if (window_ && Screen::VSyncCount() > 1) SDL_Delay(static_cast<Uint32>(1000 / 60 * (Screen::VSyncCount() - 1)));
  }
}

bool Game::SaveScreenshot(const std::string& path) const {
  if (!renderer_) return false;
  const int w = Screen::Width(), h = Screen::Height();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  // The PNG is written only if the read worked, and the surface is freed on either path.
  if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) Log::Error("Screenshot failed: " + std::string(SDL_GetError()));
  SDL_FreeSurface(shot);
  return ok;
}

Color Game::ReadPixel(int x, int y) const {
  if (!renderer_) return Color::Clear();
  // SDL counts rows from the top: with a height of 720, y = 0 reads row 719.
  SDL_Rect r{x, Screen::Height() - 1 - y, 1, 1};
  Uint32 pixel = 0;
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return Color::Clear();
  // The pixel is packed as alpha, red, green, blue from the high byte down. 0xFF336699 gives red
  // 0x33 = 51 / 255 = 0.2 and alpha 1.
  auto channel = [&](int shift) { return static_cast<float>((pixel >> shift) & 0xFF) / 255.0f; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

// Text and textures go before the renderer, the renderer before the surface or window it draws to,
// and SDL itself last. The world is gone afterwards, so neither Frame nor GetWorld may be used.
void Game::Shutdown() {
  world_.reset();  // components end while the renderer and audio still exist
  Assets::Reset();
  ReleaseText();
  ReleaseTextures();
  Input::Reset();
  EventSystem::Reset();
  OnScreen::Reset();
  Audio::Close();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (sdlStarted_) SDL_Quit();
  sdlStarted_ = false;
}

}  // namespace Engine
