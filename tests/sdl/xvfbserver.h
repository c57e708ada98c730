// A private X server for the SDL tests and benchmarks: Xvfb on a display number it picks
// itself, ending with the program that started it, kept as it is when its last client leaves.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <string>
#include <vector>

// Starts Xvfb with a screen of that geometry ("1024x768x24") and any further arguments; its
// display name (":N"), or "" when it did not start. pid is the server's process.
inline std::string xvfbstart(const char* screen, pid_t& pid, const std::vector<std::string>& more = {}) {
  int fd[2];
  if (pipe(fd) != 0) return "";
  pid = fork();
  if (pid == 0) {
    // The server ends with the program, even when the program is killed.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(fd[0]);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::string f = std::to_string(fd[1]);
    std::vector<const char*> argv = {"Xvfb", "-displayfd", f.c_str(), "-screen", "0", screen,
                                     "-nolisten", "tcp", "-br", "-noreset"};
    for (const std::string& a : more) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    execvp("Xvfb", const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  close(fd[1]);
  std::string num;
  pollfd p = {fd[0], POLLIN, 0};
  char c;
  while (poll(&p, 1, 15000) > 0 && read(fd[0], &c, 1) == 1 && c != '\n') num += c;
  close(fd[0]);
  return num.empty() ? "" : ":" + num;
}
