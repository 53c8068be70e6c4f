#include "output/file_names.h"

namespace {

std::string JoinDimensions(const FieldTexts& t) { return t.dn + "x" + t.dv + "x" + t.h + "x" + t.s; }

}  // namespace

std::string CutToCharacters(std::string_view text, std::size_t limit) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Every byte but a UTF-8 continuation byte starts a character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == limit) {
      return std::string(text.substr(0, i));
    }
  }
  return std::string(text);
}

std::string ScriptFileName(const FieldTexts& texts) {
  return CutToCharacters(JoinDimensions(texts) + ".scr", 50);
}

std::string ReportFileName(const FieldTexts& texts) {
  return CutToCharacters("Расчет перехода " + JoinDimensions(texts) + ".txt", 100);
}

std::string ScriptButtonCaption(const std::string& fileName) { return "Файл  \"" + fileName + "\""; }
