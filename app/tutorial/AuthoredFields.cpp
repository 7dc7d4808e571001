/*
 * Reads a whole authored file into one string, and fails with its path when it cannot be opened.
 */
#include "app/tutorial/AuthoredFields.h"

#include <fstream>
#include <sstream>

std::string AuthoredFields::ReadText(const std::string& path) {
  std::ifstream file(path);
  if (!file) Fail(path, "cannot be read");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}
