#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Asset.h"

namespace Engine {

class GameObject;

// A loadable object layout: code that fills a fresh root object with its
// children and components. Instantiating runs it; copying an object built
// from a template runs it again.
class Template : public Asset, public std::enable_shared_from_this<Template> {
 public:
  Template(std::string address, std::function<void(GameObject& root)> build) : build_(std::move(build)) {
    SetAddress(std::move(address));
  }
  ~Template() override;
  void Build(GameObject& root) const { build_(root); }

  // One inactive copy of the template kept while the template is loaded, so
  // its components can be looked at (and copied) without running any hook.
  GameObject* Prototype() const;

 private:
  std::function<void(GameObject&)> build_;
  mutable GameObject* prototype_ = nullptr;
  mutable std::weak_ptr<const void> prototypeLife_;
};

}  // namespace Engine
