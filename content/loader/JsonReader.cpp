/*
 * Turns JSON values into short descriptions for error messages and into fixed-point numbers. A
 * failed conversion travels as std::invalid_argument until ReadFixed catches it and adds the field
 * path through the read context.
 */
#include "content/loader/JsonReader.h"

namespace Content {

std::string Describe(const Json& value) {
  std::string text = value.dump();
  // Keeps 37 bytes plus three dots, so a 41-byte text comes out 40 long.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::string:
      return "the text " + text;
    case Json::value_t::boolean:
      return text;
    default:
      return "the number " + text;
  }
}

// Decimal numbers go through their shortest text, so 0.3 converts exactly as "0.3" does.
Sim::Fixed FixedOf(const Json& value) {
  std::string text;
  if (value.is_string()) {
    text = value.get<std::string>();
  } else if (value.is_number()) {
    text = value.dump();
  } else {
    throw std::invalid_argument("expected a number or decimal text, got " + Describe(value));
  }
  try {
    return Sim::Fixed::Parse(text);
  } catch (const std::invalid_argument& e) {
    throw std::invalid_argument("\"" + text + "\" is not a fixed-point number (" + e.what() + ")");
  }
}

Sim::Fixed ReadFixed(const ReadContext& ctx, const std::string& field, const Json& value) {
  try {
    return FixedOf(value);
  } catch (const std::invalid_argument& e) {
    // Fail is [[noreturn]], which is why this path needs no return value.
    ctx.Fail(field, e.what());
  }
}

}  // namespace Content
