#include "output/dxf.h"

#include <charconv>
#include <cmath>
#include <variant>

#include "core/errors.h"
#include "core/fp.h"
#include "core/geom/arc_fit.h"
#include "core/texts.h"
#include "output/format.h"
#include "output/line_styles.h"
#include "output/text_file.h"

namespace perekhod {

namespace {

// A handle: hexadecimal digits, upper case.
std::string HandleText(unsigned handle) {
  char text[16];
  const auto end = std::to_chars(text, text + sizeof text, handle, 16).ptr;
  for (char* c = text; c != end; ++c) {
    if (*c >= 'a' && *c <= 'f') *c = static_cast<char>(*c - 'a' + 'A');
  }
  return std::string(text, end);
}

constexpr const char* kCutLayer = "CUT";
constexpr const char* kMarkLayer = "MARK";
constexpr const char* kBendLayer = "BEND";
constexpr const char* kSheetLayer = "SHEET";
constexpr const char* kLabelLayer = "LABEL";

// Group codes right-aligned in three columns, as the format's own writers do.
// Every table record and entity takes the next handle, counted from 1.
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
  // A record or entity: its type, then its handle.
  void Start(const char* type) {
    Group(0, type);
    Group(5, HandleText(++lastHandle_));
  }
  unsigned NextHandle() const { return lastHandle_ + 1; }

