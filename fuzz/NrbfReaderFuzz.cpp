// libFuzzer target for the save-file reader: any bytes either decode or are
// refused with Nrbf::Error; a decoded model, fitted, writes and reads back
// unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "app/framework/DataStore/AdsData.h"
#include "app/framework/DataStore/CoreGameData.h"
#include "app/framework/DataStore/MapModeModel.h"
#include "platform/nrbf/Dump.h"
#include "platform/nrbf/Error.h"
#include "platform/nrbf/Model.h"

namespace {

constexpr const char* Library = "Fuzz, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

template <class M, class Fit>
void RoundTrip(std::span<const uint8_t> bytes, Fit fit) {
  M model;
  try {
    model = Nrbf::Deserialize<M>(bytes);
  } catch (const Nrbf::Error&) {
    // A refusal is a good outcome here: a readable graph need not describe an M.
    return;
  }
  fit(model);
  // Outside the try: if the reader refuses what the writer produced, the exception escapes and the
  // fuzzer records a crash.
  const auto again = Nrbf::Deserialize<M>(Nrbf::Serialize(model, Library));
  // The comparison is on written bytes, so the models need no equality operator.
  if (Nrbf::Serialize(again, Library) != Nrbf::Serialize(model, Library)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  // The untyped pass comes first, so bytes it refuses never reach the typed models.
  try {
    (void)Nrbf::DumpGraph(Nrbf::ReadGraph(bytes));
  } catch (const Nrbf::Error&) {
    return 0;
  }
  RoundTrip<CoreGameData>(bytes, [](CoreGameData& m) { m.Fit(CoreGameData::DefaultSkillCount); });
  RoundTrip<MapModeModel>(bytes, [](MapModeModel& m) { m.Fit(); });
  RoundTrip<AdsData>(bytes, [](AdsData&) {});
  return 0;
}
