#include "output/dxf.h"

#include <charconv>
#include <cmath>
#include <variant>

#include "core/errors.h"
#include "core/fp.h"
#include "core/texts.h"
#include "output/format.h"
#include "output/text_file.h"

namespace perekhod {

namespace {

constexpr const char* kCutLayer = "CUT";
constexpr const char* kMarkLayer = "MARK";

// Group codes right-aligned in three columns, as the format's own writers do.
class Writer {
 public:
  explicit Writer(std::vector<std::string>& lines) : lines_(lines) {}

  void Group(int code, std::string value) {
    std::string text = WholeNumberText(code);
    if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
    lines_.push_back(std::move(text));
    lines_.push_back(std::move(value));
  }
  void Real(int code, long double value) { Group(code, DxfNumber(value)); }
  void Int(int code, int value) { Group(code, WholeNumberText(value)); }
  // The point's x, y and z (0) under the codes c, c + 10, c + 20.
  void At(int code, Point p) {
    Real(code, p.x);
    Real(code + 10, p.y);
    Real(code + 20, 0);
  }

 private:
  std::vector<std::string>& lines_;
};

// An angle in degrees from 0 up to 360.
long double Degrees(long double radians) {
  long double d = std::fmod(radians * fp::kRadToDeg, 360.0L);
  if (d < 0) d += 360;
  return d;
}

void Header(Writer& w, const Box& extent) {
  w.Group(0, "SECTION");
  w.Group(2, "HEADER");
  w.Group(9, "$ACADVER");
  w.Group(1, "AC1009");
  w.Group(9, "$INSUNITS");
  w.Int(70, 4);
  w.Group(9, "$EXTMIN");
  w.At(10, {extent.minX, extent.minY});
  w.Group(9, "$EXTMAX");
  w.At(10, {extent.maxX, extent.maxY});
  w.Group(0, "ENDSEC");
}

struct LineType {
  const char* name;
  const char* description;
  std::vector<long double> pattern;  // dash > 0, gap < 0, in mm
};

struct Layer {
  const char* name;
  int colour;
  const char* lineType;
};

void Tables(Writer& w) {
  const LineType lineTypes[] = {{"CONTINUOUS", "Solid line", {}},
                                {"DASHED", "Dashed __ __ __", {10, -5}}};
  const Layer layers[] = {{kCutLayer, 7, "CONTINUOUS"}, {kMarkLayer, 1, "DASHED"}};
  w.Group(0, "SECTION");
  w.Group(2, "TABLES");
  w.Group(0, "TABLE");
  w.Group(2, "LTYPE");
  w.Int(70, 2);
  for (const auto& t : lineTypes) {
    long double length = 0;
    for (long double piece : t.pattern) length += std::fabs(piece);
    w.Group(0, "LTYPE");
    w.Group(2, t.name);
    w.Int(70, 0);
    w.Group(3, t.description);
    w.Int(72, 65);
    w.Int(73, static_cast<int>(t.pattern.size()));
    w.Real(40, length);
    for (long double piece : t.pattern) w.Real(49, piece);
  }
  w.Group(0, "ENDTAB");
  w.Group(0, "TABLE");
  w.Group(2, "LAYER");
  w.Int(70, 2);
  for (const auto& l : layers) {
    w.Group(0, "LAYER");
    w.Group(2, l.name);
    w.Int(70, 0);
    w.Int(62, l.colour);
    w.Group(6, l.lineType);
  }
  w.Group(0, "ENDTAB");
  w.Group(0, "ENDSEC");
}

void LineEntity(Writer& w, const char* layer, const Line& line) {
  w.Group(0, "LINE");
  w.Group(8, layer);
  w.At(10, line.from);
  w.At(11, line.to);
}

// DXF arcs run counter-clockwise from the start angle to the end angle.
void ArcEntity(Writer& w, const char* layer, const Arc& arc) {
  const long double from = arc.sweep >= 0 ? arc.start : arc.start + arc.sweep;
  const long double to = from + std::fabs(arc.sweep);
  w.Group(0, "ARC");
  w.Group(8, layer);
  w.At(10, arc.centre);
  w.Real(40, arc.radius);
  w.Real(50, Degrees(from));
  w.Real(51, Degrees(to));
}

}  // namespace

std::string DxfNumber(long double value) {
  const double stored = fp::Store(value) + 0.0;  // no "-0"
  char text[400];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, stored, std::chars_format::fixed);
  if (ec != std::errc()) throw PlatformError(Tr(Text::Overflow));
  return std::string(text, end);
}

std::vector<std::string> DxfLines(const FlatPattern& pattern) {
  std::vector<std::string> lines;
  lines.reserve(160);
  Writer w(lines);
  Header(w, pattern.extent);
  Tables(w);
  w.Group(0, "SECTION");
  w.Group(2, "ENTITIES");
  for (const Edge& edge : pattern.cut.edges) {
    if (const Line* line = std::get_if<Line>(&edge)) {
      LineEntity(w, kCutLayer, *line);
    } else {
      ArcEntity(w, kCutLayer, std::get<Arc>(edge));
    }
  }
  if (pattern.mark) LineEntity(w, kMarkLayer, *pattern.mark);
  w.Group(0, "ENDSEC");
  w.Group(0, "EOF");
  return lines;
}

void WriteDxfFile(const std::string& fileName, const FlatPattern& pattern, const RaschetData& data) {
  VerifyFlatPattern(pattern, data);
  WriteTextFile(fileName, DxfLines(pattern));  // ASCII lines: the encoding leaves them as they are
}

}  // namespace perekhod
