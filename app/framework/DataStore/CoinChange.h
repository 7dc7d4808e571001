#pragma once

#include <cstdint>
#include <string_view>

enum class TypeChangeCoin { Add = 0, Minus = 1 };
enum class SourceCoin { None = 0, Win = 1, Lose = 2, Upgrade = 3, Unlock = 4, Purchase = 5 };

std::string_view ToString(TypeChangeCoin type);
std::string_view ToString(SourceCoin source);

// Hears of the profile's coin changes. The analytics manager, which stands above the framework,
// is one; the profile store knows it only through this.
class CoinChangeListener {
 public:
  virtual void OnCoinChange(SourceCoin source, TypeChangeCoin type, int32_t amount) = 0;

 protected:
  ~CoinChangeListener() = default;
};
