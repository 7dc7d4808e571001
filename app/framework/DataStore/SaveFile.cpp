#include "app/framework/DataStore/SaveFile.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/headless/Events.h"

namespace SaveFile {

namespace fs = std::filesystem;

ReadResult Read(const std::string& path, std::vector<uint8_t>& bytes) {
  std::error_code ec;
  if (!fs::exists(path, ec) && !ec) return ReadResult::Missing;
  std::optional<std::string> text;
  try {
    text = Engine::ReadFile(path);
  } catch (const std::exception&) {
    // a folder or a device in the file's place
  }
  if (!text) return ReadResult::Unreadable;
  bytes.assign(text->begin(), text->end());
  return ReadResult::Read;
}

void KeepAside(const std::string& path, const std::string& reason) {
  std::string aside = path + ".bad";
  std::error_code ec;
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
    Engine::Events::Record("save", {{"file", fs::path(path).filename().string()}});
    return true;
  }
  Engine::Log::Error("Could not write save file " + path + "; the change is kept in memory until the next save");
  return false;
}

}  // namespace SaveFile
