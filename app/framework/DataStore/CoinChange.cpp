/*
 * Gives the coin-change enums fixed names; the views point at string literals, so they stay valid
 * for the whole run.
 */
#include "app/framework/DataStore/CoinChange.h"

std::string_view ToString(TypeChangeCoin type) { return type == TypeChangeCoin::Add ? "Add" : "Minus"; }

std::string_view ToString(SourceCoin source) {
  switch (source) {
    case SourceCoin::None:
      return "None";
    case SourceCoin::Win:
      return "Win";
    case SourceCoin::Lose:
      return "Lose";
    case SourceCoin::Upgrade:
      return "Upgrade";
    case SourceCoin::Unlock:
      return "Unlock";
    case SourceCoin::Purchase:
      return "Purchase";
  }
  // Reached only by a value outside the enum, such as a cast 9.
  return "None";
}
