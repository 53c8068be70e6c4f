#pragma once
// The text catalogue: every fixed text that core/, output/ and the command line
// give a person to read (the messages, the results, the PDF template's texts and
// the command line's words), in one table keyed by Text, one column per language
// (Russian and English). The window's and the dialog's own captions are Qt
// translations (ui/translations). UTF-8; "\r" marks a line break. A text with
// parts to fill in holds them as {1} to {9}, so that a language may put them in
// its own order, and a word that follows a count as {n|form|form...}: the form
// the count n takes by the language's plural rule (core/language.h),
// "{1} {1|лист|листа|листов}", "{1} {1|sheet|sheets}". The files whose bytes are
// the same in every language (the drawing script, the report, the Russian
// guide) hold their own texts.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/language.h"

namespace perekhod {

enum class Text {
  ApplicationTitle,

  // Input checks.
  EnterS,
  MinS,
  EnterDv,
  IncreaseDv,
  EnterDn,
  IncreaseDn,
  EnterH,
  IncreaseH,
  EnterObjectSnap,
  ObjectSnapDigits,

  // Splitting into gores: the number of gores, the seam allowance, the sheet.
  SegmentsWhole,
  SeamNumber,
  SeamNegative,
  // An allowance that reaches the other edge, with the advice that fits the
  // case: fewer gores also help, more gores also help, or only a smaller allowance.
  SeamReachesEdge,
  SeamReachesEdgeMoreGores,
  SeamReachesEdgeOnly,
  SheetFormat,
  SheetWidthNumber,
  SheetLengthNumber,
  SheetEdgeTooLong,
  SheetSeamTooWide,
  SheetTooSmall,
  SheetGeneratorTooLong,

  // The eccentric transition's offset of the axes, and the bend lines.
  OffsetNumber,
  OffsetNegative,
  OffsetTooLarge,
  OffsetTooFlat,
  SeamAtChoice,
  BendLinesWhole,

  // The flat pattern's self-check: {1} is the invariant that broke.
  SelfCheckFailed,
  SelfCheckEdges,
  SelfCheckOpen,
  SelfCheckArcs,
  SelfCheckRadialEdge,
  SelfCheckSeam,
  SelfCheckFrame,
  SelfCheckExtent,
  // A part's own check, for every shape.
  SelfCheckLength,
  SelfCheckPartExtent,
  SelfCheckQuantity,
  SelfCheckArcCut,
  SelfCheckCurves,
  SelfCheckGenerators,

  // Platform failures (the error box adds the full stop).
  NotANumber,  // {1}: the text
  InvalidOperation,
  DivisionByZero,
  Overflow,
  DrawingFailed,  // {1}: the drawing library's own reason
  FileNotFound,
  InvalidFileName,
  TooManyOpenFiles,
  FileAccessDenied,
  IoError,  // {1}: the system's error number
  BrokenPipe,
  NoSpaceLeft,
  BadFileDescriptor,
  InputOutputError,
  FileTooLarge,
  DiskQuotaExceeded,

  // The results of a calculation.
  Summary,  // {1}-{4}: the blank's area and masses, {5}-{8}: the development's
  SelfCheckPassed,       // {1}: one gore's outer arc, {2}: the diameter it must match
  SelfCheckPassedGores,  // the same, {3}: the number of gores
  SelfCheckLineFailed,   // {1}: why the self-check failed
  SegmentsLine,          // {1}: the number of gores, {2} × {3}: one gore's extent
  SegmentsLineWithSeam,  // the same for one gore with an allowance, {4}: the allowance
  SegmentsLineLargest,   // gores that differ: {1}: their number, {2} × {3}: the largest one's extent
  EccentricLineShortest,  // the seam on the shortest generator; {1}: the offset, {2}, {3}: the
                          // shortest and the longest generator, {4}: the angle in degrees,
                          // {5} × {6}: the development's extent
  EccentricLineLongest,   // the same with the seam on the longest generator

  // The printable template's bounds (the error box adds the full stop).
  PlotterPageTooLarge,   // {1} × {2}: the page in mm, {3}: the longest side a PDF takes
  TemplateTooManyPages,  // {1}: the paper, {2}: the most tile pages of one template

