/*
 * Loads a whole file into memory and reports the outcome as a status. Refused is set early, so
 * each later return counts as a failure until the complete read at the end changes it to Read.
 */
#include "platform/nrbf/FileBytes.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/nrbf/Reader.h"

namespace Nrbf {
namespace {

struct CloseFile {
  // unique_ptr skips its deleter for a null pointer, so a failed fopen does not reach fclose.
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

FileBytes ReadFileBytes(const std::string& path) {
  namespace fs = std::filesystem;
  FileBytes file;
  std::error_code ec;
  // Only a clear absence counts as Missing; an error during the lookup goes on to Refused.
  if (!fs::exists(path, ec) && !ec) return file;
  file.status = FileBytes::Status::Refused;
  file.problem = "cannot be opened";
  // A folder, a device or a pipe in the file's place is never read.
  if (!fs::is_regular_file(path, ec)) return file;
  const uintmax_t size = fs::file_size(path, ec);
  if (ec) return file;
  if (std::string tooLarge = SizeProblem(size); !tooLarge.empty()) {
    file.problem = std::move(tooLarge);
    return file;
  }
  const std::unique_ptr<std::FILE, CloseFile> in(std::fopen(path.c_str(), "rb"));
  if (!in) return file;
  file.bytes.resize(static_cast<size_t>(size));
  if (size > 0 && std::fread(file.bytes.data(), 1, file.bytes.size(), in.get()) != file.bytes.size()) {
    file.bytes.clear();
    file.problem = "cannot be read whole";
    return file;
  }
  file.status = FileBytes::Status::Read;
  file.problem.clear();
  return file;
}

}  // namespace Nrbf
