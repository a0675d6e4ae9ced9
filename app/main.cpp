// The game's entry point. For now a headless run of the runtime that exits cleanly.
#include <cstdio>

int main(int argc, char** argv) {
  std::fprintf(stderr, "[museum] headless run: nothing to show yet\n");
  return 0;
}