  // The printable template.
  TemplateTitle,
  TemplateMetadataTitle,  // {1}: the file's stem
  TemplateSubject,
  TemplateInputs,         // {1}-{4}: Dn, Dv, H, S
  TemplateResults,        // {1}-{4}: Rk, Rkm, B1, B2
  TemplateWhole,          // {1}: the number of gores (1), {2}: the allowance
  TemplateGores,          // the same, {3} × {4}: one gore's extent
  TemplateGoresLargest,   // the same for gores that differ, {3} × {4}: the largest one's extent
  TemplateEccentricShortest,  // the seam on the shortest generator; {1}: the offset, {2}, {3}:
                              // the shortest and the longest generator
  TemplateEccentricLongest,   // the same with the seam on the longest generator
  TemplateEccentricResults,  // {1} × {2}: the development's extent, {3}: its angle in degrees
  TemplateSheets,         // {1}: the stem, {2}: pages, {3}: rows, {4}: columns
  TemplatePrintAt100,
  TemplateSquare,
  TemplateSquareHint,
  TemplateAssembly,       // its lines, the first a heading
  TemplateCutLegend,
  TemplateMarkLegend,
  TemplateBendLegend,
  TemplateOverlapLegend,
  TemplateScaleUnit,
  TemplateCutCount,       // {1}: the number of gores
  TemplateTileLabel,      // page {1} of {2}, row {3}, column {4}
  TemplatePlotterCaption,       // {1}: the stem
  TemplatePlotterCaptionGores,  // {1}: the stem, {2}: the number of gores

  // The command line.
  Usage,
  NeedsValue,          // {1}: the option
  TakesNoValue,        // {1}: the option
  UnknownOption,       // {1}: the argument
  UnexpectedArgument,  // {1}: the argument
  OutNeedsBatch,
  NotWithBatch,        // {1}: the option
  PaperChoice,         // {1}: the paper given
  LanguageChoice,      // {1}: the language given
  SeamAtUsage,         // {1}: the seam's word given
  SheetWithSegments,
  NeedsNest,           // {1}: the option
  CannotWriteResults,  // {1}: why
  StandardInput,
  AtLine,              // {1}: the line, {2}: what is wrong there
  AtPath,              // {1}: the file or folder, {2}: what went wrong with it
  ResultsOverInput,    // {1}: the batch's table that the results file names
  ColumnTwice,         // {1}: the column
  ColumnsMissing,      // {1}: the columns
  CsvOutOfMemory,
  CsvQuote,
  CsvNoHeader,
  CsvCellCount,        // {1}: the row's cells, {2}: the header's
  RowDone,             // the status of a row that succeeded
  Progress,            // row {1} of {2}, {3}: the bar, {4}:{5}: minutes and seconds left

  // Nesting on sheets: the inputs, the parts that do not fit, the summary line.
  QuantityWhole,
  NestGapPositive,
  NestMarginNumber,
  NestMarginNoRoom,        // {1} the margin, {2} × {3} the sheet, {4} the bound
  NestPartTooLargeMargin,  // {1} × {2} the part, {3} × {4} the sheet, {5} the margin, {6} the margin that fits
  NestPartTooLargeSheet,   // as above, {6} × {7} the least sheet
  NestNoSplitFits,         // {1} × {2} the sheet, {3} the margin, {4} × {5} the least sheet
  NestSummary,             // {1} the sheets, {2} × {3} the sheet, {4} the layouts, {5} the parts,
                           // {6} the usage in %
  NestLayoutCount,         // {1} the layout's number, {2} how many sheets of it
  NestLayoutSeparator,
  NestOverviewMetadataTitle,  // {1}: the file's stem
  NestOverviewTitle,       // layout {1} of {2}: {3} sheets, {4} × {5} the sheet
  NestOverviewSheet,       // {1} the parts on one sheet, {2} its usage in %
  NestOverviewSide,        // {1} a side's length

  kCount
};

// The text of `key` in the language in use (its Russian where that language
// lacks it), NUL-terminated, valid for the whole run.
const char* Tr(Text key);

// The text of `key` with {n} filled in by the n-th of `values`.
std::string Tr(Text key, std::initializer_list<std::string_view> values);

// The text of `key` in `language`; nullptr where the catalogue lacks it.
const char* TextIn(Language language, Text key);
// True for a text that reads the same in every language by design.
bool SameInEveryLanguage(Text key);

// `pattern` with each {1} to {9} replaced by the value of that number and each
// {n|...} by the form that value takes in the language in use; throws
// std::out_of_range for a number beyond `values` or a missing form.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);
std::string FillIn(std::string_view pattern, std::span<const std::string> values);

}  // namespace perekhod
