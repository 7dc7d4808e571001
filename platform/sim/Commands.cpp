/*
 * Turns commands into bytes and back through a table of types and factories. An index is a
 * position in the table, so encoder and decoder must add the same types in the same order.
 */
#include "platform/sim/Commands.h"

#include <string>

namespace Sim {

int32_t CommandTable::IndexOf(const CommandBase& command) const {
  // The exact dynamic type is compared, so a class derived from a listed one doesn't match; a type
  // added twice gets its first index.
  std::type_index type(typeid(command));
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].Type == type) return static_cast<int32_t>(i);
  return -1;
}

std::vector<uint8_t> CommandTable::Encode(const CommandBase& command) const {
  int32_t index = IndexOf(command);
  if (index < 0) throw std::invalid_argument("command table: the command's type is not in the table");
  BitStream stream = BitStream::Writer(64);
  auto wireIndex = static_cast<uint16_t>(index);
  stream.Serialize(wireIndex);
  // Writing reads the fields only; the command is not changed.
  const_cast<CommandBase&>(command).Serialize(stream);
  return stream.ToBytes();
}

std::unique_ptr<CommandBase> CommandTable::Decode(std::span<const uint8_t> bytes) const {
  BitStream stream = BitStream::Reader(bytes);
  uint16_t index = 0;
  stream.Serialize(index);
  if (index >= entries_.size()) {
    throw BitStreamError("command: unknown command index " + std::to_string(index) + " (table has " +
                         std::to_string(entries_.size()) + ")");
  }
  std::unique_ptr<CommandBase> command = entries_[index].Create();
  command->Serialize(stream);
  // Catches a Serialize that consumed fewer fields than were sent.
  stream.ExpectEnd("command");
  return command;
}

}  // namespace Sim
