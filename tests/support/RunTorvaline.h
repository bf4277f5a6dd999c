#pragma once
// Runs the built torvaline program with arguments and collects its exit code and output (stdout and stderr).
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <future>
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

/// RunTorvaline on another thread (a process that runs beside this one).
inline std::future<ProgramResult> LaunchTorvaline(const std::string& args) {
  return std::async(std::launch::async, [args] { return RunTorvaline(args); });
}

/// The value of `name` on the last run line of `out` ("(no run line)" or "(no NAME)" when missing).
inline std::string RunLineField(const std::string& out, const std::string& name) {
  const auto run = out.rfind("run: ");
  if (run == std::string::npos) return "(no run line)";
  const auto at = out.find(" " + name + "=", run);
  if (at == std::string::npos) return "(no " + name + ")";
  const auto from = at + name.size() + 2;
  return out.substr(from, out.find_first_of(" \n", from) - from);
}

}  // namespace tv::test
