/*
 * Encodes the lines into one buffer before the single write, so the replacement gets the complete
 * text at once.
 */
#include "output/text_file.h"

#include "output/cp1251.h"
#include "output/platform.h"

namespace perekhod {

void WriteWholeFile(const std::string& fileName, std::string_view bytes) {
  platform::ReplaceFile(fileName, bytes);
}

void WriteTextFile(const std::string& fileName, const std::vector<std::string>& lines) {
  std::size_t size = 0;
  // An estimate: UTF-8 needs at least the bytes Windows-1251 does.
  for (const auto& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const auto& line : lines) {
    bytes += ToCp1251(line);
    bytes += "\r\n";
  }
  WriteWholeFile(fileName, bytes);
}

}  // namespace perekhod
