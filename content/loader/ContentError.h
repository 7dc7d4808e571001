#pragma once
// The one error a broken content file gives: the file, the field and the reason.
#include <stdexcept>
#include <string>

namespace Content {

class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string field, std::string reason)
      : std::runtime_error(file + (field.empty() ? "" : ": field " + field) + ": " + reason),
        File(std::move(file)),
        Field(std::move(field)),
        Reason(std::move(reason)) {}

  std::string File;
  std::string Field;  // empty when the file as a whole is at fault
  std::string Reason;
};

}  // namespace Content
