#pragma once
// The text catalogue: every fixed text that a person reads on the screen, in a
// message, in the window, the dialog, the template or on the command line, in
// one table keyed by Text, one column per language (Russian only, for now).
// UTF-8; "\r" marks a line break in a box's text. A text with parts to fill in
// holds them as {1} to {9}, so that a language may put them in its own order.
// The files whose bytes are fixed in every language (the drawing script, the
// report, the guide) hold their own texts.

#include <initializer_list>
#include <string>
#include <string_view>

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
  SeamReachesEdge,
  SheetFormat,
  SheetEdgeTooLong,
  SheetSeamTooWide,
  SheetTooSmall,

  // The flat pattern's self-check: {1} is the invariant that broke.
  SelfCheckFailed,
  SelfCheckEdges,
  SelfCheckOpen,
  SelfCheckArcs,
  SelfCheckRadialEdge,
  SelfCheckSeam,
  SelfCheckFrame,
  SelfCheckExtent,

  // Platform failures (the error box adds the full stop).
  NotANumber,  // {1}: the text
  InvalidOperation,
  DivisionByZero,
  Overflow,
  DrawingFailed,  // {1}: the drawing library's own reason

  // The printable template's bounds (the error box adds the full stop).
  PlotterPageTooLarge,   // {1} × {2}: the page in mm, {3}: the longest side a PDF takes
  TemplateTooManyPages,  // {1}: the paper, {2}: the most tile pages of one template

  // The main window.
  WindowCaption,
  EnterSizes,
  SpravkaHelp,
  SpravkaAfterReset,  // the same words, but with no blank between "изображению" and "перехода"
  Credit,             // the hidden developer credit
  ObjectSnapLabel,
  ObjectSnapHint,
  CalculateButton,
  NewCalculationButton,
  AboutButton,
  ScriptButton,
  ScriptButtonDone,  // {1}: the file's name
  ReportButton,
  ReportButtonDone,
  PatternButton,
  YesButton,
  NoButton,
  AboutTitle,
  AboutText,
  Farewell,

  // The dialog of the pattern drawn to scale.
  PatternTitle,
  SegmentsLabel,
  SeamLabel,
  SheetLabel,
  FitSheetButton,
  SaveDxfButton,
  SavePdfButton,
  SaveSvgButton,
  CloseButton,

  kCount
};

// The text of `key`, NUL-terminated, valid for the whole run.
const char* Tr(Text key);

// The text of `key` with {n} filled in by the n-th of `values`.
std::string Tr(Text key, std::initializer_list<std::string_view> values);

// `pattern` with each {1} to {9} replaced by the value of that number; throws
// std::out_of_range for a number beyond `values`.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace perekhod
