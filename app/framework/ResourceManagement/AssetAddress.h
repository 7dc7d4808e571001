#pragma once

#include <string>

// A reference to a loadable asset (template, sprite, clip, scene, data); the
// address is the asset's path under content/ and doubles as its unique id.
struct AssetAddress {
  std::string address;

  AssetAddress() = default;
  AssetAddress(std::string a) : address(std::move(a)) {}  // NOLINT: written as plain text in layouts
  AssetAddress(const char* a) : address(a) {}             // NOLINT

  const std::string& AssetGUID() const { return address; }
  bool IsEmpty() const { return address.empty(); }
  bool operator==(const AssetAddress&) const = default;
};
