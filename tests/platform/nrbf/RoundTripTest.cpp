/*
 * Writes a model and reads it back, once with sample values and once with defaults and empty
 * lists, and expects an equal model.
 */
#include <gtest/gtest.h>

#include "platform/nrbf/Error.h"
#include "platform/nrbf/Model.h"
#include "tests/platform/nrbf/TestModels.h"

using namespace NrbfTest;

TEST(NrbfRoundTrip, EveryMemberKindSurvives) {
  const Everything in = Sample();
  const auto bytes = Nrbf::Serialize(in, Library);
  EXPECT_EQ(Nrbf::Deserialize<Everything>(bytes), in);
}

TEST(NrbfRoundTrip, EmptyListsSurvive) {
  const Everything in;
  EXPECT_EQ(Nrbf::Deserialize<Everything>(Nrbf::Serialize(in, Library)), in);
}
