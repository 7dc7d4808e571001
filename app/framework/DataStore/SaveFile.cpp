#include "app/framework/DataStore/SaveFile.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <string_view>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace SaveFile {

namespace fs = std::filesystem;

namespace {

// The writer's process id when name is one of Engine::WriteFileAtomic's
// temporaries for the file `target` ("target.tmpPID"), else 0.
pid_t TemporaryWriter(std::string_view name, std::string_view target) {
  const std::string prefix = std::string(target) + ".tmp";
  if (!name.starts_with(prefix)) return 0;
  const std::string_view digits = name.substr(prefix.size());
  if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return 0;
  pid_t pid = 0;
  const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  return parsed.ec == std::errc() ? pid : 0;
}

bool IsRunning(pid_t pid) { return pid != ::getpid() && (::kill(pid, 0) == 0 || errno != ESRCH); }

}  // namespace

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
  if (Engine::WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
    return true;
  Engine::Log::Error("Could not write save file " + path + "; the change is kept in memory until the next save");
  return false;
}

void RemoveStaleTemporaries(const std::string& path) {
  const fs::path target(path);
  std::error_code ec;
  for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const pid_t writer = TemporaryWriter(it->path().filename().string(), target.filename().string());
    std::error_code other;
    if (writer <= 0 || IsRunning(writer) || it->symlink_status(other).type() != fs::file_type::regular) continue;
    if (fs::remove(it->path(), other))
      Engine::Log::Info("Removed " + it->path().string() + ", left by a save that was cut short");
  }
}

}  // namespace SaveFile
