#pragma once

#include <string>

namespace Engine {

// The key-value preferences store, kept in the data folder. Every change is
// written at once (atomically); a damaged file is logged and read as empty.
class Preferences {
 public:
  static bool HasKey(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  static std::string FilePath();
  // Forgets what was read, so the next access reads the file again.
  static void Reload();
};

}  // namespace Engine
