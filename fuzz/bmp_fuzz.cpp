// Pictures as the bitmap loader reads them (a BMP file, or a bare DIB), run-length ones too:
// a damaged picture gives no bitmap, never a read outside its bytes or a huge allocation.
#include <vector>

#include "fuzz/fuzz_fixture.h"
#include "platform/win.h"
#include "platform/win32/gdi_internal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::vector<unsigned char> bytes;  // registered resources must outlive their use
  bytes.assign(data, data + size);
  plat::resadd(9900, bytes.data(), bytes.size());
  HANDLE h = LoadImageA(nullptr, MAKEINTRESOURCEA(9900), IMAGE_BITMAP, 0, 0, 0);
  if (h) {
    BITMAP bm;
    fuzzcheck(GetObjectA(h, sizeof bm, &bm) == int(sizeof bm));
    fuzzcheck(static_cast<long long>(bm.bmWidth) * bm.bmHeight <= 64LL * 1024 * 1024);
    DeleteObject(h);
  }
  return 0;
}
