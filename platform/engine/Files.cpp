/*
 * Saves and loads whole files. A save goes to a temporary beside the target, is forced to disk and
 * only then renamed over the target. The temporary's name carries the writer's process id, which
 * the cleanup reads back to tell an abandoned file from one still being written.
 */
#include "platform/engine/Files.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Engine {
namespace {

// A writer's temporary is "<target>.tmp<its process id>".
const std::string_view kTemporaryInfix = ".tmp";

// Two processes saving the same path get different temporaries. Two saves of one path within a
// process share the name, so they must not overlap.
std::string TemporaryFor(const std::string& path) {
  return path + std::string(kTemporaryInfix) + std::to_string(::getpid());
}

// The writer's process id when `name` is a temporary of the file `target`, else 0.
pid_t TemporaryWriter(std::string_view name, std::string_view target) {
  const std::string prefix = std::string(target) + std::string(kTemporaryInfix);
  if (!name.starts_with(prefix)) return 0;
  const std::string_view digits = name.substr(prefix.size());
  // For the target "save.json", "save.json.tmp412" gives 412, while "save.json.tmp" and
  // "save.json.tmp4a" give 0. A number too large for pid_t also ends as 0 below.
  if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return 0;
  pid_t pid = 0;
  const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  return parsed.ec == std::errc() ? pid : 0;
}

// Signal 0 delivers nothing and only tests that the process exists. An error other than ESRCH,
// such as a lack of permission, still means it exists. Our own id counts as not running, so a
// leftover from an earlier process with the same id can go; the cleanup must therefore not run
// during a save of that path.
bool IsRunning(pid_t pid) { return pid != ::getpid() && (::kill(pid, 0) == 0 || errno != ESRCH); }

}  // namespace

std::vector<std::string> RemoveStaleTemporaries(const std::string& path) {
  namespace fs = std::filesystem;
  std::vector<std::string> removed;
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  // An error while listing ends the scan, and what was removed so far is still answered.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const pid_t writer = TemporaryWriter(it->path().filename().string(), target.filename().string());
    std::error_code other;
    if (writer <= 0 || IsRunning(writer) || it->symlink_status(other).type() != fs::file_type::regular) continue;
    if (fs::remove(it->path(), other)) removed.push_back(it->path().string());
  }
  return removed;
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  // A failure here is not checked, because opening the temporary then fails as well.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const std::string temp = TemporaryFor(path);
  {
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fflush hands the buffer to the system and fsync puts it on disk. Both come before the
    // rename, or a crash could leave the final name on incomplete data.
    const bool flushed = std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
    const bool closed = std::fclose(f) == 0;
    if (!written || !flushed || !closed) {
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // An empty file gives an empty string, which differs from the nothing given for an unreadable
  // one.
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return data;
}

}  // namespace Engine
