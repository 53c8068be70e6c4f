// The Windows-1251 table against the C library's own converter (iconv, which
// the POSIX systems have; the Windows build relies on this run).

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "output/cp1251.h"

using namespace perekhod;

namespace {

// The code point that the C library's converter gives for one Windows-1251 byte,
// or -1 when it rejects the byte.
int IconvCodePoint(iconv_t cd, unsigned char byte) {
  char in[1] = {static_cast<char>(byte)};
  char out[8] = {};
  char* inPtr = in;
  char* outPtr = out;
  std::size_t inLeft = 1;
  std::size_t outLeft = sizeof out;
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return -1;
  int cp = 0;
  for (int i = 0; i < 4; ++i) cp |= static_cast<unsigned char>(out[i]) << (8 * i);
  return cp;
}

TEST(Cp1251, TableMatchesTheCLibraryByteForByte) {
  iconv_t cd = iconv_open("UTF-32LE", "CP1251");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const int expected = IconvCodePoint(cd, static_cast<unsigned char>(b));
    EXPECT_EQ(Cp1251ToUnicode(static_cast<unsigned char>(b)), expected);
    if (expected >= 0) {
      std::string utf8;
      char32_t cp = static_cast<char32_t>(expected);
      if (cp < 0x80) {
        utf8 += static_cast<char>(cp);
      } else if (cp < 0x800) {
        utf8 += static_cast<char>(0xC0 | (cp >> 6));
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
      } else {
        utf8 += static_cast<char>(0xE0 | (cp >> 12));
        utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
      }
      EXPECT_EQ(ToCp1251(utf8), std::string(1, static_cast<char>(b)));
      EXPECT_TRUE(FitsCp1251(utf8));
    }
  }
  iconv_close(cd);
}

}  // namespace
