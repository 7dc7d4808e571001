/*
 * Stores one handler per id in a separate static map for each handler signature, and routes the
 * public methods to three shared templates that add, remove and call. The handler type picks the
 * map, so the same id can hold one handler of each arity without conflict, and a call reaches only
 * the handler with its own number of arguments. The maps live for the whole process and take no
 * lock.
 */
#include "app/framework/Observer.h"

namespace {

// Each H instantiates its own static map, which is why callers name or deduce the handler type.
template <class H>
std::map<EventID, H>& Table() {
  static std::map<EventID, H> table;
  return table;
}

template <class H>
void Register(EventID id, H handler) {
  Table<H>().emplace(id, std::move(handler));  // an existing entry (even an empty one) stays
}

template <class H>
void Remove(EventID id) {
  Table<H>().erase(id);
}

// An entry whose handler is empty is dropped at its first call.
template <class H, class... A>
void Call(EventID id, const A&... args) {
  auto& table = Table<H>();
  auto it = table.find(id);
  // Calling an id nobody registered is a normal case and does nothing.
  if (it == table.end()) return;
  if (!it->second) {
    table.erase(it);
    return;
  }
  H handler = it->second;  // the handler may remove or replace its own entry
  // Nothing may touch `it` after this call, because the handler may have erased that entry or
  // cleared the bus.
  handler(args...);
}

}  // namespace

void Observer::RegisterSignalsWithoutParam(EventID id, Handler0 h) { Register(id, std::move(h)); }
void Observer::RemoveSignalsWithoutParam(EventID id) { Remove<Handler0>(id); }
void Observer::CallSignalsWithoutParam(EventID id) { Call<Handler0>(id); }

void Observer::RegisterSignalsObject(EventID id, Handler1 h) { Register(id, std::move(h)); }
void Observer::RemoveSignalsObject(EventID id) { Remove<Handler1>(id); }
void Observer::CallSignals(EventID id, const std::any& p) { Call<Handler1>(id, p); }

void Observer::RegisterSignals2Object(EventID id, Handler2 h) { Register(id, std::move(h)); }
void Observer::RemoveSignals2Object(EventID id) { Remove<Handler2>(id); }
void Observer::CallSignals2Object(EventID id, const std::any& p, const std::any& p1) { Call<Handler2>(id, p, p1); }

void Observer::RegisterSignals3Object(EventID id, Handler3 h) { Register(id, std::move(h)); }
void Observer::RemoveSignals3Object(EventID id) { Remove<Handler3>(id); }
void Observer::CallSignals3Object(EventID id, const std::any& p, const std::any& p1, const std::any& p2) {
  Call<Handler3>(id, p, p1, p2);
}

// Clears all four maps; one left out would keep handlers that captured objects of the old scene.
void Observer::ClearObserverMenu() {
  Table<Handler0>().clear();
  Table<Handler1>().clear();
  Table<Handler2>().clear();
  Table<Handler3>().clear();
}
