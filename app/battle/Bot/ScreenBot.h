#pragma once
// The headless bot at the controls of the battle on screen: it decides as the battle tool's bot
// does, from the battle the screen shows, and acts by pressing the HUD (see ScreenHands). It rides
// on the command line's run: every frame, before input, after the run's own script.
#include <memory>
#include <optional>

#include "app/battle/Bot/ScreenHands.h"
#include "battle_bot/BotBrain.h"
#include "platform/engine/Game.h"

class ScreenBot : public Engine::FrameDirector {
 public:
  explicit ScreenBot(Engine::FrameDirector& run) : run_(run) {}

  void BeforeInput(long long frame) override;
  bool WantsDrawing(long long frame) override { return run_.WantsDrawing(frame); }
  void AfterDrawing(long long frame) override { run_.AfterDrawing(frame); }
  bool Finished() const override { return run_.Finished(); }

 private:
  // The bot of the battle now on screen, made when it first shows.
  struct AtPlay {
    Players::Loadout Loadout;
    Players::BotBrain Brain;
    ScreenHands Hands;
    int32_t LastTick = -1;
    explicit AtPlay(Players::Loadout loadout) : Loadout(loadout), Brain(std::move(loadout)), Hands(Loadout) {}
  };

  Engine::FrameDirector& run_;
  std::unique_ptr<AtPlay> play_;
  bool profileWritten_ = false;
};
