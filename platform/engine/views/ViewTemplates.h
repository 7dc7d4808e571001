#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Template.h"

namespace Engine {

// View templates for whole families of addresses ("views/troops/" and so on): the first time
// an address under a prefix is asked for, its builder is registered as that address's template.
class ViewTemplates {
 public:
  using Builder = std::function<void(const std::string& address, GameObject& root)>;
  static void RegisterPrefix(const std::string& prefix, Builder build);
  // The template at an address: one registered already, else one from the builder of the
  // longest matching prefix; null when neither knows the address.
  static std::shared_ptr<const Template> Find(const std::string& address);
};

}  // namespace Engine
