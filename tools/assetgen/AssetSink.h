#pragma once

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

// Where the generators put what they make. Each picture or sound is written
// under the output folder at its address and listed in generated.json, which
// the game reads after content/manifest.json to find it by address.
class AssetSink {
 public:
  explicit AssetSink(std::filesystem::path root) : root_(std::move(root)) {}

  // A cairo image surface (ARGB32) as a PNG; `fields` join its manifest entry
  // (for example "border" for sliced frames, "sheet" for a clip sheet's layout).
  bool AddPicture(const std::string& address, cairo_surface_t* surface, nlohmann::json fields = nlohmann::json::object());
  // Samples in -1..1, interleaved when stereo, as 16-bit PCM WAV.
  bool AddSound(const std::string& address, const std::vector<float>& samples, int rate, int channels = 1,
                nlohmann::json fields = nlohmann::json::object());
  // A manifest entry for a file written by other means, or for pure data.
  void AddEntry(const std::string& address, const std::string& kind, nlohmann::json fields = nlohmann::json::object());
  void Fail(const std::string& address, const std::string& reason);

  // Writes generated.json; false when anything failed.
  bool Finish();
  int Made() const { return made_; }
  int Failed() const { return failed_; }
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path PathFor(const std::string& address);
  std::filesystem::path root_;
  nlohmann::json entries_ = nlohmann::json::object();
  int made_ = 0;
  int failed_ = 0;
};

// What every generator is handed.
struct GenContext {
  AssetSink& sink;
  std::filesystem::path contentDir;  // the source tree's content/ (baked grids, tables)
};
