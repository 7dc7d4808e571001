// The battlefield frame on the software renderer at 1280x720, whole and layer
// by layer. `bench_render --shot FILE` writes the frame measured as a PNG.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "bench/render/Battlefield.h"
#include "bench/render/StandIns.h"
#include "platform/engine/Render.h"
#include "platform/engine/Textures.h"
#include "platform/engine/world/Drawing.h"

namespace {

// Made in main and gone before the statics the engine keeps.
Engine::Game* game = nullptr;
Bench::Battlefield* field = nullptr;

Engine::Game& TheGame() { return *game; }
Bench::Battlefield& TheBattlefield() { return *field; }

void DrawOnce() {
  Engine::DrawFrame(TheGame().Renderer());
  SDL_RenderFlush(TheGame().Renderer());
}

// The whole frame while the camera pans, so nothing can lean on the last frame.
void BM_BattlefieldFrame(benchmark::State& state) {
  auto& field = TheBattlefield();
  field.ShowAll();
  float t = 0;
  for (auto _ : state) {
    field.Pan(std::sin(t) * 4);
    t += 0.05f;
    DrawOnce();
  }
  field.Pan(0);
}
BENCHMARK(BM_BattlefieldFrame)->Unit(benchmark::kMillisecond);

// One layer over the cleared screen; "clear" is the screen alone.
void BM_Layer(benchmark::State& state) {
  auto& field = TheBattlefield();
  const int layer = static_cast<int>(state.range(0));
  field.ShowOnly(layer);
  state.SetLabel(layer < 0 ? "clear" : Bench::kLayerNames[layer]);
  for (auto _ : state) DrawOnce();
  field.ShowAll();
}
BENCHMARK(BM_Layer)->DenseRange(-1, static_cast<int>(Bench::Layer::Count) - 1)->Unit(benchmark::kMillisecond);

// Why sized copies: 300 unit frames, half of them mirrored, scaled and
// flipped by the renderer as they are drawn, against the engine's copies made
// at their size (what SpriteRenderer does on the software renderer).
void UnitFrames(benchmark::State& state, bool sized) {
  SDL_Renderer* r = TheGame().Renderer();
  static const auto sheet = Bench::UnitSheet({0.2f, 0.4f, 0.9f, 1}, {1, 0.8f, 0.3f, 1});
  SDL_Texture* texture = Engine::TextureFor(r, sheet->Surface());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    SDL_RenderClear(r);
    for (int i = 0; i < Bench::kUnits; ++i) {
      const SDL_Rect src{(i % 8) * Bench::kCell, 0, Bench::kCell, Bench::kCell};
      const SDL_Rect dst{(i * 37) % 1200, (i * 53) % 640, 78, 78};
      const bool flip = i % 2 == 1;
      if (sized) {
        Engine::CopyPicture(r, sheet->Surface(), src, flip, dst, Engine::Color::White(), Engine::BlendMode::Alpha,
                            true);
      } else {
        SDL_RenderCopyEx(r, texture, &src, &dst, 0, nullptr, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
      }
    }
    SDL_RenderFlush(r);
    Engine::AgeSizedTextures();
  }
}
void BM_UnitFramesScaledAsDrawn(benchmark::State& state) { UnitFrames(state, false); }
void BM_UnitFramesSizedCopies(benchmark::State& state) { UnitFrames(state, true); }
BENCHMARK(BM_UnitFramesScaledAsDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnitFramesSizedCopies)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  Engine::Game theGame(Engine::GameOptions{.headless = true, .width = 1280, .height = 720});
  std::string error;
  if (!theGame.Open(error)) {
    std::cerr << error << "\n";
    return 1;
  }
  Bench::Battlefield theField(theGame);
  game = &theGame;
  field = &theField;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--shot") != 0) continue;
    theGame.RunFrames(1);
    return theGame.SaveScreenshot(argv[i + 1]) ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
