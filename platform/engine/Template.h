#pragma once

#include <functional>
#include <string>

#include "platform/engine/Asset.h"

namespace Engine {

class GameObject;

// A loadable object layout: code that fills a fresh root object with its
// children and components. Instantiating runs it; copying an object built
// from a template runs it again.
class Template : public Asset {
 public:
  Template(std::string address, std::function<void(GameObject& root)> build) : build_(std::move(build)) {
    SetAddress(std::move(address));
  }
  void Build(GameObject& root) const { build_(root); }

 private:
  std::function<void(GameObject&)> build_;
};

}  // namespace Engine
