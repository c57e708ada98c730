// KERNEL32, ADVAPI32 and C-runtime operations of the layer: files and folders, directory search,
// processes, the program's path and command line, the user name, GetLastError, console keys.
#pragma once

#include <ctime>

#include "platform/win32/types.h"

// Error codes that GetLastError gives back.
#define ERROR_SUCCESS 0
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_PATH_NOT_FOUND 3
#define ERROR_ACCESS_DENIED 5
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_NO_MORE_FILES 18
#define ERROR_WRITE_FAULT 29
#define ERROR_READ_FAULT 30
#define ERROR_SHARING_VIOLATION 32
#define ERROR_FILE_EXISTS 80
#define ERROR_INVALID_PARAMETER 87
#define ERROR_DISK_FULL 112
#define ERROR_INSUFFICIENT_BUFFER 122
#define ERROR_INVALID_NAME 123
#define ERROR_DIR_NOT_EMPTY 145
#define ERROR_BAD_EXE_FORMAT 193
#define ERROR_ALREADY_EXISTS 183
#define ERROR_FILENAME_EXCED_RANGE 206

// Waiting on processes.
#define INFINITE 0xFFFFFFFFu
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu

// Attribute bits of a directory entry.
#define _A_NORMAL 0x00
#define _A_RDONLY 0x01
#define _A_HIDDEN 0x02
#define _A_SYSTEM 0x04
#define _A_SUBDIR 0x10
#define _A_ARCH 0x20

// Errors.
DWORD GetLastError();
void SetLastError(DWORD code);

// Files and folders.
BOOL CopyFileA(LPCSTR existing, LPCSTR target, BOOL failifexists);
BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES sa);
DWORD GetCurrentDirectoryA(DWORD size, LPSTR buf);
BOOL GetVolumeInformationA(LPCSTR root, LPSTR volname, DWORD volnamesize, LPDWORD serial,
                           LPDWORD maxcomponent, LPDWORD fsflags, LPSTR fsname,
                           DWORD fsnamesize);

// The running program.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buf, DWORD size);
LPSTR GetCommandLineA();
DWORD GetCurrentProcessId();
BOOL GetUserNameA(LPSTR buf, LPDWORD size);

// Processes.
BOOL CreateProcessA(LPCSTR app, LPSTR cmdline, LPSECURITY_ATTRIBUTES psa,
                    LPSECURITY_ATTRIBUTES tsa, BOOL inherit, DWORD flags, LPVOID env,
                    LPCSTR cwd, LPSTARTUPINFOA si, LPPROCESS_INFORMATION pi);
DWORD WaitForSingleObject(HANDLE h, DWORD ms);
BOOL CloseHandle(HANDLE h);

// Directory search of the C runtime. A handle of -1 means the search found nothing.
struct _finddata_t {
  unsigned attrib;
  time_t time_create;
  time_t time_access;
  time_t time_write;
  unsigned long size;
  char name[260];
};
intptr_t _findfirst(const char* spec, struct _finddata_t* entry);
int _findnext(intptr_t handle, struct _finddata_t* entry);
int _findclose(intptr_t handle);

// Console keys of the C runtime: a key waiting, and one key taken without echo.
int _kbhit();
int _getch();
