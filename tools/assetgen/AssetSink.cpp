/*
 * Collects generated assets under one root directory and keeps an index of them. Pictures and
 * sounds are written to disk first and entered in the index when that worked; failures are printed
 * and counted rather than thrown. Finish comes last, as it writes the index from the entries
 * gathered so far.
 */
#include "AssetSink.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>

std::filesystem::path AssetSink::PathFor(const std::string& address) {
  const auto path = root_ / address;
  std::filesystem::create_directories(path.parent_path());
  return path;
}

void AssetSink::Fail(const std::string& address, const std::string& reason) {
  std::fprintf(stderr, "assetgen: cannot make %s: %s\n", address.c_str(), reason.c_str());
  ++failed_;
}

// Files default to the address itself, except for kind "data", which gets no default. A second
// entry for an address replaces the first.
void AssetSink::AddEntry(const std::string& address, const std::string& kind, nlohmann::json fields) {
  fields["kind"] = kind;
  if (!fields.contains("file") && kind != "data") fields["file"] = address;
  entries_[address] = std::move(fields);
}

bool AssetSink::AddPicture(const std::string& address, cairo_surface_t* surface, nlohmann::json fields) {
  // Cairo may hold back drawing, so it is flushed before the pixels are read.
  cairo_surface_flush(surface);
  const cairo_status_t status = cairo_surface_write_to_png(surface, PathFor(address).string().c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    Fail(address, cairo_status_to_string(status));
    return false;
  }
  AddEntry(address, "sprite", std::move(fields));
  ++made_;
  return true;
}

bool AssetSink::AddSound(const std::string& address, const std::vector<float>& samples, int rate, int channels,
                         nlohmann::json fields) {
  std::ofstream out(PathFor(address), std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  const auto ch = static_cast<std::uint16_t>(channels);
  out.write("RIFF", 4);
  // 36 is the header after its first eight bytes: 4 + 24 + 8.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(ch);
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate * 2 * channels));
  u16(static_cast<std::uint16_t>(2 * ch));
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (float s : samples) {
    // Clamping keeps loud samples from overflowing: 1.5 becomes 32767, and 0.5 becomes 16383.
    const auto v = static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    out.write(reinterpret_cast<const char*>(&v), 2);
  }
  if (!out) {
    Fail(address, "cannot write the file");
    return false;
  }
  AddEntry(address, "clip", std::move(fields));
  ++made_;
  return true;
}

bool AssetSink::Finish() {
  std::filesystem::create_directories(root_);
  std::ofstream out(root_ / "generated.json");
  out << entries_.dump(1) << "\n";
  // A failed index counts as a failure too, so the result below turns false.
  if (!out) Fail("generated.json", "cannot write the file");
  return failed_ == 0;
}
