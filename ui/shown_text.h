#pragma once
// Program texts as Qt shows them.

#include <QString>
#include <string_view>

namespace perekhod {

// A UTF-8 program text as Qt shows it: a carriage return starts a new line.
inline QString Shown(std::string_view utf8) {
  QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  text.replace(QChar('\r'), QChar('\n'));
  return text;
}

}  // namespace perekhod
