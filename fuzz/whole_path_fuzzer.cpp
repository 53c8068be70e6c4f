// The whole path of one calculation: five field texts (S, Dv, Dn, H and the
// object snap, in the order of the checks, separated by line feeds) through the
// checks, the calculation and both writers into a temporary folder. Every
// outcome is a check's message, an error-box message of the step that met it,
// or complete files: a 58-line script in its fixed pattern, a 28-line report,
// and a DXF that passed its self-check, CR LF throughout, no INF or NAN, no byte
// Windows-1251 leaves undefined.
//
// Three more lines, when the input has them, split the pattern: the number of
// gores, the seam allowance and a sheet W x L (a sheet, when given, chooses the
// number). A refused text is a message naming its input; a sheet's count is the
// least admissible one whose gore fits; an admissible split passes the pattern's
// self-check and draws as a DXF of one closed contour (and its mark line), an SVG
// and a PDF template.
//
// Three more shape the transition: the offset of the axes, the seam's generator
// (shortest or longest) and the number of bend lines. An admitted offset above
// 0 builds the eccentric transition's gores with the split: every gore passes
// its self-check, a sheet's count is the least whose gores all fit, and the
// gores draw as a DXF of ARC and LINE entities only (one closed contour and its
// number per gore, a dashed line per bend line, never a SPLINE), an SVG, a PDF
// template and a script of two splines and two lines.

#include <cairo.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/errors.h"
#include "core/gore_choice.h"
#include "core/gores.h"
#include "core/layouts/one_part.h"
#include "core/layouts/paper_tiles.h"
#include "core/raschet.h"
#include "core/shapes/concentric_cone.h"
#include "core/shapes/eccentric_cone.h"
#include "core/shapes/shape.h"
#include "core/shapes/shape_inputs.h"
#include "core/texts.h"
#include "fuzz/number_text.h"
#include "output/cp1251.h"
#include "output/dxf.h"
#include "output/outputs.h"
#include "output/pattern_svg.h"
#include "output/report.h"
#include "output/script.h"
#include "output/template_pdf.h"

using namespace perekhod;

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "whole_path_fuzzer: %s\n", what.c_str());
  std::abort();
}

// One folder for the whole run, emptied after every input.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "perekhod-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) Fail("no temporary folder");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }
  void Empty() const {
    for (const auto& entry : fs::directory_iterator(path_)) fs::remove_all(entry.path());
  }

 private:
  fs::path path_;
};

const TempFolder& Folder() {
  static const TempFolder folder;
  return folder;
}

struct Inputs {
  FieldTexts fields;
  bool split = false;  // the input has a line past the five fields
  std::string segments, seam, sheet;
  bool shaped = false;  // the input has a line past the split's
  std::string offset, seamAt, bendLines;
};

Inputs SplitInputs(std::string_view input) {
  Inputs in;
  std::string* lines[] = {&in.fields.s, &in.fields.dv, &in.fields.dn, &in.fields.h, &in.fields.objectSnap,
                          &in.segments, &in.seam, &in.sheet, &in.offset, &in.seamAt, &in.bendLines};
  std::size_t taken = 0;
  for (std::string* line : lines) {
    if (taken == 5) in.split = !input.empty();
    if (taken == 8) in.shaped = !input.empty();
    const std::size_t end = std::min(input.find('\n'), input.size());
    *line = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
    ++taken;
  }
  return in;
}

void CheckFailure(const ValidationFailure& failure) {
  const ValidationFailure known[] = {
      {Tr(Text::EnterS), Field::EditS},   {Tr(Text::MinS), Field::EditS},
      {Tr(Text::EnterDv), Field::EditDv}, {Tr(Text::IncreaseDv), Field::EditDv},
      {Tr(Text::EnterDn), Field::EditDn}, {Tr(Text::IncreaseDn), Field::EditDn},
      {Tr(Text::EnterH), Field::EditH},   {Tr(Text::IncreaseH), Field::EditH},
      {Tr(Text::EnterObjectSnap), Field::EditObjectSnap},
      {Tr(Text::ObjectSnapDigits), Field::EditObjectSnap},
  };
  for (const auto& k : known) {
    if (failure == k) return;
  }
  Fail("an unknown check failure: " + failure.message);
}

