#include "output/script.h"

#include "core/flat_pattern.h"
#include "core/fp.h"
#include "core/geometry.h"
#include "output/format.h"
#include "output/text_file.h"

namespace perekhod {

namespace {

constexpr int kPoints = 17;

// One point line: both coordinates rounded to double, four decimals each.
std::string Text(Point p) { return FormatFixed(fp::Store(p.x), 10, 4) + "," + FormatFixed(fp::Store(p.y), 10, 4); }

// The points of one arc and the corner points of the two edges and the zoom
// window, in the order the script draws them.
struct Outline {
  std::string inner[kPoints];
  std::string outer[kPoints];
  std::string firstInner, firstOuter, secondInner, secondOuter;
  std::string zoomLowerLeft, zoomUpperRight;
};

std::vector<std::string> Lines(const Outline& o, std::string_view objectSnap) {
  std::vector<std::string> lines;
  lines.reserve(58);
  lines.insert(lines.end(), {"_osmode", "0", "_spline"});
  lines.insert(lines.end(), std::begin(o.inner), std::end(o.inner));
  lines.insert(lines.end(), {"", "", "", "_spline"});
  lines.insert(lines.end(), std::begin(o.outer), std::end(o.outer));
  lines.insert(lines.end(), {"", "", "", "_line", o.firstInner, o.firstOuter, "", "_line",
                             o.secondInner, o.secondOuter, "", "_zoom", "_w", o.zoomLowerLeft,
                             o.zoomUpperRight, "_osmode", std::string(objectSnap)});
  return lines;
}

// The whole pattern's points in the order the script draws them: 17 points on
// each arc from the right end to the left one, the two edges, and the zoom window
// with a margin of 10 mm around the blank.
std::vector<std::string> PatternLines(const RaschetData& data, std::string_view objectSnap) {
  const FlatPattern p = BuildFlatPattern(data);
  Outline o;
  for (int i = 0; i < kPoints; ++i) {
    const RadialPoints points = BoundaryPoints(p, SampleParameter(p, static_cast<long double>(i) / 8));
    o.inner[i] = Text(points.inner);
    o.outer[i] = Text(points.outer);
  }
  const RadialPoints right = BoundaryPoints(p, RightEndParameter(p));
  const RadialPoints left = BoundaryPoints(p, LeftEndParameter(p));
  o.firstInner = Text(right.inner);
  o.firstOuter = Text(right.outer);
  o.secondInner = Text(left.inner);
  o.secondOuter = Text(left.outer);
  // The lowest points lie on y = 0 by the frame's definition.
  o.zoomLowerLeft = Text({p.extent.minX - 10, -10});
  o.zoomUpperRight = Text({p.extent.maxX + 10, p.extent.maxY + 10});
  return Lines(o, objectSnap);
}

}  // namespace

std::vector<std::string> Razv1SCR(const RaschetData& data, std::string_view objectSnap) {
  return PatternLines(data, objectSnap);
}

std::vector<std::string> Razv2SCR(const RaschetData& data, std::string_view objectSnap) {
  return PatternLines(data, objectSnap);
}

std::vector<std::string> ScriptLines(const RaschetData& data, std::string_view objectSnap) {
  return IsType1(data) ? Razv1SCR(data, objectSnap) : Razv2SCR(data, objectSnap);
}

void WriteScriptFile(const std::string& fileName, const RaschetData& data,
                     std::string_view objectSnap) {
  WriteTextFile(fileName, ScriptLines(data, objectSnap));
}

}  // namespace perekhod
