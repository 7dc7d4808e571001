#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// Facts about the running application and the machine.
class Application {
 public:
  static std::string Version();
  // $XDG_DATA_HOME/fortline (default ~/.local/share/fortline); created on first use.
  static std::string PersistentDataPath();
  // Tests point the data folder elsewhere; an empty path restores the default.
  static void SetPersistentDataPath(std::string path);
  // Physical memory in megabytes.
  static int SystemMemorySize();
  // The folder of downloaded asset bundles and its clearing.
  static std::string AssetCachePath();
  static bool ClearAssetCache();

  static void Quit();
  static bool QuitRequested();
  static void ResetQuit();
};

}  // namespace Engine
