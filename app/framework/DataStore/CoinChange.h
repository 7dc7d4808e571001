#pragma once

#include <string_view>

enum class TypeChangeCoin { Add = 0, Minus = 1 };
enum class SourceCoin { None = 0, Win = 1, Lose = 2, Upgrade = 3, Unlock = 4, Purchase = 5 };

std::string_view ToString(TypeChangeCoin type);
std::string_view ToString(SourceCoin source);
