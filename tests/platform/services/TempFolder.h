/*
 * Gives a test its own folder and reads or writes files in it by name; the folder lives exactly as
 * long as the object.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/engine/Files.h"

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  // The random number keeps folders of tests running side by side apart.
  TempFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("fortline-services-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  std::string Path() const { return path_.string(); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  void Write(const std::string& name, const std::string& text) const { std::ofstream(File(name)) << text; }
  // An unreadable file gives the same empty string as an empty one.
  std::string Read(const std::string& name) const { return Engine::ReadFile(File(name)).value_or(""); }

 private:
  std::filesystem::path path_;
};
