#pragma once
// Readable test failure output for the platform's value types.
#include <ostream>

#include "platform/sim/EntityHandle.h"
#include "platform/sim/FixedQuaternion.h"

namespace Sim {

inline void PrintTo(const Fixed& v, std::ostream* os) { *os << v.ToString() << " (raw " << v.Raw << ")"; }
inline void PrintTo(const FixedVector3& v, std::ostream* os) {
  *os << "(" << v.X.ToString() << ", " << v.Y.ToString() << ", " << v.Z.ToString() << ")";
}
inline void PrintTo(const EntityHandle& e, std::ostream* os) { *os << "entity " << e.Index << "v" << e.Version; }

}  // namespace Sim