// The checks may only refuse a text or a value too large for a double; the
// calculation may only meet an arithmetic fault.
void CheckCalculationError(const PlatformError& e, const FieldTexts& t) {
  const std::string message = e.what();
  if (message == Tr(Text::Overflow) || message == Tr(Text::InvalidOperation) || message == Tr(Text::DivisionByZero)) return;
  for (const std::string* text : {&t.s, &t.dv, &t.dn, &t.h}) {
    // The message is a C string: a text holding a NUL byte shows up to that byte.
    if (message == Tr(Text::NotANumber, {*text}).c_str()) return;
  }
  Fail("the calculation failed with: " + message);
}

std::string ReadFile(const fs::path& path) {
  std::string bytes;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail("a written file cannot be opened: " + path.string());
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  return bytes;
}

// The file's lines; fails on a lone CR or LF, a missing final CR LF, an undefined
// byte, or an INF or NAN anywhere.
std::vector<std::string> Lines(const std::string& bytes, const char* file) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const bool cr = bytes[i] == '\r';
    const bool lf = bytes[i] == '\n';
    if ((cr && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) || (lf && (i == 0 || bytes[i - 1] != '\r'))) {
      Fail(std::string("a lone CR or LF in the ") + file);
    }
    if (Cp1251ToUnicode(static_cast<unsigned char>(bytes[i])) < 0) Fail(std::string("byte 0x98 in the ") + file);
  }
  if (bytes.find("INF") != std::string::npos || bytes.find("NAN") != std::string::npos) {
    Fail(std::string("INF or NAN in the ") + file);
  }
  if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0) Fail(std::string("an unended ") + file);
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

bool IsPoint(const std::string& line) {
  const std::size_t comma = line.find(',');
  if (comma == std::string::npos) return false;
  const std::string_view text = line;
  for (const std::string_view half : {text.substr(0, comma), text.substr(comma + 1)}) {
    const auto n = SplitNumberText(half);
    if (!n || !FixedTextFault(*n, 10, 4).empty()) return false;
  }
  return true;
}

// The script's pattern: each run of lines is a fixed text, points, or the
// object-snap text.
enum class Kind { kText, kPoints, kObjectSnap };
struct Run {
  Kind kind;
  const char* text;
  int count;
};
constexpr Run kScriptPattern[] = {
    {Kind::kText, "_osmode", 1}, {Kind::kText, "0", 1},     {Kind::kText, "_spline", 1},
    {Kind::kPoints, "", 17},     {Kind::kText, "", 3},      {Kind::kText, "_spline", 1},
    {Kind::kPoints, "", 17},     {Kind::kText, "", 3},      {Kind::kText, "_line", 1},
    {Kind::kPoints, "", 2},      {Kind::kText, "", 1},      {Kind::kText, "_line", 1},
    {Kind::kPoints, "", 2},      {Kind::kText, "", 1},      {Kind::kText, "_zoom", 1},
    {Kind::kText, "_w", 1},      {Kind::kPoints, "", 2},    {Kind::kText, "_osmode", 1},
    {Kind::kObjectSnap, "", 1},
};

void CheckScript(const std::vector<std::string>& lines, const std::string& objectSnap) {
  std::size_t i = 0;
  for (const Run& run : kScriptPattern) {
    for (int k = 0; k < run.count; ++k, ++i) {
      if (i >= lines.size()) Fail("a script shorter than 58 lines");
      const std::string& line = lines[i];
      const bool ok = run.kind == Kind::kPoints ? IsPoint(line)
                      : run.kind == Kind::kText ? line == run.text
                                                : line == objectSnap;
      if (!ok) Fail("script line " + std::to_string(i + 1) + " out of pattern: " + line);
    }
  }
  if (i != lines.size()) Fail("a script longer than 58 lines");
}