 private:
  std::vector<std::string>& lines_;
  unsigned lastHandle_ = 0;
};

// An angle in degrees from 0 up to 360.
long double Degrees(long double radians) {
  long double d = std::fmod(radians * fp::kRadToDeg, 360.0L);
  if (d < 0) d += 360;
  return d;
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

const LineType kLineTypes[] = {{"CONTINUOUS", "Solid line", {}},
                               {"DASHED", "Dashed __ __ __", {kMarkDash.stroke, -kMarkDash.gap}}};
// The bend lines' and the parts' numbers' layers are there only when the
// drawing has them.
const Layer kLayers[] = {{kCutLayer, 7, "CONTINUOUS"}, {kMarkLayer, 1, "DASHED"}};
const Layer kBendLayerEntry{kBendLayer, 3, "DASHED"};
const Layer kLabelLayerEntry{kLabelLayer, 2, "CONTINUOUS"};
const Layer kSheetLayerEntry{kSheetLayer, 8, "CONTINUOUS"};  // grey, first

// What the layout holds beyond cuts and marks.
struct Contents {
  bool sheet = false;  // the frame is a sheet, drawn as its edge
  bool bends = false;
  bool labels = false;
};

Contents ContentsOf(const Layout& layout) {
  Contents c;
  for (const Placement& placement : layout.placements) {
    const Part& part = layout.parts.at(placement.part);
    c.bends = c.bends || !part.bends().empty();
    c.labels = c.labels || part.label().has_value();
  }
  return c;
}

// Handles are numbered on (group 5 of every table record and entity), and
// drawings are in millimetres ($INSUNITS 4, and $MEASUREMENT 1: metric).
void Header(Writer& w, const Box& extent, unsigned handleSeed) {
  w.Group(0, "SECTION");
  w.Group(2, "HEADER");
  w.Group(9, "$ACADVER");
  w.Group(1, "AC1009");
  w.Group(9, "$HANDLING");
  w.Int(70, 1);
  w.Group(9, "$HANDSEED");
  w.Group(5, HandleText(handleSeed));
  w.Group(9, "$INSUNITS");
  w.Int(70, 4);
  w.Group(9, "$MEASUREMENT");
  w.Int(70, 1);
  w.Group(9, "$EXTMIN");
  w.At(10, {extent.minX, extent.minY});
  w.Group(9, "$EXTMAX");
  w.At(10, {extent.maxX, extent.maxY});
  w.Group(0, "ENDSEC");
}

void Tables(Writer& w, const Contents& contents) {
  std::vector<Layer> layers;
  if (contents.sheet) layers.push_back(kSheetLayerEntry);
  layers.insert(layers.end(), std::begin(kLayers), std::end(kLayers));
  if (contents.bends) layers.push_back(kBendLayerEntry);
  if (contents.labels) layers.push_back(kLabelLayerEntry);
  w.Group(0, "SECTION");
  w.Group(2, "TABLES");
  w.Group(0, "TABLE");
  w.Group(2, "LTYPE");
  w.Int(70, 2);
  for (const auto& t : kLineTypes) {
    long double length = 0;
    for (long double piece : t.pattern) length += std::fabs(piece);
    w.Start("LTYPE");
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
  w.Int(70, static_cast<int>(layers.size()));
  for (const auto& l : layers) {
    w.Start("LAYER");
    w.Group(2, l.name);
    w.Int(70, 0);
    w.Int(62, l.colour);
    w.Group(6, l.lineType);
  }
  w.Group(0, "ENDTAB");
  w.Group(0, "ENDSEC");
}

// A line on the layer; a line type given names it on the entity too, for the
// readers that take no line type from the layer.
void LineEntity(Writer& w, const char* layer, const Line& line, const char* lineType = nullptr) {
  w.Start("LINE");
  w.Group(8, layer);
  if (lineType) w.Group(6, lineType);
  w.At(10, line.from);
  w.At(11, line.to);
}

// DXF arcs run counter-clockwise from the start angle to the end angle.
void ArcEntity(Writer& w, const char* layer, const Arc& arc, const char* lineType = nullptr) {
  const long double from = arc.sweep >= 0 ? arc.start : arc.start + arc.sweep;
  const long double to = from + std::fabs(arc.sweep);
  w.Start("ARC");
  w.Group(8, layer);
  if (lineType) w.Group(6, lineType);
  w.At(10, arc.centre);
  w.Real(40, arc.radius);
  w.Real(50, Degrees(from));
  w.Real(51, Degrees(to));
}

// The format's entities have no cubic: a cubic goes as arcs and lines within
// kCutTolerance of it.
void EdgeEntities(Writer& w, const char* layer, const Edge& edge, const char* lineType = nullptr) {
  std::visit(Overloaded{[&](const Line& line) { LineEntity(w, layer, line, lineType); },
                        [&](const Arc& arc) { ArcEntity(w, layer, arc, lineType); },
                        [&](const Cubic& cubic) {
                          for (const Edge& piece : ArcsAlong(cubic, kCutTolerance)) {
                            EdgeEntities(w, layer, piece, lineType);
                          }
                        }},
             edge);
}

// A copy's number, its middle at `at`.
void NumberEntity(Writer& w, int number, Point at, long double height) {
  w.Start("TEXT");
  w.Group(8, kLabelLayer);
  w.At(10, at);
  w.Real(40, height);
  w.Group(1, WholeNumberText(number));
  w.Int(72, 1);  // centred
  w.At(11, at);
  w.Int(73, 2);  // on its middle
}

// The extent of what is drawn: a part's own where its cut is drawn as it is,
// the arcs' where the builder drew them apart, each moved as it is placed.
Box DrawnBox(const Layout& layout) {
  if (layout.placements.empty()) return layout.frame;
  Box box;
  for (std::size_t i = 0; i < layout.placements.size(); ++i) {
    const Placement& placement = layout.placements[i];
    const Part& part = layout.parts.at(placement.part);
    Box placed = PlacedExtent(layout, placement);
    if (part.arcCut()) {
      const Transform& t = placement.transform;
      if (t.quarterTurns() == 0) {
        placed = PointBox(t.Apply({part.arcExtent().minX, part.arcExtent().minY}));
        Include(placed, t.Apply({part.arcExtent().maxX, part.arcExtent().maxY}));
      } else {
        placed = Extent(Placed(part.arcCut()->edges, t));
        for (const std::vector<Path>* paths : {&part.marks(), &part.bends()}) {
          for (const Path& path : *paths) Include(placed, Extent(Placed(path.edges, t)));
        }
      }
    }
    if (i == 0) {
      box = placed;
    } else {
      Include(box, placed);
    }
  }
  return box;
}

}  // namespace

std::string DxfNumber(long double value) {
  const double stored = fp::Store(value) + 0.0;  // no "-0"
  char text[400];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, stored, std::chars_format::fixed);
  if (ec != std::errc()) throw PlatformError(Tr(Text::Overflow));
  return std::string(text, end);
}

namespace {

// The lines of the layout's DXF, with its frame's edge on SHEET when `sheet`.
std::vector<std::string> Lines(const Layout& layout, bool sheet) {
  // The header names the next free handle, known once the tables and the
  // entities (a cubic gives several) have theirs.
  std::vector<std::string> body;
  body.reserve(200);  // a gore with its mark line
  Writer w(body);
  Contents contents = ContentsOf(layout);
  contents.sheet = sheet;
  Tables(w, contents);
  w.Group(0, "SECTION");
  w.Group(2, "ENTITIES");
  if (sheet) {
    const Box& f = layout.frame;
    const Point corners[] = {{f.minX, f.minY}, {f.maxX, f.minY}, {f.maxX, f.maxY}, {f.minX, f.maxY}};
    for (int i = 0; i < 4; ++i) LineEntity(w, kSheetLayer, {corners[i], corners[(i + 1) % 4]});
  }
  for (const Placement& placement : layout.placements) {
    const Part& part = layout.parts.at(placement.part);
    for (const Edge& edge : Placed(part.machineCut().edges, placement.transform)) EdgeEntities(w, kCutLayer, edge);
    for (const Path& mark : part.marks()) {
      for (const Edge& edge : Placed(mark.edges, placement.transform)) {
        EdgeEntities(w, kMarkLayer, edge, kLineTypes[1].name);
      }
    }
    for (const Path& bend : part.bends()) {
      for (const Edge& edge : Placed(bend.edges, placement.transform)) {
        EdgeEntities(w, kBendLayer, edge, kLineTypes[1].name);
      }
    }
    if (const std::optional<PartLabel>& label = part.label()) {
      NumberEntity(w, placement.number, placement.transform.Apply(label->at), label->height);
    }
  }
  w.Group(0, "ENDSEC");
  w.Group(0, "EOF");
  std::vector<std::string> lines;
  lines.reserve(body.size() + 24);
  Writer header(lines);
  Header(header, sheet ? layout.frame : DrawnBox(layout), w.NextHandle());
  lines.insert(lines.end(), std::make_move_iterator(body.begin()), std::make_move_iterator(body.end()));
  return lines;
}

}  // namespace

std::vector<std::string> DxfLines(const Layout& layout) { return Lines(layout, false); }

std::vector<std::string> SheetDxfLines(const Layout& sheet) { return Lines(sheet, true); }

void WriteSheetDxfFile(const std::string& fileName, const Layout& sheet) {
  WriteTextFile(fileName, SheetDxfLines(sheet));
}

void WriteDxfFile(const std::string& fileName, const Layout& layout) {
  WriteTextFile(fileName, DxfLines(layout));  // ASCII lines: the encoding leaves them as they are
}

}  // namespace perekhod
