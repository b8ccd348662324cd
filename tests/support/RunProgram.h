#pragma once
// Runs a command line to its end: its exit code and everything it printed (stdout and stderr).
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct ProgramRun {
  int exitCode;
  std::string output;
};

inline ProgramRun RunProgram(const std::string& commandLine) {
  ProgramRun r{-1, ""};
  FILE* pipe = popen((commandLine + " 2>&1").c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) r.output.append(buf.data(), n);
  const int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// The game binary of this build, run with `args`.
inline ProgramRun RunFarefair(const std::string& args) {
  return RunProgram(std::string(FF_BINARY_DIR) + "/bin/farefair " + args);
}
