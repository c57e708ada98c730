/*
 * Forks a child that stops itself before calling the function, then resumes it from one
 * system-call stop to the next, recording entries until it ends or reaches the chosen call.
 */
#include "tests/app/syscallkill_fixture.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

tracedrun runtraced(int (*fn)(), int killat) {
  tracedrun run;
  pid_t pid = fork();
  if (pid == 0) {
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    raise(SIGSTOP);
    _exit(fn() & 255);
  }
  int st = 0;
  if (pid < 0 || waitpid(pid, &st, 0) != pid || !WIFSTOPPED(st)) return run;
  // TRACESYSGOOD adds 0x80 to the signal of system-call stops, which tells them from a real
  // SIGTRAP.
  ptrace(PTRACE_SETOPTIONS, pid, nullptr,
         reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
  int sig = 0;
  for (;;) {
    if (ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(sig))) != 0)
      break;
    sig = 0;
    if (waitpid(pid, &st, 0) != pid) break;
    if (WIFEXITED(st)) {
      run.finished = true;
      run.result = WEXITSTATUS(st);
      return run;
    }
    if (WIFSIGNALED(st)) return run;
    if (WSTOPSIG(st) != (SIGTRAP | 0x80)) {
      sig = WSTOPSIG(st) == SIGSTOP ? 0 : WSTOPSIG(st);  // the child's own signals go on
      continue;
    }
    __ptrace_syscall_info info{};
    ptrace(PTRACE_GET_SYSCALL_INFO, pid, reinterpret_cast<void*>(sizeof info), &info);
    // A call stops at entry and again at exit; only entries count.
    if (info.op != PTRACE_SYSCALL_INFO_ENTRY) continue;
    run.calls.push_back(static_cast<long>(info.entry.nr));
    // The size is at least 1 here, so killat 0 never matches.
    if (static_cast<int>(run.calls.size()) == killat) break;
  }
  kill(pid, SIGKILL);
  // Reaps the killed child, so no zombie stays behind.
  while (waitpid(pid, &st, 0) == pid && !WIFEXITED(st) && !WIFSIGNALED(st)) {
  }
  return run;
}
