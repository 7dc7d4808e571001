// Listens to the generated sounds by their numbers: every clip the build made
// must be neither clipped nor silent, carry no constant offset, start and end
// without a click, and, when it loops, run on from its last sample into its
// first.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kGenerated = std::filesystem::path(FORTLINE_BINARY_DIR) / "generated-content";

struct Wav {
  int rate = 0, channels = 0;
  std::vector<std::vector<float>> channel;  // samples per channel, -1..1
  float Seconds() const {
    return channel.empty() ? 0 : static_cast<float>(channel[0].size()) / static_cast<float>(rate);
  }
};

// Reads the 16-bit PCM files the generator writes; an empty answer when the file is anything else.
Wav ReadWav(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u16 = [&](std::size_t at) {
    return static_cast<int>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8);
  };
  Wav wav;
  if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 36, "data", 4) != 0 || u16(20) != 1 || u16(34) != 16) {
    return wav;
  }
  wav.channels = u16(22);
  wav.rate = u16(24) | u16(26) << 16;
  wav.channel.resize(static_cast<std::size_t>(wav.channels));
  for (std::size_t at = 44, k = 0; at + 1 < bytes.size(); at += 2, ++k) {
    const auto v = static_cast<std::int16_t>(u16(at));
    wav.channel[k % wav.channel.size()].push_back(static_cast<float>(v) / 32768.0f);
  }
  return wav;
}

// How far a sample leaves the line through the two before it.
float Bend(float a, float b, float c) { return c - 2 * b + a; }
float Square(float v) { return v * v; }

nlohmann::json GeneratedClips() {
  std::ifstream in(kGenerated / "generated.json");
  nlohmann::json all = nlohmann::json::parse(in, nullptr, false);
  nlohmann::json clips = nlohmann::json::object();
  if (!all.is_object()) return clips;
  for (auto& [address, entry] : all.items()) {
    if (entry.value("kind", "") == "clip") clips[address] = entry;
  }
  return clips;
}

TEST(GeneratedSounds, EveryClipIsCleanAndEveryLoopIsSeamless) {
  const nlohmann::json clips = GeneratedClips();
  ASSERT_FALSE(clips.empty()) << "no clips listed in " << (kGenerated / "generated.json");
  for (auto& [address, entry] : clips.items()) {
    SCOPED_TRACE(address);
    const Wav wav = ReadWav(kGenerated / entry.value("file", address));
    ASSERT_FALSE(wav.channel.empty()) << "not a 16-bit PCM file";
    EXPECT_LE(wav.rate, 32000) << "more samples than these sounds need";
    const bool loop = entry.value("loop", false);
    const bool music = address.rfind("audio/music/", 0) == 0;
    if (music) {
      EXPECT_EQ(wav.channels, 2);
      EXPECT_GE(wav.Seconds(), 30);
      EXPECT_LE(wav.Seconds(), 60);
    } else {
      EXPECT_GE(wav.Seconds(), 0.03f);
      EXPECT_LE(wav.Seconds(), loop ? 8.0f : 4.0f);
    }
    for (const auto& s : wav.channel) {
      float peak = 0, sum = 0, bend = 0;
      for (std::size_t i = 0; i < s.size(); ++i) {
        peak = std::max(peak, std::abs(s[i]));
        sum += s[i];
        if (i > 1) bend += Square(Bend(s[i - 2], s[i - 1], s[i]));
      }
      EXPECT_LE(peak, 0.98f) << "clipped, or too close to it";
      EXPECT_GE(peak, 0.1f) << "all but silent";
      EXPECT_LT(std::abs(sum / static_cast<float>(s.size())), 0.01f) << "a constant offset";
      if (loop) {
        // Across the join the wave must bend no more than it does anywhere else.
        const std::size_t n = s.size();
        const float seam = std::max(std::abs(Bend(s[n - 2], s[n - 1], s[0])), std::abs(Bend(s[n - 1], s[0], s[1])));
        EXPECT_LE(seam, 0.01f + 6 * std::sqrt(bend / static_cast<float>(n)))
            << "the loop jumps from its end to its start";
      } else {
        EXPECT_LT(std::abs(s.front()), 0.02f) << "starts with a click";
        EXPECT_LT(std::abs(s.back()), 0.02f) << "ends with a click";
      }
    }
  }
}

TEST(GeneratedSounds, TheClipsTheGameAsksForByAddressExist) {
  const nlohmann::json clips = GeneratedClips();
  for (const char* address : {"audio/ui/click.wav", "audio/ui/open.wav", "audio/ui/close.wav", "audio/ui/coin.wav",
                              "audio/music/home.wav", "audio/music/battle.wav"}) {
    EXPECT_TRUE(clips.contains(address)) << address;
  }
}

}  // namespace
