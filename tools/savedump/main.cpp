// Prints a save file as text, for support and debugging:
//   savedump FILE
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/nrbf/Dump.h"
#include "platform/nrbf/Error.h"
#include "platform/nrbf/Reader.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: savedump FILE\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "savedump: cannot open %s\n", argv[1]);
    return 1;
  }
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    std::fputs(Nrbf::DumpGraph(Nrbf::ReadGraph(bytes)).c_str(), stdout);
  } catch (const Nrbf::Error& e) {
    std::fprintf(stderr, "savedump: %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
