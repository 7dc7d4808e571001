// Prints a save file as text, for support and debugging:
//   savedump FILE
#include <cstdio>

#include "platform/nrbf/Dump.h"
#include "platform/nrbf/Error.h"
#include "platform/nrbf/FileBytes.h"
#include "platform/nrbf/Reader.h"

// Exits 2 for a wrong argument count, 1 when the file cannot be read or decoded, and 0 after
// printing.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: savedump FILE\n");
    return 2;
  }
  const Nrbf::FileBytes file = Nrbf::ReadFileBytes(argv[1]);
  if (file.status != Nrbf::FileBytes::Status::Read) {
    const char* why = file.status == Nrbf::FileBytes::Status::Missing ? "no such file" : file.problem.c_str();
    std::fprintf(stderr, "savedump: %s: %s\n", argv[1], why);
    return 1;
  }
  try {
    // The whole text is built before fputs runs, so an Nrbf::Error leaves stdout empty and only
    // stderr gets a message.
    std::fputs(Nrbf::DumpGraph(Nrbf::ReadGraph(file.bytes)).c_str(), stdout);
  } catch (const Nrbf::Error& e) {
    std::fprintf(stderr, "savedump: %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
