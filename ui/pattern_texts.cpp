/*
 * Formats figures the model has already computed and puts them into translated sentences; nothing
 * is measured here. Each number becomes text first, through notation or WholeNumberText, and only
 * then enters a template by arg, so Qt does no number formatting of its own. The functions keep no
 * state and can be called in any order.
 */
#include "ui/pattern_texts.h"

#include <QCoreApplication>

#include "core/fp.h"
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
  // One segment means the pattern is whole, so there is no gore or seam allowance to report.
  if (split.segments > 1) {
    lines << QCoreApplication::translate("PatternDialog", "Сегмент 1 из %1, припуск %2 мм")
                 .arg(number(notation::F0(split.segments)), number(F2(split.seam)));
  }
  return lines;
}

QStringList EccentricDimensionLines(const EccentricPattern& pattern, const GoreSplit& split) {
  using notation::F2;
  const auto number = [](const std::string& text) { return QString::fromStdString(text); };
  const EccentricFigures& f = pattern.figures;
  // The angle is held in radians: 1.8619 rad × 180 / π is about 106.68°.
  QStringList lines = {
      QCoreApplication::translate("PatternDialog", "Угол развертки Θ = %1°").arg(number(F2(f.angle * 180 / fp::kPi))),
      QCoreApplication::translate("PatternDialog", "Образующие: %1 и %2 мм").arg(number(F2(f.shortest)), number(F2(f.longest))),
      QCoreApplication::translate("PatternDialog", "Развертка: %1 × %2 мм").arg(number(F2(f.width)), number(F2(f.height))),
  };
  if (split.segments > 1) {
    lines << QCoreApplication::translate("PatternDialog", "Сегменты 1–%1 в ряд, припуск %2 мм")
                 .arg(number(notation::F0(split.segments)), number(F2(split.seam)));
  }
  return lines;
}

QString NestLayoutTabText(int layout, int sheets) {
  return QCoreApplication::translate("PatternDialog", "Раскладка %1 × %2")
      .arg(QString::fromStdString(WholeNumberText(layout)), QString::fromStdString(WholeNumberText(sheets)));
}

// The message enters the template before Shown converts the whole text, so its carriage returns
// become line breaks too.
QString SelfCheckFailedLine(const std::string& message) { return Shown(Tr(Text::SelfCheckLineFailed, {message})); }

QString WrittenFileMessage(const std::string& fileName) {
  return QCoreApplication::translate("PatternDialog", "Записан файл «%1».").arg(QString::fromStdString(fileName));
}

// The folder is put in before the names are appended, so a "%1" inside a file name stays as
// written. With no names the heading stands alone.
QString WrittenFilesMessage(const QString& folder, const std::vector<std::string>& fileNames) {
  QString text = QCoreApplication::translate("PatternDialog", "В папку «%1» записаны файлы:").arg(folder);
  for (const std::string& name : fileNames) text += QLatin1Char('\n') + QString::fromStdString(name);
  return text;
}

}  // namespace perekhod
