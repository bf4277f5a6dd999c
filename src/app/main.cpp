// The torvaline program: desktop window, headless runner and screenshot mode.
#include <cstdio>

int main(int argc, char** argv) {
  std::puts("torvaline: the engine is being assembled");
  return 0;
}
