# cmake -DSRC=<folder of the pictures> -DOUT=<file.cpp> -P embed.cmake
# Writes OUT: the rules-page pictures rulepage1.bmp .. rulepage9.bmp as byte arrays, and
# rulepicsadd(), which registers them with the platform layer as bitmap resources 1 to 9.
set(body "// Made by res/embed.cmake from the pictures in res/: do not edit.\n")
string(APPEND body "#include \"platform/win32/gdi_internal.h\"\n\nnamespace {\n")
set(adds "")
foreach(n RANGE 1 9)
  file(READ "${SRC}/rulepage${n}.bmp" hex HEX)
  string(LENGTH "${hex}" len)
  math(EXPR size "${len} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
  string(REGEX REPLACE "((0x..,){20})" "\\1\n" hex "${hex}")
  string(APPEND body "const unsigned char page${n}[${size}] = {\n${hex}};\n")
  string(APPEND adds "  plat::resadd(${n}, page${n}, sizeof page${n});\n")
endforeach()
string(APPEND body "}  // namespace\n\nvoid rulepicsadd() {\n${adds}}\n")
file(WRITE "${OUT}.tmp" "${body}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
