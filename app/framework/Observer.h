#pragma once

#include <any>
#include <functional>
#include <map>

#include "app/framework/EventID.h"

// The front end's static signal bus. Four independent tables (handlers of
// zero to three arguments) hold at most one handler per id: the first
// registration wins until the id is removed or the bus is cleared. Code that
// switches scenes clears the bus first, so no handler outlives its scene.
class Observer {
 public:
  using Handler0 = std::function<void()>;
  using Handler1 = std::function<void(const std::any&)>;
  using Handler2 = std::function<void(const std::any&, const std::any&)>;
  using Handler3 = std::function<void(const std::any&, const std::any&, const std::any&)>;

  static void RegisterSignalsWithoutParam(EventID id, Handler0 handler);
  static void RemoveSignalsWithoutParam(EventID id);
  static void CallSignalsWithoutParam(EventID id);

  static void RegisterSignalsObject(EventID id, Handler1 handler);
  static void RemoveSignalsObject(EventID id);
  static void CallSignals(EventID id, const std::any& param);

  static void RegisterSignals2Object(EventID id, Handler2 handler);
  static void RemoveSignals2Object(EventID id);
  static void CallSignals2Object(EventID id, const std::any& param, const std::any& param1);

  static void RegisterSignals3Object(EventID id, Handler3 handler);
  static void RemoveSignals3Object(EventID id);
  static void CallSignals3Object(EventID id, const std::any& param, const std::any& param1, const std::any& param2);

  static void ClearObserverMenu();
};
