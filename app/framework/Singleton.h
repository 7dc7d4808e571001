#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

// Base of the scene-wide managers: one registered instance per type T,
// reached through static members. A second instance warns and removes its
// own scene object; the first stays registered.
template <class T>
class Singleton : public Engine::Component {
 public:
  static T* Instance() { return instance_.Raw() ? const_cast<T*>(instance_.Raw()) : nullptr; }
  // True while an instance is registered and its scene object has not been destroyed.
  static bool InstanceExists() { return instance_.Exists(); }
  static bool TryGetInstance(T*& result) {
    result = Instance();
    return InstanceExists();
  }

 protected:
  // Subclasses that override these call the base first.
  void OnCreate() override {
    if (InstanceExists()) {
      Engine::Log::Warning("Trying to create a second instance of " + TypeName());
      Engine::World::Current().Destroy(Object());
      return;
    }
    instance_ = Engine::Ref<T>(static_cast<T*>(this));
  }
  void OnDestroy() override {
    if (instance_.Raw() == this) instance_ = Engine::Ref<T>();
  }

  // Whether this object is the registered instance (a duplicate's own code
  // after the base creation hook can test it).
  bool IsRegisteredInstance() const { return instance_.Raw() == this; }

 private:
  static std::string TypeName();
  static inline Engine::Ref<T> instance_;
};

// The manager's name as written in the log: the class's own name, without namespaces.
template <class T>
std::string Singleton<T>::TypeName() {
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(T).name();
  std::free(demangled);
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}
