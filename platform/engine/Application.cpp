/*
 * Answers questions about the process: its version, data folder, memory and whether it has been
 * asked to quit. The data path override and the quit flag live in one shared state; Quit only sets
 * the flag, which the caller has to poll. The asset cache lies inside the data folder, so
 * overriding that folder moves the cache too.
 */
#include "platform/engine/Application.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#ifndef FORTLINE_VERSION
#define FORTLINE_VERSION "0.0.0"
#endif

namespace Engine {
namespace {

struct AppState {
  std::string dataPathOverride;
  bool quit = false;
};

AppState& S() {
  static AppState state;
  return state;
}

std::string DefaultDataPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A variable set to an empty string counts as unset, here and for HOME.
  if (xdg && *xdg) return std::string(xdg) + "/fortline";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/fortline";
}

}  // namespace

std::string Application::Version() { return FORTLINE_VERSION; }

std::string Application::PersistentDataPath() {
  const std::string path = S().dataPathOverride.empty() ? DefaultDataPath() : S().dataPathOverride;
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return path;
}

void Application::SetPersistentDataPath(std::string path) { S().dataPathOverride = std::move(path); }

int Application::SystemMemorySize() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying, so the byte count fits: 4194304 pages of 4096 bytes give 16384.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

std::string Application::AssetCachePath() { return PersistentDataPath() + "/asset-cache"; }

bool Application::ClearAssetCache() {
  std::error_code ec;
  // Removing a folder that does not exist is no error, so a missing cache also returns true.
  std::filesystem::remove_all(AssetCachePath(), ec);
  return !ec;
}

void Application::Quit() { S().quit = true; }
bool Application::QuitRequested() { return S().quit; }
void Application::ResetQuit() { S().quit = false; }

}  // namespace Engine
