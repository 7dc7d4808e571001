#pragma once

#include <concepts>

#include "platform/nrbf/PrimitiveTraits.h"

// Base of every saved model. A model is plain data with a class name and one
// member list (`Fields`) that both reading and writing walk, so the file's
// member order is the declaration order written there once.
struct BaseDataModel {};

template <class U>
concept SaveModel = std::derived_from<U, BaseDataModel> && Nrbf::RecordMember<U> && std::default_initializable<U>;
