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

// Why mirrored sheets: the same 300 unit frames, half of them flipped by the
// renderer's own flip, against copies from a mirrored sheet.
void FlippedUnits(benchmark::State& state, bool rendererFlip) {
  SDL_Renderer* r = TheGame().Renderer();
  static const auto sheet = Bench::UnitSheet({0.2f, 0.4f, 0.9f, 1}, {1, 0.8f, 0.3f, 1});
  SDL_Texture* plain = Engine::TextureFor(r, sheet->Surface());
  SDL_Texture* mirrored = Engine::MirroredTextureFor(r, sheet->Surface());
  for (auto _ : state) {
    SDL_RenderClear(r);
    for (int i = 0; i < Bench::kUnits; ++i) {
      const SDL_Rect src{(i % 8) * Bench::kCell, 0, Bench::kCell, Bench::kCell};
      const SDL_Rect dst{(i * 37) % 1200, (i * 53) % 640, 78, 78};
      const bool flip = i % 2 == 1;
      if (!flip) {
        SDL_RenderCopy(r, plain, &src, &dst);
      } else if (rendererFlip) {
        SDL_RenderCopyEx(r, plain, &src, &dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
      } else {
        const SDL_Rect m{sheet->Width() - src.x - src.w, src.y, src.w, src.h};
        SDL_RenderCopy(r, mirrored, &m, &dst);
      }
    }
    SDL_RenderFlush(r);
  }
}
void BM_FlipByRenderer(benchmark::State& state) { FlippedUnits(state, true); }
void BM_FlipByMirroredSheet(benchmark::State& state) { FlippedUnits(state, false); }
BENCHMARK(BM_FlipByRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlipByMirroredSheet)->Unit(benchmark::kMillisecond);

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
