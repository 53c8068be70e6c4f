#pragma once
// The texts of the dialog "Развертка в масштабе", UTF-8: its labels and buttons,
// the dimension lines beside the drawing, the line of a failed self-check and the
// message that names a written file. The line of a passed self-check is
// SelfCheckText (output/self_check_text.h).

#include <string>
#include <vector>

#include "core/flat_pattern.h"
#include "core/raschet_data.h"

namespace perekhod {

namespace pattern_text {

inline constexpr const char* kButtonCaption = "Шаблон и DXF…";
inline constexpr const char* kTitle = "Развертка в масштабе";
inline constexpr const char* kSegments = "Число сегментов:";
inline constexpr const char* kSeam = "Припуск на шов, мм:";
inline constexpr const char* kSheet = "Лист Ш × Д, мм:";
inline constexpr const char* kFitSheet = "Подобрать";
inline constexpr const char* kSaveDxf = "Сохранить DXF";
inline constexpr const char* kSavePdf = "Сохранить PDF (1:1)";
inline constexpr const char* kSaveSvg = "Сохранить SVG";
inline constexpr const char* kClose = "Закрыть";
inline constexpr const char* kDefaultSeam = "0";
inline constexpr const char* kDefaultSheetWidth = "1250";
inline constexpr const char* kDefaultSheetLength = "2500";

}  // namespace pattern_text

// The dimensions shown beside the drawing: "Rk = 631.66 мм", "Rkm = 315.44 мм",
// "B1 × B2 = 1058.57 × 459.50 мм", and for gores what one gore is:
// "Сегмент 1 из 4, припуск 10.00 мм".
std::vector<std::string> PatternDimensionLines(const FlatPattern& pattern,
                                               const RaschetData& data);

// "Контроль: <why the self-check failed> ✗".
std::string SelfCheckFailedLine(const std::string& message);

// "Записан файл «name»." for the message box.
std::string WrittenFileMessage(const std::string& fileName);

}  // namespace perekhod
