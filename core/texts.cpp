/*
 * Keeps the program's messages in a compile-time table, one row per key and one column per
 * language, and fills their numbered placeholders at run time. A key's value is its row's index,
 * which a static assertion proves, so a lookup is a plain array access. Tr takes the column of the
 * current language, falling back to Russian, and its second form hands the pattern to FillIn,
 * whose two overloads share one template. That template goes through the pattern once, replacing
 * value placeholders and plural parts. The state steering all this is the current language, read
 * anew by Tr and FillIn.
 */
#include "core/texts.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace perekhod {

namespace {

// One row per key, in the order of the keys, one column per language.
struct TextRow {
  // Lookups go by position and never read this field. It lets InKeyOrder prove at compile time
  // that the row stands where its key points, so a row added in the wrong place stops the build.
  Text key;
  // Must not be null: Tr falls back on it when the English is missing, and InKeyOrder refuses a
  // row without it. The pointer goes out to callers as it is, so it has to point at storage that
  // lasts for the whole program, as a string literal does.
  const char* ru;
  // TextIn passes a null on to its caller, while Tr replaces it with the Russian. InKeyOrder does
  // not check this column, so a row builds before its translation is written.
  const char* en;     // nullptr while the text has no English
  // A declaration, not the result of comparing the columns: rows made by Same set it, and a row
  // written out with two texts leaves it false.
  bool same = false;  // the one text reads alike in every language
};

// A text that every language shows as it is: a symbol, a file's stem, or the
// command line's own English, which it has always printed.
constexpr TextRow Same(Text key, const char* text) { return {key, text, text, true}; }

// A new text needs its key in the enum and its row here at the same position. Placeholders name
// their values by number, so each language may order them its own way or repeat one, as the
// English of TemplateGores does with {1}. A plural part such as {1|piece|pieces} lists that
// language's own forms, which is why NestSummary has three in Russian and two in English. Limits
// written into the words, such as 2 to 360 in BendLinesWhole, are plain text and have to be
// changed together with the constants the parsers check.
constexpr TextRow kTexts[] = {
    {Text::ApplicationTitle, "Qir_KVELMANTOR Переход", "Qir_KVELMANTOR Perekhod"},
    {Text::EnterS, "Введите толщину материала!", "Enter the material thickness!"},
    {Text::MinS,
     "Толщина материала \rдолжна быть не менее 0.1 мм!",
     "The material thickness\rmust be at least 0.1 mm!"},
    {Text::EnterDv, "Введите меньший из диаметров!", "Enter the smaller diameter!"},
    {Text::IncreaseDv,
     "Необходимо увеличить \rменьший из диаметров!",
     "The smaller diameter\rmust be increased!"},
    {Text::EnterDn, "Введите больший из диаметров!", "Enter the larger diameter!"},
    {Text::IncreaseDn,
     "Необходимо увеличить \rбольший из диаметров!",
     "The larger diameter\rmust be increased!"},
    {Text::EnterH, "Введите высоту перехода!", "Enter the height of the transition!"},
    {Text::IncreaseH,
     "Необходимо увеличить \rвысоту перехода!",
     "The height of the transition\rmust be increased!"},
    {Text::EnterObjectSnap,
     "Введите число, определяющее набор привязок!",
     "Enter the number that sets the object snaps!"},
    {Text::ObjectSnapDigits,
     "Число, определяющее набор привязок, должно состоять только из цифр!",
     "The number that sets the object snaps must consist of digits only!"},
    {Text::SegmentsWhole,
     "Число сегментов должно быть целым числом от 1 до 100!",
     "The number of segments must be a whole number from 1 to 100!"},
    {Text::SeamNumber, "Припуск на шов должен быть числом (мм)!", "The seam allowance must be a number (mm)!"},
    {Text::SeamNegative, "Припуск на шов не может быть отрицательным!", "The seam allowance cannot be negative!"},
    {Text::SeamReachesEdge,
     "Припуск на шов доходит до другой кромки сегмента!\rУменьшите припуск или число сегментов.",
     "The seam allowance reaches the other edge of the segment!\rReduce the allowance or the number of segments."},
    {Text::SeamReachesEdgeMoreGores,
     "Припуск на шов доходит до другой кромки сегмента!\rУменьшите припуск или увеличьте число сегментов.",
     "The seam allowance reaches the other edge of the segment!\rReduce the allowance or increase the number of segments."},
    {Text::SeamReachesEdgeOnly,
     "Припуск на шов доходит до другой кромки сегмента!\rУменьшите припуск.",
     "The seam allowance reaches the other edge of the segment!\rReduce the allowance."},
    {Text::SheetFormat,
     "Размер листа задается как ШxД в мм,\rоба числа больше нуля (например, 1250x2500)!",
     "The sheet size is given as WxL in mm,\rboth numbers greater than zero (for example, 1250x2500)!"},
    {Text::SheetWidthNumber,
     "Ширина листа должна быть числом больше нуля (мм)!",
     "The sheet width must be a number greater than zero (mm)!"},
    {Text::SheetLengthNumber,
     "Длина листа должна быть числом больше нуля (мм)!",
     "The sheet length must be a number greater than zero (mm)!"},
    {Text::SheetEdgeTooLong,
     "Сегмент не помещается на лист: радиальная кромка Rk - Rkm\rдлиннее большей стороны листа!",
     "The segment does not fit on the sheet: its radial edge Rk - Rkm\ris longer than the longer side of the sheet!"},
    {Text::SheetSeamTooWide,
     "Сегмент не помещается на лист: при числе сегментов,\rпри котором он поместился бы, припуск на шов\r"
     "доходит до другой кромки сегмента!",
     "The segment does not fit on the sheet: at the number of segments\rat which it would fit, the seam allowance\rreaches the other edge of the segment!"},
    {Text::SheetTooSmall,
     "Сегмент не помещается на лист даже при 100 сегментах!",
     "The segment does not fit on the sheet even at 100 segments!"},
    {Text::SheetGeneratorTooLong,
     "Сегмент не помещается на лист: кратчайшая образующая\rдлиннее большей стороны листа!",
     "The segment does not fit on the sheet: the shortest generator\ris longer than the longer side of the sheet!"},
    {Text::OffsetNumber,
     "Смещение осей должно быть числом (мм)!",
     "The offset of the axes must be a number (mm)!"},
    {Text::OffsetNegative,
     "Смещение осей не может быть отрицательным!",
     "The offset of the axes cannot be negative!"},
    {Text::OffsetTooLarge,
     "Смещение осей не может быть больше\rполовины разности диаметров (Dn - Dv) / 2!",
     "The offset of the axes cannot be more than\rhalf the difference of the diameters (Dn - Dv) / 2!"},
    {Text::OffsetTooFlat,
     "Переход слишком низок для такого смещения осей:\rуменьшите смещение или увеличьте высоту!",
     "The transition is too low for such an offset of the axes:\rreduce the offset or increase the height!"},
    {Text::SeamAtChoice,
     "Шов задается словом shortest (по кратчайшей образующей)\rили longest (по длиннейшей)!",
     "The seam is given by the word shortest (on the shortest generator)\ror longest (on the longest)!"},
    {Text::BendLinesWhole,
     "Число линий гиба должно быть целым числом от 2 до 360!",
     "The number of bend lines must be a whole number from 2 to 360!"},
    {Text::SelfCheckFailed, "Самопроверка развертки не пройдена: {1}", "The flat pattern's self-check failed: {1}"},
    {Text::SelfCheckEdges, "контур не из двух дуг и двух отрезков", "the contour is not two arcs and two lines"},
    {Text::SelfCheckOpen, "контур не замкнут", "the contour is not closed"},
    {Text::SelfCheckArcs, "длины дуг не равны π × D / n", "the arc lengths are not π × D / n"},
    {Text::SelfCheckRadialEdge, "радиальная кромка не равна Rk - Rkm", "the radial edge is not Rk - Rkm"},
    {Text::SelfCheckSeam,
     "линия припуска не на расстоянии припуска от линии шва",
     "the allowance line is not at the allowance's distance from the seam line"},
    {Text::SelfCheckFrame,
     "сегмент не симметричен или не стоит на оси x",
     "the segment is not symmetric or does not stand on the x axis"},
    {Text::SelfCheckExtent, "габарит развертки не равен B1 × B2", "the pattern's extent is not B1 × B2"},
    {Text::SelfCheckLength, "кромка нулевой или бесконечной длины", "an edge of zero or infinite length"},
    {Text::SelfCheckPartExtent,
     "габарит детали не совпадает с её линиями",
     "the part's extent does not match its lines"},
    {Text::SelfCheckQuantity, "число деталей меньше одной", "fewer than one part"},
    {Text::SelfCheckArcCut,
     "контур из дуг содержит не только дуги и отрезки",
     "a contour of arcs holds more than arcs and lines"},
    {Text::SelfCheckCurves, "длины кривых не равны π × D / n", "the curve lengths are not π × D / n"},
    {Text::SelfCheckGenerators, "кромка не равна образующей конуса", "an edge is not a generator of the cone"},
    Same(Text::NotANumber, "'{1}' is not a valid floating point value"),
    Same(Text::InvalidOperation, "Invalid floating point operation"),
    Same(Text::DivisionByZero, "Floating point division by zero"),
    Same(Text::Overflow, "Floating point overflow"),
    Same(Text::DrawingFailed, "Drawing failed: {1}"),
    Same(Text::FileNotFound, "File not found"),
    Same(Text::InvalidFileName, "Invalid filename"),
    Same(Text::TooManyOpenFiles, "Too many open files"),
    Same(Text::FileAccessDenied, "File access denied"),
    Same(Text::IoError, "I/O error {1}"),
    Same(Text::BrokenPipe, "Broken pipe"),
    Same(Text::NoSpaceLeft, "No space left on device"),
    Same(Text::BadFileDescriptor, "Bad file descriptor"),
    Same(Text::InputOutputError, "Input/output error"),
    Same(Text::FileTooLarge, "File too large"),
    Same(Text::DiskQuotaExceeded, "Disk quota exceeded"),
    {Text::Summary,
     "Заготовка: площадь {1} кв. м;\r"
     "вес (кг): стальная - {2}; алюминиевая - {3};\r"
     "медная - {4}.\r"
     "Развертка: площадь {5} кв. м;\r"
     "вес (кг): стальная - {6}; алюминиевая - {7};\r"
     "медная - {8}.",
     "Blank: area {1} sq. m;\r"
     "weight (kg): steel - {2}; aluminium - {3};\r"
     "copper - {4}.\r"
     "Flat pattern: area {5} sq. m;\r"
     "weight (kg): steel - {6}; aluminium - {7};\r"
     "copper - {8}."},
    {Text::SelfCheckPassed, "Контроль: дуга {1} мм = π × {2} ✓", "Check: arc {1} mm = π × {2} ✓"},
    {Text::SelfCheckPassedGores, "Контроль: дуга {1} мм = π × {2} / {3} ✓", "Check: arc {1} mm = π × {2} / {3} ✓"},
    {Text::SelfCheckLineFailed, "Контроль: {1} ✗", "Check: {1} ✗"},
    {Text::SegmentsLine, "Сегментов: {1} (каждый {2} x {3} мм)", "Segments: {1} (each {2} x {3} mm)"},
    {Text::SegmentsLineWithSeam,
     "Сегментов: {1} (каждый {2} x {3} мм), припуск на шов {4} мм",
     "Segments: {1} (each {2} x {3} mm), seam allowance {4} mm"},
    {Text::SegmentsLineLargest, "Сегментов: {1} (наибольший {2} x {3} мм)", "Segments: {1} (the largest {2} x {3} mm)"},
    {Text::EccentricLineShortest,
     "Смещение осей {1} мм, шов по кратчайшей образующей: образующие {2} и {3} мм, угол развертки {4}°, "
     "развертка {5} x {6} мм",
     "Offset of the axes {1} mm, the seam on the shortest generator: generators {2} and {3} mm, "
     "developed angle {4}°, pattern {5} x {6} mm"},
    {Text::EccentricLineLongest,
     "Смещение осей {1} мм, шов по длиннейшей образующей: образующие {2} и {3} мм, угол развертки {4}°, "
     "развертка {5} x {6} мм",
     "Offset of the axes {1} mm, the seam on the longest generator: generators {2} and {3} mm, "
     "developed angle {4}°, pattern {5} x {6} mm"},
    {Text::PlotterPageTooLarge,
     "Страница плоттера {1} × {2} мм больше, чем допускает PDF: не более {3} мм (200 дюймов) по каждой "
     "стороне. Выберите листы A4 или A3, шаблон разложится на них",
     "The plotter page {1} × {2} mm is larger than a PDF allows: at most {3} mm (200 inches) on "
     "each side. Choose A4 or A3 paper, and the template is tiled on its pages"},
    {Text::TemplateTooManyPages,
     "Шаблону на листах {1} нужно больше {2} листов, а столько в один файл не пишется. Разбейте развертку "
     "на сегменты или выберите листы крупнее",
     "A template on {1} paper would need more than {2} pages, more than one file can hold. Split "
     "the pattern into segments or choose larger paper"},
    {Text::TemplateTitle, "Шаблон развертки в масштабе 1:1", "Flat pattern template at 1:1 scale"},
    {Text::TemplateMetadataTitle, "Шаблон развертки в масштабе 1:1 · {1}", "Flat pattern template at 1:1 scale · {1}"},
    {Text::TemplateSubject, "Переход прямой с круглого сечения на круглое", "Straight round-to-round transition"},
    {Text::TemplateInputs,
     "Dn = {1} мм   Dv = {2} мм   H = {3} мм   S = {4} мм",
     "Dn = {1} mm   Dv = {2} mm   H = {3} mm   S = {4} mm"},
    {Text::TemplateResults,
     "Rk = {1} мм   Rkm = {2} мм   B1 × B2 = {3} × {4} мм",
     "Rk = {1} mm   Rkm = {2} mm   B1 × B2 = {3} × {4} mm"},
    {Text::TemplateWhole, "Сегментов: {1}   припуск на шов {2} мм", "Segments: {1}   seam allowance {2} mm"},
    {Text::TemplateGores,
     "Сегментов: {1}   припуск на шов {2} мм   сегмент {3} × {4} мм, вырезать {1} шт.",
     "Segments: {1}   seam allowance {2} mm   segment {3} × {4} mm, cut {1} {1|piece|pieces}"},
    {Text::TemplateGoresLargest,
     "Сегментов: {1}   припуск на шов {2} мм   наибольший сегмент {3} × {4} мм, каждый по одному",
     "Segments: {1}   seam allowance {2} mm   the largest segment {3} × {4} mm, one of each"},
    {Text::TemplateEccentricShortest,
     "Смещение осей e = {1} мм   шов по кратчайшей образующей   образующие {2} и {3} мм",
     "Offset of the axes e = {1} mm   the seam on the shortest generator   generators {2} and {3} mm"},
    {Text::TemplateEccentricLongest,
     "Смещение осей e = {1} мм   шов по длиннейшей образующей   образующие {2} и {3} мм",
     "Offset of the axes e = {1} mm   the seam on the longest generator   generators {2} and {3} mm"},
    {Text::TemplateEccentricResults,
     "Развертка {1} × {2} мм   угол развертки {3}°",
     "Pattern {1} × {2} mm   developed angle {3}°"},
    {Text::TemplateSheets,
     "Файл: {1}   листов: {2} (рядов {3}, колонок {4})",
     "File: {1}   {2} {2|page|pages} ({3} {3|row|rows}, {4} {4|column|columns})"},
    {Text::TemplatePrintAt100,
     "Печатайте в масштабе 100 % (без подгонки по размеру страницы)",
     "Print at 100 % scale (no fitting to the page size)"},
    {Text::TemplateSquare, "100 × 100 мм", "100 × 100 mm"},
    {Text::TemplateSquareHint, "проверьте линейкой", "check with a ruler"},
    {Text::TemplateAssembly,
     "Сборка\r"
     "1. Проверьте квадрат: обе стороны\r"
     "   по 100 мм.\r"
     "2. Разложите листы по карте: ряд\r"
     "   и колонка напечатаны над рамкой.\r"
     "3. Обрежьте у листа поле слева\r"
     "   и сверху по рамке, если там есть\r"
     "   соседний лист.\r"
     "4. Наложите лист на серую полосу\r"
     "   соседа (10 мм), совместите\r"
     "   крестики и линии, приклейте.",
     "Assembly\r"
     "1. Check the square: both sides\r"
     "   100 mm.\r"
     "2. Lay the pages out by the map: row\r"
     "   and column are printed above the frame.\r"
     "3. Trim a page's margin on the left\r"
     "   and at the top along the frame where\r"
     "   a neighbouring page joins it.\r"
     "4. Lay the page over its neighbour's grey\r"
     "   strip (10 mm), match the crosses\r"
     "   and lines, and glue."},
    {Text::TemplateCutLegend, "линия реза", "cut line"},
    {Text::TemplateMarkLegend,
     "линия разметки: край шва, припуск за ней",
     "mark line: the seam's edge, the allowance beyond it"},
    {Text::TemplateBendLegend, "линия гиба, номер у наружной кромки", "bend line, its number at the outer edge"},
    {Text::TemplateOverlapLegend, "перекрытие соседних листов", "overlap of neighbouring pages"},
    {Text::TemplateScaleUnit, "100 мм", "100 mm"},
    {Text::TemplateCutCount, "вырезать {1} шт.", "cut {1} {1|piece|pieces}"},
    {Text::TemplateTileLabel, "Лист {1} из {2} · ряд {3}, колонка {4}", "Page {1} of {2} · row {3}, column {4}"},
    Same(Text::TemplatePlotterCaption, "{1} · 1:1"),
    {Text::TemplatePlotterCaptionGores, "{1} · 1:1 · вырезать {2} шт.", "{1} · 1:1 · cut {2} {2|piece|pieces}"},
    Same(Text::Usage, "usage: perekhod-cli [--dv TEXT] [--dn TEXT] [--h TEXT] [--s TEXT] [--osnap TEXT]\n"
     "                    [--scr] [--report] [--dxf] [--pdf] [--svg] [--paper A4|A3|plotter]\n"
     "                    [--offset MM] [--seam-at shortest|longest] [--bend-lines N]\n"
     "                    [--segments N | --sheet WxL] [--seam MM]\n"
     "                    [--nest WxL [--quantity Q] [--gap MM] [--margin MM]] [--json] [--dir DIR]\n"
     "                    [--lang ru|en]\n"
     "       perekhod-cli --batch FILE.csv|- [--out FILE] [--scr] [--report] [--dxf] [--pdf]\n"
     "                    [--svg] [--paper A4|A3|plotter] [--dir DIR] [--lang ru|en]\n"
     "       perekhod-cli -h | --help | --version\n"
     "  --dv, --dn, --h, --s, --osnap  field texts (defaults 200, 400, 300, 0.5, 15359)\n"
     "  --scr          write the drawing script\n"
     "  --report       write the calculation report\n"
     "  --dxf          write the DXF of one gore (the whole pattern without a split; of\n"
     "                 each gore, side by side, for an eccentric transition)\n"
     "  --pdf          write the printable template at 1:1, tiled on the paper\n"
     "  --svg          write the pattern at 1:1 as SVG\n"
     "  --paper P      the template's paper: A4 (default), A3, or plotter (one page)\n"
     "  --offset MM    offset of the axes: an eccentric transition (default 0, concentric)\n"
     "  --seam-at W    the seam on the shortest (default) or the longest generator\n"
     "  --bend-lines N bend lines dividing each gore into N equal parts, 2 to 360\n"
     "  --segments N   split the pattern into N equal gores, 1 to 100 (default 1)\n"
     "  --sheet WxL    split it into the fewest gores that fit a sheet of W x L mm\n"
     "  --seam MM      seam allowance along one radial edge of each gore (default 0)\n"
     "  --nest WxL     nest the job's gores on sheets of W x L mm and write the DXF of\n"
     "                 each distinct sheet; without --segments or --sheet, the split\n"
     "                 is the one that needs the fewest sheets\n"
     "  --quantity Q   transitions in the job, 1 to 10000 (default 1)\n"
     "  --gap MM       distance between parts on a sheet (default 10)\n"
     "  --margin MM    distance from the sheet's edge (default 10)\n"
     "  --json         print the results and the file names as one JSON object\n"
     "  --dir DIR      folder for the files (default: the current directory)\n"
     "  --batch FILE   one calculation per row of a CSV table (- for standard input)\n"
     "  --out FILE     the batch's results table (default, or -: standard output)\n"
     "  --lang L       the language of the results and messages: ru (Russian) or en\n"
     "                 (English); by default the locale's, Russian unless it is English\n"
     "  -h, --help     print this text\n"
     "  --version      print the version\n"),
    Same(Text::NeedsValue, "{1} needs a value"),
    Same(Text::TakesNoValue, "{1} takes no value"),
    Same(Text::UnknownOption, "unknown option {1}"),
    Same(Text::UnexpectedArgument, "unexpected argument {1}"),
    Same(Text::OutNeedsBatch, "--out needs --batch"),
    Same(Text::NotWithBatch, "{1} cannot be given with --batch"),
    Same(Text::PaperChoice, "--paper must be A4, A3 or plotter, not {1}"),
    Same(Text::LanguageChoice, "--lang must be ru or en, not {1}"),
    Same(Text::SeamAtUsage, "--seam-at must be shortest or longest, not {1}"),
    Same(Text::SheetWithSegments, "--sheet cannot be given with --segments"),
    Same(Text::NeedsNest, "{1} needs --nest"),
    Same(Text::CannotWriteResults, "cannot write the results: {1}"),
    Same(Text::StandardInput, "standard input"),
    Same(Text::AtLine, "line {1}: {2}"),
    Same(Text::AtPath, "{1}: {2}"),
    Same(Text::ResultsOverInput, "is the input table {1}; the results would replace it"),
    Same(Text::ColumnTwice, "the column {1} is named twice"),
    Same(Text::ColumnsMissing, "the header lacks the required column(s) {1}"),
    Same(Text::CsvOutOfMemory, "out of memory"),
    Same(Text::CsvQuote, "malformed CSV: a quote out of place, or a quoted cell never closed"),
    Same(Text::CsvNoHeader, "no header line"),
    Same(Text::CsvCellCount, "malformed CSV: {1} cells where the header has {2}"),
    Same(Text::RowDone, "ok"),
    {Text::Progress, "строка {1} из {2} [{3}] осталось {4}:{5}", "row {1} of {2} [{3}] {4}:{5} left"},
    {Text::QuantityWhole,
     "Число переходов должно быть целым числом от 1 до 10000!",
     "The number of transitions must be a whole number from 1 to 10000!"},
    {Text::NestGapPositive,
     "Зазор между деталями должен быть числом больше нуля (мм)!",
     "The gap between parts must be a number greater than zero (mm)!"},
    {Text::NestMarginNumber,
     "Поле от края листа должно быть числом не меньше нуля (мм)!",
     "The margin at the sheet's edge must be a number not less than zero (mm)!"},
    {Text::NestMarginNoRoom,
     "Поле {1} мм не оставляет места на листе {2} x {3} мм!\rПоле должно быть меньше {4} мм.",
     "A margin of {1} mm leaves no room on the sheet {2} x {3} mm!\rThe margin must be less than {4} mm."},
    {Text::NestPartTooLargeMargin,
     "Деталь {1} x {2} мм не помещается на лист {3} x {4} мм с полем {5} мм\rни вдоль, ни поперек!"
     " Поместится при поле не более {6} мм.",
     "The part {1} x {2} mm fits on the sheet {3} x {4} mm with a margin of {5} mm\r"
     "neither lengthwise nor crosswise! It fits with a margin of at most {6} mm."},
    {Text::NestPartTooLargeSheet,
     "Деталь {1} x {2} мм не помещается на лист {3} x {4} мм с полем {5} мм\rни вдоль, ни поперек!"
     " Нужен лист не менее {6} x {7} мм.",
     "The part {1} x {2} mm fits on the sheet {3} x {4} mm with a margin of {5} mm\r"
     "neither lengthwise nor crosswise! It needs a sheet of at least {6} x {7} mm."},
    {Text::NestNoSplitFits,
     "Сегмент не помещается на лист {1} x {2} мм с полем {3} мм\rни при каком числе сегментов от 1 до 100!"
     " Нужен лист не менее {4} x {5} мм.",
     "The segment fits on the sheet {1} x {2} mm with a margin of {3} mm\r"
     "at no number of segments from 1 to 100! It needs a sheet of at least {4} x {5} mm."},
    {Text::NestSummary,
     "Раскрой: {1} {1|лист|листа|листов} {2} x {3} мм ({4}), деталей {5}, использование {6} %",
     "Nesting: {1} {1|sheet|sheets} {2} x {3} mm ({4}), {5} {5|part|parts}, {6} % used"},
    {Text::NestLayoutCount, "раскладка {1} × {2}", "layout {1} × {2}"},
    Same(Text::NestLayoutSeparator, ", "),
    {Text::NestOverviewMetadataTitle, "Раскрой на листах · {1}", "Nesting on sheets · {1}"},
    {Text::NestOverviewTitle,
     "Раскладка {1} из {2}: {3} {3|лист|листа|листов} {4} × {5} мм",
     "Layout {1} of {2}: {3} {3|sheet|sheets} {4} × {5} mm"},
    {Text::NestOverviewSheet,
     "Деталей на листе: {1}, использование листа {2} %",
     "Parts on a sheet: {1}, sheet usage {2} %"},
    {Text::NestOverviewSide, "{1} мм", "{1} mm"},
};

// Walks the table during compilation and holds each row to its index: row 0 must carry the key
// whose value is 0, and so on. Swapping two rows, or leaving one out in the middle, puts a key
// where it does not belong and gives false.
constexpr bool InKeyOrder() {
  for (std::size_t i = 0; i < std::size(kTexts); ++i) {
    if (kTexts[i].key != static_cast<Text>(i) || kTexts[i].ru == nullptr) return false;
  }
  // The loop alone would accept a table whose last rows are absent, since the rows present still
  // match. Comparing the sizes catches that, and it requires kCount to stay right after the last
  // real key in the enum.
  return std::size(kTexts) == static_cast<std::size_t>(Text::kCount);
}
// RowOf indexes without a check and relies on this. A table out of step with the enum fails to
// compile instead of showing the wrong message at run time.
static_assert(InKeyOrder(), "every key has its row, in the order of the keys");

// Only real keys are valid here: kCount would be one past the last row. The reference is to static
// storage and stays valid as long as the program runs.
const TextRow& RowOf(Text key) { return kTexts[static_cast<std::size_t>(key)]; }

// Zero is not accepted. Placeholders count from 1 and the callers subtract '1' to get an index
// from 0, which for '0' would wrap round to a huge unsigned number. A text like {0} is therefore
// copied as it stands.
bool IsDigit(char c) { return c >= '1' && c <= '9'; }

// The plural part "{n|form|form...}" that starts at pattern[at]: its number and
// its forms, or nothing when no such part starts there.
struct PluralPart {
  // Index into the values, counted from 0: the digit 1 in the pattern gives 0 here.
  std::size_t number;
  // Views into the pattern, not copies, so a part must not outlive the pattern it was read from.
  // There is at least one form: even {1|} yields the empty one.
  std::vector<std::string_view> forms;
  // Counts both braces, so that at + length is the first position after the part.
  std::size_t length;
};

// Gives nothing, without an error, for whatever is not a complete plural part, and the caller then
// copies the character as ordinary text. For {1|piece|pieces} at position 0 it gives the number 0,
// the forms piece and pieces, and the length 16.
std::optional<PluralPart> PluralPartAt(std::string_view pattern, std::size_t at) {
  // The length is tested first, since the later tests read up to at + 2. The 3 is added on the
  // left because size() is unsigned and size() - 3 would wrap for a very short pattern. The bar in
  // third place tells a plural part from a plain {1}.
  if (at + 3 >= pattern.size() || pattern[at] != '{' || !IsDigit(pattern[at + 1]) || pattern[at + 2] != '|')
    return std::nullopt;
  // The first closing brace ends the part, so a form cannot hold a placeholder of its own. The two
  // characters after the opening brace are known to be a digit and a bar, so close is at least at
  // + 3 and the subtraction for the forms cannot go below zero.
  const std::size_t close = pattern.find('}', at);
  if (close == std::string_view::npos) return std::nullopt;
  PluralPart part{static_cast<std::size_t>(pattern[at + 1] - '1'), {}, close - at + 1};
  // Drops the brace, the digit and the bar in front and the brace behind. For {1|piece|pieces} at
  // position 0, close is 15 and 15 - 0 - 3 = 12 characters remain: piece|pieces.
  std::string_view forms = pattern.substr(at + 3, close - at - 3);
  // Each turn stores the text before the next bar, then removes it together with the bar, so the
  // view shrinks until no bar is left. Two neighbouring bars give an empty form, which keeps the
  // later forms at their index.
  for (std::size_t bar; (bar = forms.find('|')) != std::string_view::npos; forms.remove_prefix(bar + 1))
    part.forms.push_back(forms.substr(0, bar));
  // The text after the last bar is a form too, so n bars give n + 1 forms.
  part.forms.push_back(forms);
  return part;
}

// Appends to a separate string and never scans what it has inserted, so a value that itself
// contains {1} comes out unchanged. Values may be anything std::size and std::data accept whose
// elements convert to string_view, which covers both the initializer list and the span. Values
// that no placeholder names are ignored.
template <class Values>
std::string Filled(Language language, std::string_view pattern, const Values& values) {
  const auto value = [&](std::size_t n) -> std::string_view {
    // A pattern that asks for more values than the call supplies throws instead of printing a gap:
    // with two values, {3} gives n = 2. The mismatch shows only when such a placeholder is
    // reached.
    if (n >= std::size(values)) throw std::out_of_range("a text names a value it was not given");
    return std::data(values)[n];
  };
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A value placeholder is exactly three characters, hence one digit: {10} has no closing brace
    // in third place and is copied as text. The bound stands before the reads, and && stops at the
    // first false test, so nothing past the pattern's end is read.
    if (pattern[i] == '{' && i + 2 < pattern.size() && IsDigit(pattern[i + 1]) && pattern[i + 2] == '}') {
      text += value(static_cast<std::size_t>(pattern[i + 1] - '1'));
      i += 2;
    } else if (const auto part = PluralPartAt(pattern, i)) {
      // The part prints only the word; the number itself needs its own placeholder, as in cut {1}
      // {1|piece|pieces}. PluralForm gets the value as text and returns an index from 0, so the
      // forms in a row must stand in the order it uses for that language. With the value 5 and the
      // index 1 the result reads cut 5 pieces.
      const std::size_t form = PluralForm(language, value(part->number));
      // A part with fewer forms than its language uses fails here, but only for a value that needs
      // the absent form, so trying a single count does not prove a row complete.
      if (form >= part->forms.size()) throw std::out_of_range("a text lacks a plural form of its language");
      text += part->forms[form];
      // One less than the length, because the loop adds the last step. A part of length 16 at i =
      // 4 moves i to 19, and the loop goes on at 20, just after the closing brace.
      i += part->length - 1;
    } else {
      // Copies byte by byte. In UTF-8 every byte of a multi-byte character has its high bit set
      // and cannot equal a brace, a digit or a bar, so Cyrillic letters and signs such as × pass
      // through whole. Carriage returns, which mark new lines in the messages, are kept as well.
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace

// The raw lookup, without the fallback: the result is null for an English text not yet written, so
// a caller has to test it or use Tr. Any language other than English gets the Russian column.
const char* TextIn(Language language, Text key) {
  const TextRow& row = RowOf(key);
  return language == Language::English ? row.en : row.ru;
}

bool SameInEveryLanguage(Text key) { return RowOf(key).same; }

// The result is never null and need not be freed. A pointer already taken does not follow a later
// change of language, so a text that stays in use has to be asked for again.
const char* Tr(Text key) {
  const char* text = TextIn(CurrentLanguage(), key);
  return text != nullptr ? text : RowOf(key).ru;
}

// The language is read twice, once for the pattern and once in FillIn for the plural forms, and
// the two reads must agree for the forms to fit.
std::string Tr(Text key, std::initializer_list<std::string_view> values) { return FillIn(Tr(key), values); }

// Fills a pattern the caller already holds. Plural forms are chosen by the current language,
// whatever language the pattern is written in, so a pattern with plural parts has to be in the
// current one. The values are only viewed and must live until the call returns.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return Filled(CurrentLanguage(), pattern, values);
}

// Serves values collected at run time, whose number is not fixed in the source as it is in a
// braced list. The strings are read in place, not copied into a list of views first.
std::string FillIn(std::string_view pattern, std::span<const std::string> values) {
  return Filled(CurrentLanguage(), pattern, values);
}

}  // namespace perekhod
