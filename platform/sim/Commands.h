#pragma once
// Player commands. A command type is a CommandBase whose Serialize writes or reads its fields;
// the command table gives each type its wire index. On the wire a command is its table index
// (16 bits) followed by its fields.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <typeindex>
#include <vector>

#include "platform/sim/BitStream.h"

namespace Sim {

class CommandBase {
 public:
  virtual ~CommandBase() = default;
  virtual void Serialize(BitStream& stream) = 0;
};

class CommandTable {
 public:
  template <class C>
  void Add() {
    entries_.push_back({std::type_index(typeid(C)), [] { return std::unique_ptr<CommandBase>(new C()); }});
  }
  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
  // Table index of the command's type, or -1.
  int32_t IndexOf(const CommandBase& command) const;

  // Throws std::invalid_argument for a command whose type is not in the table.
  std::vector<uint8_t> Encode(const CommandBase& command) const;
  // Throws BitStreamError for a truncated stream, an unknown index or trailing bytes.
  std::unique_ptr<CommandBase> Decode(std::span<const uint8_t> bytes) const;

 private:
  struct Entry {
    std::type_index Type;
    std::function<std::unique_ptr<CommandBase>()> Create;
  };
  std::vector<Entry> entries_;
};

}  // namespace Sim