// The whole concentric pattern's DXF: the file holds 2 ARC and 2 LINE entities
// and ends with EOF.
void WriteAndCheckDxf(const Layout& whole) {
  const fs::path dxf = Folder().path() / "pattern.dxf";
  try {
    WriteDxfFile(dxf.string(), whole);
  } catch (const PlatformError&) {
    return;  // a coordinate beyond the double range
  }
  const std::vector<std::string> lines = Lines(ReadFile(dxf), "DXF");
  if (std::count(lines.begin(), lines.end(), "ARC") != 2 || std::count(lines.begin(), lines.end(), "LINE") != 2 ||
      lines.back() != "EOF") {
    Fail("a DXF that is not one closed contour of 2 ARC and 2 LINE");
  }
}

void WriteAndCheckFiles(const RaschetData& data, const FieldTexts& texts) {
  // The whole pattern's self-check never fails for a calculated record.
  std::optional<Layout> whole;
  try {
    whole = OnePartLayout(BuildConcentricPattern(data).part);
  } catch (const PlatformError& e) {
    const std::string message = e.what();
    if (message.rfind(Tr(Text::SelfCheckFailed, {""}), 0) == 0) Fail(message);
    return;  // a coordinate beyond the double range
  }
  const fs::path script = Folder().path() / ScriptFileName(texts);
  const fs::path report = Folder().path() / ReportFileName(texts);
  try {
    WriteScriptFile(script.string(), *whole, texts.objectSnap);
    WriteReportFile(report.string(), data);
  } catch (const PlatformError&) {
    // A coordinate beyond the double range, or a file error: both go to the
    // error box, and the files stay as far as they were written.
    return;
  }
  CheckScript(Lines(ReadFile(script), "script"), texts.objectSnap);
  if (Lines(ReadFile(report), "report").size() != 28) Fail("a report that is not 28 lines");
  WriteAndCheckDxf(*whole);
}

// A refused gore text names its own input and says why.
template <typename T>
bool Refused(const std::variant<T, GoreInputFailure>& parsed, GoreInput input) {
  const auto* failure = std::get_if<GoreInputFailure>(&parsed);
  if (failure != nullptr && (failure->input != input || failure->message.empty())) {
    Fail("a gore text refused without its message or under another input: " + failure->message);
  }
  return failure != nullptr;
}

// Pages the A4 template of an extent would have at most: enough to draw a
// small tiling whole, few enough to keep the runs quick.
constexpr long double kMostTiles = 12;
// The largest page side in mm that a PDF page holds at one unit to the point.
constexpr long double kLargestPdfPage = 5080;

// Draws the split; a drawing may only refuse a coordinate or a page beyond
// what its medium takes, never fail the pattern's self-check.
void DrawSplit(const RaschetData& data, const GoreSplit& split) {
  try {
    const ConcentricPattern pattern = BuildConcentricPattern(data, split);
    const Layout drawing = OnePartLayout(pattern.part);
    const std::vector<std::string> dxf = DxfLines(drawing);
    const auto lines = std::count(dxf.begin(), dxf.end(), "LINE");
    if (std::count(dxf.begin(), dxf.end(), "ARC") != 2 || lines != (pattern.sector.mark ? 3 : 2)) {
      Fail("a gore's DXF that is not one closed contour and its mark line");
    }
    const std::string svg = PatternSvgBytes(drawing);
    if (svg.rfind("<?xml", 0) != 0 || svg.find("</svg>") == std::string::npos ||
        svg.find("nan") != std::string::npos || svg.find("inf") != std::string::npos) {
      Fail("an SVG that is not a whole document of numbers");
    }
    const long double width = pattern.part.extent().width() + 2 * kPatternClearance;
    const long double height = pattern.part.extent().height() + 2 * kPatternClearance;
    const PageSize a4 = Frame(Paper::A4);
    const bool fewTiles =
        (width / (a4.width - kTileOverlap) + 1) * (height / (a4.height - kTileOverlap) + 1) <= kMostTiles;
    const bool plotterPage = std::max(width, height) + 2 * kPlotterMargin <= kLargestPdfPage;
    for (const Paper paper : {Paper::Plotter, Paper::A4}) {
      if (paper == Paper::A4 ? !fewTiles : !plotterPage) continue;
      const std::string pdf =
          TemplatePdfBytes(LayOutOnPaper(drawing, paper), {"fuzz", TemplateFigures(data, pattern)});
      if (pdf.rfind("%PDF-", 0) != 0 || pdf.find("%%EOF") == std::string::npos) Fail("a PDF that is not whole");
    }
  } catch (const PlatformError& e) {
    const std::string& message = e.message();
    if (message.empty() || message.rfind(Tr(Text::SelfCheckFailed, {""}), 0) == 0) {
      Fail("an admissible split fails: " + message);
    }
  }
}

