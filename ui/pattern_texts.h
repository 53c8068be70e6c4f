#pragma once
// The composed texts of the dialog "Развертка в масштабе" in the language in use:
// the dimension lines beside the drawing, a nesting's tabs, the line of a failed
// self-check and the messages that name the written files. The line of a passed self-check is
// SelfCheckText (output/self_check_text.h).

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "core/shapes/concentric_cone.h"
#include "core/shapes/eccentric_cone.h"
#include "core/raschet_data.h"

namespace perekhod {

// The dimensions shown beside the drawing: "Rk = 631.66 мм", "Rkm = 315.44 мм",
// "B1 × B2 = 1058.57 × 459.50 мм", and for gores what one gore is:
// "Сегмент 1 из 4, припуск 10.00 мм".
QStringList PatternDimensionLines(const ConcentricPattern& pattern, const RaschetData& data);

// The eccentric transition's: "Угол развертки Θ = 106.68°", "Образующие: 300.00
// и 360.56 мм", "Развертка: 962.62 × 541.99 мм", and for gores, drawn side by side:
// "Сегменты 1–4 в ряд, припуск 10.00 мм".
QStringList EccentricDimensionLines(const EccentricPattern& pattern, const GoreSplit& split);

// The tab of a nesting's distinct sheet and how many such sheets the job cuts,
// as the summary line counts them: "Раскладка 1 × 13".
QString NestLayoutTabText(int layout, int sheets);

// "Контроль: <why the self-check failed> ✗".
QString SelfCheckFailedLine(const std::string& message);

// "Записан файл «name»." for the message box.
QString WrittenFileMessage(const std::string& fileName);

// "В папку «folder» записаны файлы:" and each name on a line of its own.
QString WrittenFilesMessage(const QString& folder, const std::vector<std::string>& fileNames);

}  // namespace perekhod
