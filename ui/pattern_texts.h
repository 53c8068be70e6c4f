#pragma once
// The composed texts of the dialog "Развертка в масштабе" in the language in use:
// the dimension lines beside the drawing, the line of a failed self-check and the
// message that names a written file. The line of a passed self-check is
// SelfCheckText (output/self_check_text.h).

#include <QString>
#include <QStringList>
#include <string>

#include "core/shapes/concentric_cone.h"
#include "core/raschet_data.h"

namespace perekhod {

// The dimensions shown beside the drawing: "Rk = 631.66 мм", "Rkm = 315.44 мм",
// "B1 × B2 = 1058.57 × 459.50 мм", and for gores what one gore is:
// "Сегмент 1 из 4, припуск 10.00 мм".
QStringList PatternDimensionLines(const ConcentricPattern& pattern, const RaschetData& data);

// "Контроль: <why the self-check failed> ✗".
QString SelfCheckFailedLine(const std::string& message);

// "Записан файл «name»." for the message box.
QString WrittenFileMessage(const std::string& fileName);

}  // namespace perekhod