// The split the texts ask for, checked against the record, drawn when admissible.
void SplitAndDraw(const RaschetData& data, const Inputs& in) {
  const auto seam = ParseSeam(in.seam);
  if (Refused(seam, GoreInput::Seam)) return;
  GoreSplit split{1, std::get<long double>(seam)};
  if (!in.sheet.empty()) {
    const auto sheet = ParseSheet(in.sheet);
    if (Refused(sheet, GoreInput::Sheet)) return;
    const auto chosen = SegmentsForSheet(data, split.seam, std::get<Sheet>(sheet));
    if (const auto* failure = std::get_if<GoreInputFailure>(&chosen)) {
      if (failure->message.empty()) Fail("a sheet refused without a message");
      return;
    }
    split.segments = std::get<int>(chosen);
    if (CheckGoreSplit(data, split)) Fail("a sheet chose a count its allowance does not admit");
    if (!FitsSheet(BuildSector(data, split).extent, std::get<Sheet>(sheet))) {
      Fail("a sheet chose a gore that does not fit it");
    }
    for (int fewer = 1; fewer < split.segments; ++fewer) {
      const GoreSplit smaller{fewer, split.seam};
      if (!CheckGoreSplit(data, smaller) &&
          FitsSheet(BuildSector(data, smaller).extent, std::get<Sheet>(sheet))) {
        Fail("a sheet chose more gores than fit it");
      }
    }
  } else {
    const auto segments = ParseSegments(in.segments);
    if (Refused(segments, GoreInput::Segments)) return;
    split.segments = std::get<int>(segments);
    if (const auto failure = CheckGoreSplit(data, split)) {
      if (failure->message.empty()) Fail("a split refused without a message");
      return;
    }
  }
  DrawSplit(data, split);
}

// A refused shape text names its own input and says why.
template <typename T>
bool Refused(const std::variant<T, ShapeInputFailure>& parsed, ShapeInput input) {
  const auto* failure = std::get_if<ShapeInputFailure>(&parsed);
  if (failure != nullptr && (failure->input != input || failure->message.empty())) {
    Fail("a shape text refused without its message or under another input: " + failure->message);
  }
  return failure != nullptr;
}

// The eccentric gores drawn: a DXF of arcs and lines only, an SVG, a PDF on the
// plotter when its page is one a PDF takes, and the whole development's script.
void DrawEccentric(const RaschetData& data, const EccentricPattern& pattern, int bendLines) {
  const Layout drawing = DrawingLayout(pattern);
  const std::vector<std::string> dxf = DxfLines(drawing);
  const auto count = [&](const char* word) { return std::count(dxf.begin(), dxf.end(), word); };
  const long long gores = pattern.split.segments;
  if (count("SPLINE") != 0 || count("TEXT") != gores || dxf.back() != "EOF") {
    Fail("an eccentric DXF with a SPLINE, or without its gores' numbers");
  }
  const long long marks = pattern.split.seam > 0 ? gores : 0;
  const long long bends = bendLines > 1 ? gores * (bendLines - 1) : 0;
  long long arcLines = 0;
  for (const Part& gore : pattern.gores) arcLines += gore.arcCut()->edges.size();
  if (count("ARC") + count("LINE") != arcLines + marks + bends) Fail("an eccentric DXF of other entities");
  const std::string svg = PatternSvgBytes(drawing);
  if (svg.find("</svg>") == std::string::npos || svg.find("nan") != std::string::npos) Fail("an eccentric SVG");
  const Box extent = DrawnExtent(drawing);
  if (std::max(extent.width(), extent.height()) + 2 * (kPatternClearance + kPlotterMargin) <= kLargestPdfPage) {
    const std::string pdf = TemplatePdfBytes(LayOutOnPaper(drawing, Paper::Plotter),
                                             {"fuzz", EccentricTemplateFigures(data, pattern)});
    if (pdf.rfind("%PDF-", 0) != 0 || pdf.find("%%EOF") == std::string::npos) Fail("an eccentric PDF");
  }
  const std::vector<std::string> script = ScriptLines(ScriptLayout(data, pattern), "0");
  if (std::count(script.begin(), script.end(), "_spline") != 2 || std::count(script.begin(), script.end(), "_line") != 2) {
    Fail("an eccentric script that is not two splines and two lines");
  }
}

