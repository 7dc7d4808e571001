#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Game.h"
#include "platform/engine/headless/Events.h"
#include "platform/engine/headless/ScriptedRun.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UiBuilder.h"

// A headless game on a 400x300 screen (its canvas at one pixel a unit) that
// plays input scripts through the engine's real frame loop, as
// `fortline --headless --input FILE` does.
class ScriptedGame : public ::testing::Test {
 public:
  static Engine::GameObject& MakeCanvas(Engine::World& world) {
    Engine::GameObject& root = world.CreateObject("Canvas");
    Engine::CreateCanvas(root, {400, 300}, 0, 0);
    return root;
  }

  // A button with a label; a click records a "clicked" event naming it.
  static Engine::Button& AddButton(Engine::GameObject& parent, const std::string& name, const std::string& label,
                                   const Engine::UiBox& box) {
    Engine::GameObject& o = Engine::CreateUi(parent, name, box);
    Engine::AddImage(o, nullptr);
    auto& button = o.AddComponent<Engine::Button>();
    button.onClick.push_back([name] { Engine::Events::Record("clicked", {{"button", name}}); });
    Engine::AddText(Engine::CreateUi(o, "Label", Engine::UiBox::Fill()), label, 20);
    return button;
  }

 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          ("fortline-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    game = std::make_unique<Engine::Game>(Engine::GameOptions{.headless = true, .width = 400, .height = 300});
    std::string error;
    ASSERT_TRUE(game->Open(error)) << error;
    canvas = &MakeCanvas(game->GetWorld());
  }
  void TearDown() override {
    game.reset();
    std::filesystem::remove_all(dir);
  }

  // Plays the script (none when empty) with the events file on; `start` runs
  // once the events are recorded, before the first frame. Answers the exit status.
  int Play(const std::string& script, Engine::RunOptions options = {}, const std::function<void()>& start = nullptr) {
    options.game = game->Options();
    if (!script.empty()) {
      options.input = (dir / "input.txt").string();
      std::ofstream(options.input) << script;
    }
    options.events = EventsPath();
    Engine::ScriptedRun run(*game, options);
    if (start) start();
    game->SetDirector(&run);
    game->Run();
    game->SetDirector(nullptr);
    return run.Finish();
  }

  std::string EventsPath() const { return (dir / "events.jsonl").string(); }

  // The recorded events of one type, in order.
  std::vector<nlohmann::json> EventsOf(const std::string& type) const {
    std::vector<nlohmann::json> found;
    std::ifstream in(EventsPath());
    for (std::string line; std::getline(in, line);) {
      auto event = nlohmann::json::parse(line);
      if (event["type"] == type) found.push_back(event);
    }
    return found;
  }

  std::filesystem::path dir;
  std::unique_ptr<Engine::Game> game;
  Engine::GameObject* canvas = nullptr;
};
