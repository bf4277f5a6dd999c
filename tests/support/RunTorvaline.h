#pragma once
// Runs the built torvaline program with arguments and collects its exit code and output (stdout and stderr).
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tv::test {

struct ProgramResult {
  int code = -1;
  std::string out;
};

inline ProgramResult RunTorvaline(const std::string& args) {
  const char* dir = std::getenv("TORVALINE_BUILD_DIR");
  std::string cmd = std::string(dir ? dir : ".") + "/torvaline " + args + " 2>&1";
  ProgramResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace tv::test