// The shape the texts ask for: an admitted offset above 0 builds and draws the
// eccentric transition with the split the gore texts choose.
void ShapeAndDraw(const RaschetData& data, const Inputs& in) {
  const auto offset = ParseOffset(in.offset);
  if (Refused(offset, ShapeInput::Offset)) return;
  const long double e = std::get<long double>(offset);
  if (const auto failure = CheckOffset(data, e)) {
    if (failure->input != ShapeInput::Offset || failure->message.empty()) Fail("an offset refused without a message");
    return;
  }
  if (!(e > 0)) return;
  const auto seamAt = ParseSeamAt(in.seamAt);
  if (Refused(seamAt, ShapeInput::SeamAt)) return;
  const auto bendLines = ParseBendLines(in.bendLines);
  const int bends = std::holds_alternative<int>(bendLines) ? std::get<int>(bendLines) : 0;
  GoreTexts texts{std::nullopt, in.seam, std::nullopt};
  (in.sheet.empty() ? texts.segments : texts.sheet) = in.sheet.empty() ? in.segments : in.sheet;
  const auto request = ReadGoreRequest(texts);
  if (const auto* failure = std::get_if<GoreInputFailure>(&request)) {
    if (failure->message.empty()) Fail("a gore text refused without a message");
    return;
  }
  const EccentricShape shape{e, std::get<SeamAt>(seamAt)};
  const auto split = ChooseEccentricSplit(data, shape, std::get<GoreRequest>(request));
  if (const auto* failure = std::get_if<GoreInputFailure>(&split)) {
    if (failure->message.empty()) Fail("an eccentric split refused without a message");
    return;
  }
  try {
    const EccentricPattern pattern = BuildEccentricPattern(data, shape, std::get<GoreSplit>(split), bends);
    if (const Sheet* sheet = std::get_if<Sheet>(&std::get<GoreRequest>(request).count)) {
      for (const Part& gore : pattern.gores) {
        if (!FitsSheet(gore.extent(), *sheet)) Fail("a sheet chose eccentric gores that do not fit it");
      }
    }
    DrawEccentric(data, pattern, bends);
  } catch (const PlatformError& e) {
    const std::string& message = e.message();
    if (message.empty() || message.rfind(Tr(Text::SelfCheckFailed, {""}), 0) == 0) {
      Fail("an admissible eccentric transition fails: " + message);
    }
  }
}

}  // namespace

// cairo and fontconfig keep their font caches for the life of the process; they
// are given back at exit, before the leak checker looks.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::atexit([] {
    cairo_debug_reset_static_data();
    FcFini();
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Inputs in = SplitInputs(std::string_view(reinterpret_cast<const char*>(data), size));
  const FieldTexts& texts = in.fields;
  RaschetData record;
  try {
    if (const auto failure = Raschet(record, texts)) {
      CheckFailure(*failure);
      return 0;
    }
  } catch (const PlatformError& e) {
    CheckCalculationError(e, texts);
    return 0;
  }
  WriteAndCheckFiles(record, texts);
  Folder().Empty();
  if (in.split) SplitAndDraw(record, in);
  if (in.shaped) ShapeAndDraw(record, in);
  return 0;
}
