#pragma once

#include <optional>
#include <string>
#include <vector>

struct NewGameVersion {
  int version = 0;
  bool Tutorial = false;
};

// The remote list of build versions still allowed.
struct ListGameVersion {
  std::vector<NewGameVersion> listVersions;

  // The "Listversions" text: {"listVersions":[{"version":27,"Tutorial":false},...]}; none when malformed.
  static std::optional<ListGameVersion> Parse(const std::string& text);
  // Whether a build of this version text must be updated: only a build older
  // than every listed version. An empty list, or a version text that is not
  // a whole number, never forces an update.
  bool CheckForceUpdate(const std::string& buildVersion) const;
};
