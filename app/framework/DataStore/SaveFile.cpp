/*
 * Guards the save files on disk: an unreadable one is renamed out of the way, a new one is written
 * whole, and leftovers of interrupted writes are removed. Failures are logged, and callers carry
 * on with the model in memory.
 */
#include "app/framework/DataStore/SaveFile.h"

#include <filesystem>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/headless/Events.h"

namespace SaveFile {

namespace fs = std::filesystem;

void KeepAside(const std::string& path, const std::string& reason) {
  std::string aside = path + ".bad";
  // The error_code overloads report file system trouble here instead of throwing into the store's
  // load.
  std::error_code ec;
  // Looks for a free name, numbering up to 99: with .bad and .bad.1 taken, the file becomes
  // .bad.2.
  for (int n = 1; fs::exists(aside, ec) && n < 100; ++n) aside = path + ".bad." + std::to_string(n);
  fs::rename(path, aside, ec);
  if (ec) {
    Engine::Log::Error("Save file " + path + " is unreadable (" + reason + ") and could not be kept aside (" +
                       ec.message() + "); starting from defaults");
    return;
  }
  Engine::Log::Error("Save file " + path + " is unreadable (" + reason + "); kept as " + aside +
                     ", starting from defaults");
}

bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (Engine::WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
    // Recorded only after a successful write, with the bare file name and no folder.
    Engine::Events::Record("save", {{"file", fs::path(path).filename().string()}});
    return true;
  }
  Engine::Log::Error("Could not write save file " + path + "; the change is kept in memory until the next save");
  return false;
}

void RemoveStaleTemporaries(const std::string& path) {
  for (const std::string& removed : Engine::RemoveStaleTemporaries(path))
    Engine::Log::Info("Removed " + removed + ", left by a save that was cut short");
}

}  // namespace SaveFile
