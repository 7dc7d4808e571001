#pragma once
// A designer's CSV sheet: a header line naming the columns, then one row per line.
// Lines starting with '#' and blank lines are notes; a field may be quoted ("a, b").
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sim/Fixed.h"
#include "simulation/schema/Enum.h"
#include "tools/bakers/BakeError.h"

namespace Bake {

class Sheet;

class SheetRow {
 public:
  SheetRow(const Sheet& sheet, int line, std::vector<std::string> cells)
      : sheet_(&sheet), line_(line), cells_(std::move(cells)) {}

  int Line() const { return line_; }
  const std::string& Text(const std::string& column) const;
  int Int(const std::string& column, int lo, int hi) const;
  // A decimal as written (checked by the fixed-point parser); lo bounds it from below.
  std::string Decimal(const std::string& column, Sim::Fixed lo = Sim::Fixed::FromInt(0)) const;
  Sim::Fixed Fixed(const std::string& column, Sim::Fixed lo = Sim::Fixed::FromInt(0)) const;
  // The decimal as the menus' float tables hold it.
  float Real(const std::string& column, Sim::Fixed lo = Sim::Fixed::FromInt(0)) const {
    return std::stof(Decimal(column, lo));
  }
  bool Flag(const std::string& column) const;
  template <class E>
  E Enum(const std::string& column) const {
    if (auto v = Sim::EnumFromName<E>(Text(column))) return *v;
    Fail(column + ": unknown value \"" + Text(column) + "\"");
  }
  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  const Sheet* sheet_;
  int line_;
  std::vector<std::string> cells_;
};

class Sheet {
 public:
  // Reads content/sheets/<name>; an unreadable file or ragged row is an error.
  Sheet(const std::filesystem::path& contentRoot, const std::string& name);

  const std::string& Name() const { return name_; }
  const std::vector<SheetRow>& Rows() const { return rows_; }
  int Column(const std::string& column) const;
  [[noreturn]] void Fail(int line, const std::string& reason) const { throw BakeError(name_, line, reason); }

 private:
  std::string name_;
  std::vector<std::string> header_;
  std::vector<SheetRow> rows_;
};

}  // namespace Bake
