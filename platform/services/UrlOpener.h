#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Services {

// Opens links in the desktop's browser: only links listed in the settings,
// never through a shell; a headless run only logs them.
class UrlOpener {
 public:
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  UrlOpener(std::map<std::string, std::string> links, bool headless);

  // Opens the link of that name; false (logged) when it is not listed, empty or fails to start.
  bool OpenNamed(const std::string& name) const;
  // Opens a link only when the settings list it.
  bool Open(const std::string& url) const;

  // What starts the browser (tests replace it); the default spawns xdg-open with the link as its argument.
  static void SetLauncher(Launcher launcher);

 private:
  std::map<std::string, std::string> links_;
  bool headless_;
};

}  // namespace Services
