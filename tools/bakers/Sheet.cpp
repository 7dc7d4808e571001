/*
 * Reads a CSV sheet into a header and rows, and gives each cell out as text, number or flag. The
 * constructor checks the sheet's shape, while a cell's content is checked when it is asked for.
 * Failures carry the sheet's name and a line, with 0 standing for the sheet as a whole.
 */
#include "tools/bakers/Sheet.h"

#include <fstream>

namespace Bake {

namespace {

// Commas inside quotes stay in the cell and a doubled quote stands for one: a,"b, ""c""" gives the
// two cells a and b, "c".
std::vector<std::string> SplitCsv(const std::string& line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // Tested before the lone quote, otherwise the first of a pair would end the quoted part.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        cells.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cells.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      cells.emplace_back();
    } else if (c != '\r') {
      cells.back() += c;
    }
  }
  for (std::string& cell : cells) {
    // Trims spaces at both ends, also those that stood inside quotes; a cell of spaces alone
    // becomes empty.
    const size_t b = cell.find_first_not_of(' ');
    const size_t e = cell.find_last_not_of(' ');
    cell = b == std::string::npos ? std::string() : cell.substr(b, e - b + 1);
  }
  return cells;
}

}  // namespace

Sheet::Sheet(const std::filesystem::path& contentRoot, const std::string& name) : name_("sheets/" + name) {
  std::ifstream in(contentRoot / "sheets" / name, std::ios::binary);
  if (!in) Fail(0, "cannot be read");
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before blank and comment lines are skipped, so messages match the line seen in an
    // editor.
    ++number;
    if (line.find_first_not_of(" \r") == std::string::npos || line[0] == '#') continue;
    std::vector<std::string> cells = SplitCsv(line);
    if (header_.empty()) {
      header_ = std::move(cells);
      for (size_t i = 0; i < header_.size(); ++i)
        for (size_t j = 0; j < i; ++j)
          if (header_[i] == header_[j]) Fail(number, "column " + header_[i] + " is named twice");
      continue;
    }
    // A trailing comma adds an empty cell, so it fails here too.
    if (cells.size() != header_.size())
      Fail(number, "has " + std::to_string(cells.size()) + " fields, the header " + std::to_string(header_.size()));
    // Rows point back to this sheet for column lookup and errors, so the sheet must outlive them
    // and stay where it is.
    rows_.emplace_back(*this, number, std::move(cells));
  }
  if (header_.empty()) Fail(0, "has no header line");
}

int Sheet::Column(const std::string& column) const {
  for (size_t i = 0; i < header_.size(); ++i)
    if (header_[i] == column) return static_cast<int>(i);
  Fail(0, "has no column " + column);
}

void SheetRow::Fail(const std::string& reason) const { sheet_->Fail(line_, reason); }

const std::string& SheetRow::Text(const std::string& column) const {
  return cells_[static_cast<size_t>(sheet_->Column(column))];
}

int SheetRow::Int(const std::string& column, int lo, int hi) const {
  const std::string& t = Text(column);
  size_t used = 0;
  long long v = 0;
  try {
    v = std::stoll(t, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // stoll stops at the first character it cannot use: "12a" gives 2 used of 3 and fails. An empty
  // cell needs its own test, as 0 used would equal its length.
  if (t.empty() || used != t.size()) Fail(column + ": \"" + t + "\" is not a whole number");
  if (v < lo || v > hi) Fail(column + ": " + t + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
  return static_cast<int>(v);
}

Sim::Fixed SheetRow::Fixed(const std::string& column, Sim::Fixed lo) const {
  const std::string& t = Text(column);
  Sim::Fixed v;
  try {
    v = Sim::Fixed::Parse(t);
  } catch (const std::exception&) {
    Fail(column + ": \"" + t + "\" is not a decimal number");
  }
  if (v < lo) Fail(column + ": " + t + " is below " + lo.ToString());
  return v;
}

std::string SheetRow::Decimal(const std::string& column, Sim::Fixed lo) const {
  // Called only to check the value; the text is returned as typed, so "1.50" keeps its zero.
  Fixed(column, lo);
  return Text(column);
}

bool SheetRow::Flag(const std::string& column) const {
  const std::string& t = Text(column);
  if (t == "yes" || t == "1" || t == "true") return true;
  // An empty cell counts as no.
  if (t == "no" || t == "0" || t == "false" || t.empty()) return false;
  Fail(column + ": \"" + t + "\" is not yes or no");
}

}  // namespace Bake
