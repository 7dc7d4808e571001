// fortline-bake CONTENT: bakes the designers' sheets (CONTENT/sheets) into the game's config
// assets (CONTENT/battle/campaign) and tables (CONTENT/tables). Nothing is written unless every
// sheet bakes; the first fault is printed as file:line: reason and the exit status is 1.
#include <iostream>

#include "tools/bakers/Bakers.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fortline-bake CONTENT\n";
    return 2;
  }
  try {
    const Bake::Campaign c = Bake::BakeAll(argv[1]);
    c.Files.WriteTo(argv[1], Bake::BakedFolders);
    std::cout << "fortline-bake: " << c.Files.Files().size() << " files baked\n";
  } catch (const std::exception& e) {
    std::cerr << "fortline-bake: " << argv[1] << "/" << e.what() << "\n";
    return 1;
  }
  return 0;
}
