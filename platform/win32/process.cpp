// CreateProcessA over posix_spawn (no shell), and the process handles it hands out.
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/kernel.h"
#include "platform/win32/kernelint.h"

extern char** environ;

namespace {

struct child {
  pid_t pid = 0;
  bool reaped = false;
};

// Both handles of a started process share its record. Handle values are odd numbers that count
// up and are never reused, so they are no pointers and a closed one stays invalid.
std::map<uintptr_t, std::shared_ptr<child>>& handles() {
  static std::map<uintptr_t, std::shared_ptr<child>> table;
  return table;
}

uintptr_t lastid = 0;

HANDLE addhandle(const std::shared_ptr<child>& c) {
  uintptr_t value = (++lastid << 4) | 0x9;
  handles()[value] = c;
  return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<child> findhandle(HANDLE h) {
  auto it = handles().find(reinterpret_cast<uintptr_t>(h));
  return it == handles().end() ? nullptr : it->second;
}

// Waits for the child (blocking or not); true once it has ended.
bool reap(child& c, bool block) {
  if (c.reaped) return true;
  int status;
  pid_t r;
  do r = waitpid(c.pid, &status, block ? 0 : WNOHANG);
  while (r < 0 && errno == EINTR);
  if (r == c.pid || (r < 0 && errno == ECHILD)) c.reaped = true;
  return c.reaped;
}

// The texts of an environment block "a=1\0b=2\0\0".
std::vector<std::string> envtexts(const char* block) {
  std::vector<std::string> texts;
  for (const char* p = block; *p; p += strlen(p) + 1) texts.emplace_back(p);
  return texts;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> v;
  for (std::string& t : texts) v.push_back(t.data());
  v.push_back(nullptr);
  return v;
}

// Starts program with args; 0 and the new process id, or the error number.
int spawn(const char* program, bool search, std::vector<std::string>& args, LPVOID env,
          LPCSTR cwd, BOOL inherit, pid_t* pid) {
  std::vector<char*> argv = pointers(args);
  std::vector<std::string> envs;
  if (env) envs = envtexts(static_cast<const char*>(env));
  std::vector<char*> envp = pointers(envs);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  if (cwd && *cwd) posix_spawn_file_actions_addchdir_np(&fa, cwd);
  if (!inherit) posix_spawn_file_actions_addclosefrom_np(&fa, 3);
  char** e = env ? envp.data() : environ;
  int err = search ? posix_spawnp(pid, program, &fa, nullptr, argv.data(), e)
                   : posix_spawn(pid, program, &fa, nullptr, argv.data(), e);
  posix_spawn_file_actions_destroy(&fa);
  return err;
}

}  // namespace

// The program is app when given, else the first argument of the command line (then searched
// along PATH when it names no folder). The child's arguments are the command line split by the
// Windows rules, so that its GetCommandLineA gives that command line back; without a command
// line the one argument is app, as Windows does it.
BOOL CreateProcessA(LPCSTR app, LPSTR cmdline, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES,
                    BOOL inherit, DWORD, LPVOID env, LPCSTR cwd, LPSTARTUPINFOA,
                    LPPROCESS_INFORMATION pi) {
  std::vector<std::string> args = plat::cmdlinesplit(cmdline);
  if (args.empty() && app && *app) args.emplace_back(app);
  if (args.empty() || (app && !*app)) return plat::failcode(ERROR_INVALID_PARAMETER);
  const char* program = app ? app : args[0].c_str();
  auto c = std::make_shared<child>();
  int err = spawn(program, !app && !strchr(program, '/'), args, env, cwd, inherit, &c->pid);
  if (err != 0) return plat::failerrno(err);
  if (pi) {
    pi->hProcess = addhandle(c);
    pi->hThread = addhandle(c);
    pi->dwProcessId = static_cast<DWORD>(c->pid);
    pi->dwThreadId = static_cast<DWORD>(c->pid);
  }
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE h, DWORD ms) {
  std::shared_ptr<child> c = findhandle(h);
  if (!c) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  if (ms == INFINITE) return reap(*c, true) ? WAIT_OBJECT_0 : WAIT_FAILED;
  struct timespec step = {0, 1000000};
  for (DWORD waited = 0;; waited++) {
    if (reap(*c, false)) return WAIT_OBJECT_0;
    if (waited >= ms) return WAIT_TIMEOUT;
    nanosleep(&step, nullptr);
  }
}

// Closing the last handle of a process that has ended collects it.
BOOL CloseHandle(HANDLE h) {
  auto it = handles().find(reinterpret_cast<uintptr_t>(h));
  if (it == handles().end()) return plat::failcode(ERROR_INVALID_HANDLE);
  std::shared_ptr<child> c = it->second;
  handles().erase(it);
  if (c.use_count() == 1) reap(*c, false);
  return TRUE;
}
