/*
 * Gives a save-store test its own world and data folder, with the time and the log output under
 * the test's control. SetUp points the engine at the folder before the world exists, and Add puts
 * components into that world. Put and Bytes reach the save files directly, while Restart replaces
 * the world but keeps the folder and the clock, so a test can see what a store reads back from
 * disk.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/Clock.h"
#include "app/framework/GameManager.h"
#include "tests/app/framework/TestContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

// A temporary data folder, a fixed clock, a world to hold the stores, and the
// error lines the log received.
class StoreFixture : public ::testing::Test {
 public:
  static constexpr int64_t Now = 1767000000;  // 2025-12-29 09:20 UTC

  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Memory-backed when the machine has it: the stores flush every write.
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                           : std::filesystem::temp_directory_path();
    // Process id, suite and test name keep parallel runs apart; a leftover folder of the same name
    // is emptied first.
    dir = base / ("fortline-saves-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::Application::SetPersistentDataPath(dir.string());
    Engine::Log::SetEnabled(true);
    Engine::Log::SetEcho(false);
    Engine::Log::SetListener([this](Engine::LogLevel level, const std::string& line) {
      (level == Engine::LogLevel::Error ? errors : infos).push_back(line);
    });
    now = Now;
    // The source reads the member at each call, so a test moves the clock by assigning now.
    Clock::SetSource([this] { return now; });
    world = std::make_unique<Engine::World>();
  }

  void TearDown() override {
    // The world goes first, while its components can still use the clock, the log listener and the
    // folder.
    world.reset();
    Clock::SetSource({});
    Engine::Log::SetListener({});
    Engine::Log::SetEcho(true);
    Engine::Application::SetPersistentDataPath("");
    std::filesystem::remove_all(dir);
  }

  // A new world, as after a restart of the game.
  void Restart() {
    // Assigning the new world directly would build it while the old one still lived, so the old
    // one is ended first. References returned by Add die here.
    world.reset();
    world = std::make_unique<Engine::World>();
  }

  template <class T>
  T& Add() {
    return world->CreateObject(typeid(T).name()).AddComponent<T>();
  }

  GameManager& AddGameManager() {
    GameManager& gm = Add<GameManager>();
    gm.SetTables(GameTables());
    return gm;
  }

  std::filesystem::path File(const std::string& name) const { return dir / name; }

  std::vector<uint8_t> Bytes(const std::string& name) const {
    // A file that cannot be opened gives an empty vector, just as an empty file does.
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  void Put(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream(File(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path dir;
  int64_t now = Now;
  std::unique_ptr<Engine::World> world;
  std::vector<std::string> errors;
  std::vector<std::string> infos;
};
