/*
 * Checks a link against the configured list and hands it to a replaceable launcher. OpenNamed only
 * resolves the name and passes the link on to Open, so both routes meet the same list check and
 * headless rule. The launcher is one static object, so replacing it affects all instances.
 */
#include "platform/services/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/engine/Log.h"
#include "platform/services/Settings.h"

extern char** environ;

namespace Services {
namespace {

// Spawns the program directly (no shell parses the link) and reaps it off the main thread.
bool Spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  // These pointers borrow the strings in argv, which has to stay alive until the spawn call
  // returns.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  // An exited child stays a zombie until someone waits for it, and waiting here would block the
  // caller.
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
  return true;
}

UrlOpener::Launcher& CurrentLauncher() {
  static UrlOpener::Launcher launcher = Spawn;
  return launcher;
}

}  // namespace

UrlOpener::UrlOpener(std::map<std::string, std::string> links, bool headless)
    : links_(std::move(links)), headless_(headless) {}

void UrlOpener::SetLauncher(Launcher launcher) { CurrentLauncher() = launcher ? std::move(launcher) : Spawn; }

bool UrlOpener::OpenNamed(const std::string& name) const {
  const auto link = links_.find(name);
  if (link == links_.end() || link->second.empty()) {
    Engine::Log::Error("url opener: no \"" + name + "\" link in " + ServiceSettings::kFileName + "; nothing opened");
    return false;
  }
  return Open(link->second);
}

bool UrlOpener::Open(const std::string& url) const {
  bool listed = false;
  // The match is exact, down to a trailing slash. Skipping empty entries also means url.front()
  // below has a character to read.
  for (const auto& [name, link] : links_) listed = listed || (!link.empty() && link == url);
  if (!listed) {
    Engine::Log::Error("url opener: refused a link that " + std::string(ServiceSettings::kFileName) +
                       " does not list: " + url);
    return false;
  }
  if (headless_) {
    Engine::Log::Info("url opener (headless, not opened): " + url);
    return true;
  }
  // "--" would be read as a link by xdg-open; a listed link never starts with '-' anyway.
  if (url.front() == '-' || !CurrentLauncher()({"xdg-open", url})) {
    Engine::Log::Error("url opener: could not open " + url);
    return false;
  }
  return true;
}

}  // namespace Services
