#!/bin/sh
# Checks the programs of the Windows build: each one a 32-bit Windows executable (PE32, i386)
# that needs no DLL beyond those of Windows itself.
set -eu
dir=${1:-build-windows}
objdump=${OBJDUMP:-i686-w64-mingw32-objdump}
found=0
for exe in $(find "$dir" -name '*.exe' -not -path '*/CMakeFiles/*' -not -path "$dir/wineprefix/*" | sort); do
  found=1
  if ! "$objdump" -f "$exe" | grep -q 'file format pei-i386'; then
    echo "$exe: not a 32-bit Windows executable" >&2
    exit 1
  fi
  dlls=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u | tr '\n' ' ')
  for d in $dlls; do
    case $d in
      kernel32.dll|user32.dll|gdi32.dll|advapi32.dll|msvcrt.dll|shell32.dll|ole32.dll|winmm.dll|api-ms-win-*) ;;
      *) echo "$exe needs $d, which Windows does not provide" >&2; exit 1 ;;
    esac
  done
  echo "$exe: PE32 (i386), uses $dlls"
done
if [ "$found" = 0 ]; then
  echo "no program in $dir" >&2
  exit 1
fi
