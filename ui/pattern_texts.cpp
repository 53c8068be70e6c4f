#include "ui/pattern_texts.h"

#include <QCoreApplication>

#include "core/texts.h"
#include "output/format.h"
#include "ui/shown_text.h"

namespace perekhod {

QStringList PatternDimensionLines(const ConcentricPattern& pattern, const RaschetData& data) {
  using notation::F2;
  const auto number = [](const std::string& text) { return QString::fromStdString(text); };
  QStringList lines = {
      QCoreApplication::translate("PatternDialog", "Rk = %1 мм").arg(number(F2(data.Rk))),
      QCoreApplication::translate("PatternDialog", "Rkm = %1 мм").arg(number(F2(data.Rkm))),
      QCoreApplication::translate("PatternDialog", "B1 × B2 = %1 × %2 мм").arg(number(F2(data.B1)), number(F2(data.B2))),
  };
  const GoreSplit& split = pattern.sector.gore;
  if (split.segments > 1) {
    lines << QCoreApplication::translate("PatternDialog", "Сегмент 1 из %1, припуск %2 мм")
                 .arg(number(notation::F0(split.segments)), number(F2(split.seam)));
  }
  return lines;
}

QString SelfCheckFailedLine(const std::string& message) { return Shown(Tr(Text::SelfCheckLineFailed, {message})); }

QString WrittenFileMessage(const std::string& fileName) {
  return QCoreApplication::translate("PatternDialog", "Записан файл «%1».").arg(QString::fromStdString(fileName));
}

}  // namespace perekhod
