/*
 * Writes a layout as typed AutoCAD input, where each string answers one prompt, so the order of
 * the lines and the empty ones among them are part of the commands. For each placement the part's
 * sketch is fetched by index and its points pass through the placement's transform, which puts
 * them in layout coordinates. Object snaps are switched off first, since they could pull typed
 * points onto nearby geometry, and set again last.
 */
#include "output/script.h"

#include "core/fp.h"
#include "output/format.h"
#include "output/text_file.h"

namespace perekhod {

namespace {

// One point line: both coordinates rounded to double, four decimals each.
std::string Text(Point p) { return FormatFixed(fp::Store(p.x), 10, 4) + "," + FormatFixed(fp::Store(p.y), 10, 4); }

}  // namespace

std::vector<std::string> ScriptLines(const Layout& layout, std::string_view objectSnap) {
  std::vector<std::string> lines{"_osmode", "0"};
  for (const Placement& placement : layout.placements) {
    const PointSketch& sketch = layout.parts.at(placement.part).sketch();
    const Transform& t = placement.transform;
    for (const std::vector<Point>& curve : sketch.curves) {
      lines.emplace_back("_spline");
      for (Point p : curve) lines.push_back(Text(t.Apply(p)));
      // The first empty line ends the list of points, the other two answer the tangent prompts.
      lines.insert(lines.end(), {"", "", ""});  // the end tangents left to AutoCAD
    }
    for (const Line& line : sketch.lines) {
      // The closing empty line ends the command, which would otherwise ask for a next point.
      lines.insert(lines.end(), {"_line", Text(t.Apply(line.from)), Text(t.Apply(line.to)), ""});
    }
  }
  const Box& frame = layout.frame;
  lines.insert(lines.end(), {"_zoom", "_w", Text({frame.minX, frame.minY}), Text({frame.maxX, frame.maxY}),
                             "_osmode", std::string(objectSnap)});
  return lines;
}

void WriteScriptFile(const std::string& fileName, const Layout& layout, std::string_view objectSnap) {
  WriteTextFile(fileName, ScriptLines(layout, objectSnap));
}

}  // namespace perekhod
