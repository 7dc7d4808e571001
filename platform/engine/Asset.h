#pragma once

#include <string>

namespace Engine {

// Base of everything loadable by address.
class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& Address() const { return address_; }
  void SetAddress(std::string address) { address_ = std::move(address); }

 private:
  std::string address_;
};

// A text file (authored data).
class TextAsset : public Asset {
 public:
  explicit TextAsset(std::string text) : text_(std::move(text)) {}
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace Engine
