// Writes the DXF read-back cases into a folder: one file per case and cases.json
// with what each file must show (the record's values, the split and the
// pattern's extent), for the outside readers in check_dxf.py and
// check_dxf_readers.py; curved.dxf, an outline with a cubic edge; and the
// eccentric transition's files with eccentric.json: each gore's exact curves,
// densely sampled where the file places them, its edges and how many bend
// lines it has, and the drawing script of its whole development with that
// development's exact curves; and the distinct sheets of a few nestings with
// sheets.json (the sheet, the gap, the margin, the parts on each sheet and the
// gore's radii).

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "core/raschet.h"
#include "core/errors.h"
#include "core/fp.h"
#include "core/geometry.h"
#include "core/layouts/nesting.h"
#include "core/layouts/one_part.h"
#include "core/layouts/part_row.h"
#include "core/shapes/concentric_cone.h"
#include "core/shapes/eccentric_cone.h"
#include "core/shapes/shape.h"
#include "output/dxf.h"
#include "output/script.h"
#include "output/text_file.h"

using namespace perekhod;

namespace {

struct Case {
  const char* record;
  FieldTexts texts;
  int segments;
  long double seam;
  int bendLines = 0;
};

std::string Json(double value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::vector<Case> Cases() {
  const struct {
    const char* name;
    FieldTexts texts;
  } records[] = {
      {"type 1", FieldTexts{}},
      {"type 2", FieldTexts{"100", "1000", "50", "1", "0"}},
      {"type 1 near a half circle", FieldTexts{"200", "400", "173", "0.5", "0"}},
      {"type 2 near a half circle", FieldTexts{"200", "400", "172", "0.5", "0"}},
      {"type 2 near a full circle", FieldTexts{"100", "2000", "3.5", "1.5", "0"}},
  };
  std::vector<Case> cases;
  for (const auto& r : records) cases.push_back({r.name, r.texts, 1, 0});
  cases.push_back({"type 1", records[0].texts, 1, 5});
  cases.push_back({"type 2", records[1].texts, 1, 1.5L});  // room for 1.9 mm only
  for (int n = 2; n <= 8; ++n) {
    for (long double seam : {0.0L, 5.0L, 25.0L}) {
      cases.push_back({"type 1", records[0].texts, n, seam});
      cases.push_back({"type 2", records[1].texts, n, seam});
    }
  }
  cases.push_back({"type 2 near a full circle", records[4].texts, 6, 25});
  cases.push_back({"type 1", records[0].texts, 1, 0, 6});
  cases.push_back({"type 2", records[1].texts, 3, 5, 4});
  return cases;
}

struct NestCase {
  FieldTexts texts;
  GoreSplit gore;
  int quantity;
  NestSettings settings;
};

const NestCase kNestCases[] = {
    {{"400", "800", "400", "0.5", "0"}, {4, 10}, 11, {{1250, 2500}, 10, 10}},
    {{"100", "1000", "50", "1", "0"}, {1, 0}, 5, {{1250, 2500}, 10, 10}},
    {{"300", "500", "300", "0.5", "0"}, {3, 0}, 10, {{2500, 1250}, 5, 0}},
};

// Each case's distinct sheets as nest<case>_sheet<k>.dxf, and what they hold.
std::string WriteSheets(const std::string& folder) {
  std::string json = "[\n";
  int index = 0;
  for (const NestCase& c : kNestCases) {
    RaschetData d;
    if (Raschet(d, c.texts)) throw PlatformError("a nesting case's record is refused");
    const ConcentricPattern pattern = BuildConcentricPattern(d, c.gore);
    const Nest nest = std::get<Nest>(NestEqualParts(pattern.part, c.quantity * c.gore.segments, c.settings));
    ++index;
    for (std::size_t k = 0; k < nest.layouts.size(); ++k) {
      const SheetLayout& sheet = nest.layouts[k];
      const std::string file = "nest" + std::to_string(index) + "_sheet" + std::to_string(k + 1) + ".dxf";
      WriteSheetDxfFile(folder + "/" + file, sheet.layout);
      json += std::string(json.size() > 2 ? ",\n" : "") + "{\"file\": \"" + file + "\", \"width\": " +
              Json(static_cast<double>(c.settings.sheet.width)) + ", \"length\": " +
              Json(static_cast<double>(c.settings.sheet.length)) + ", \"gap\": " +
              Json(static_cast<double>(c.settings.gap)) + ", \"margin\": " +
              Json(static_cast<double>(c.settings.margin)) + ", \"parts\": " +
              std::to_string(sheet.layout.placements.size()) + ", \"seam\": " +
              Json(static_cast<double>(c.gore.seam)) + ", \"Rk\": " + Json(d.Rk) + ", \"Rkm\": " + Json(d.Rkm) +
              "}";
    }
  }
  return json + "\n]\n";
}

struct EccentricCase {
  const char* record;
  FieldTexts texts;
  long double offset;
  SeamAt seam;
  int segments;
  long double allowance;
  int bendLines;
};

const EccentricCase kEccentricCases[] = {
    {"worked case", FieldTexts{"200.5", "400.5", "300", "0.5", "0"}, 100, SeamAt::Shortest, 1, 0, 0},
    {"worked case", FieldTexts{"200.5", "400.5", "300", "0.5", "0"}, 100, SeamAt::Longest, 3, 10, 6},
    {"small offset", FieldTexts{"300", "1000", "400", "2", "0"}, 10, SeamAt::Shortest, 4, 25, 3},
    {"flat, one side straight", FieldTexts{"1000", "2000", "40", "2", "0"}, 499, SeamAt::Shortest, 2, 0, 2},
};

constexpr int kCurveSamples = 4000;

std::string JsonPoint(Point p) {
  return "[" + Json(static_cast<double>(p.x)) + ", " + Json(static_cast<double>(p.y)) + "]";
}

// The eccentric cases: the gores in a row, as the DXF draws them, and per gore
// its exact curves (from the right edge to where the cut's curve ends), its
// edges and its allowance line, moved as the row moves the gore.
std::string EccentricFiles(const std::string& folder) {
  std::string json = "[\n";
  int index = 0;
  for (const EccentricCase& c : kEccentricCases) {
    RaschetData d;
    if (Raschet(d, c.texts)) throw PlatformError("a case's texts are refused");
    EccentricPattern pattern =
        BuildEccentricPattern(d, {c.offset, c.seam}, {c.segments, c.allowance}, c.bendLines);
    const std::string script = "eccentric" + std::to_string(index + 1) + ".scr";
    WriteScriptFile(folder + "/" + script, ScriptLayout(d, pattern), "0");
    const Layout row = PartRow(std::move(pattern.gores));
    const std::string file = "eccentric" + std::to_string(++index) + ".dxf";
    WriteDxfFile(folder + "/" + file, row);
    const EccentricDevelopment dev(*ObliqueCone::Make(d.DnNeutral, d.DvNeutral, d.H, c.offset), c.seam);
    const PlacedGore whole = PlaceGore(dev, 1, 0, 0);
    std::string exact[2];
    for (int i = 0; i <= kCurveSamples; ++i) {
      const DevelopedSample s = dev.At(whole.frame, 2 * fp::kPi * i / kCurveSamples);
      exact[0] += (i > 0 ? ", " : "") + JsonPoint(s.large);
      exact[1] += (i > 0 ? ", " : "") + JsonPoint(s.small);
    }
    // The extent of what the file draws: the gores' arcs.
    Box drawn = Extent(Placed(row.parts[0].arcCut()->edges, row.placements[0].transform));
    for (const Placement& p : row.placements) {
      Include(drawn, Extent(Placed(row.parts[p.part].arcCut()->edges, p.transform)));
    }
    json += std::string(index > 1 ? ",\n" : "") + "{\"file\": \"" + file + "\", \"record\": \"" + c.record +
            "\", \"script\": \"" + script + "\", \"whole\": {\"large\": [" + exact[0] + "], \"small\": [" +
            exact[1] + "]}, \"extent\": [" + Json(static_cast<double>(drawn.minX)) + ", " +
            Json(static_cast<double>(drawn.minY)) + ", " + Json(static_cast<double>(drawn.maxX)) + ", " +
            Json(static_cast<double>(drawn.maxY)) + "], \"segments\": " + std::to_string(c.segments) + ", \"seam\": " +
            Json(static_cast<double>(c.allowance)) + ", \"bends\": " + std::to_string(std::max(0, c.bendLines - 1)) +
            ", \"gores\": [";
    for (int j = 0; j < c.segments; ++j) {
      const PlacedGore gore = PlaceGore(dev, c.segments, j, c.allowance);
      const Transform& move = row.placements[static_cast<std::size_t>(j)].transform;
      json += std::string(j > 0 ? ", " : "") + "{";
      for (EndCurve curve : {EndCurve::Large, EndCurve::Small}) {
        const bool large = curve == EndCurve::Large;
        const long double end = large ? gore.largeEnd : gore.smallEnd;
        json += std::string(large ? "\"large\": [" : ", \"small\": [");
        for (int i = 0; i <= kCurveSamples; ++i) {
          const DevelopedSample s = dev.At(gore.frame, gore.from + (end - gore.from) * i / kCurveSamples);
          json += (i > 0 ? ", " : "") + JsonPoint(move.Apply(large ? s.large : s.small));
        }
        json += "]";
      }
      json += "}";
    }
    json += "]}";
  }
  return json + "\n]\n";
}

void WriteJson(const std::string& path, const std::string& json) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out || std::fwrite(json.data(), 1, json.size(), out) != json.size() || std::fclose(out) != 0) {
    throw PlatformError("cannot write " + path);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dxf_cases FOLDER\n");
    return 64;
  }
  const std::string folder = argv[1];
  std::string json = "[\n";
  int index = 0;
  try {
    for (const Case& c : Cases()) {
      RaschetData d;
      if (Raschet(d, c.texts)) return 1;
      const std::string file = "case" + std::to_string(++index) + ".dxf";
      const ConcentricPattern pattern = BuildConcentricPattern(d, {c.segments, c.seam}, c.bendLines);
      WriteDxfFile(folder + "/" + file, OnePartLayout(pattern.part));
      const Box& e = pattern.part.extent();
      json += std::string(index > 1 ? ",\n" : "") + "{\"file\": \"" + file + "\", \"record\": \"" + c.record +
              "\", \"type1\": " + (IsType1(d) ? "true" : "false") + ", \"segments\": " +
              std::to_string(c.segments) + ", \"seam\": " + Json(static_cast<double>(c.seam)) +
              ", \"bendLines\": " + std::to_string(c.bendLines) +
              ", \"Rk\": " + Json(d.Rk) + ", \"Rkm\": " + Json(d.Rkm) + ", \"A\": " + Json(d.A) +
              ", \"DnNeutral\": " + Json(d.DnNeutral) + ", \"DvNeutral\": " + Json(d.DvNeutral) +
              ", \"B1\": " + Json(d.B1) + ", \"B2\": " + Json(d.B2) + ", \"extent\": [" +
              Json(static_cast<double>(e.minX)) + ", " + Json(static_cast<double>(e.minY)) + ", " +
              Json(static_cast<double>(e.maxX)) + ", " + Json(static_cast<double>(e.maxY)) + "]}";
    }
    // An outline with a cubic edge, which the file gives as several arcs and
    // lines: beside the cases, for the checks that hold for every file.
    PartDraft curved;
    curved.cut.edges = {Line{{0, 0}, {100, 0}}, Cubic{{100, 0}, {100, 60}, {60, 100}, {0, 100}},
                        Line{{0, 100}, {0, 0}}};
    WriteTextFile(folder + "/curved.dxf", DxfLines(OnePartLayout(MakePart(curved, 1e-9L))));
    WriteJson(folder + "/cases.json", json + "\n]\n");
    WriteJson(folder + "/eccentric.json", EccentricFiles(folder));
    WriteJson(folder + "/sheets.json", WriteSheets(folder));
  } catch (const PlatformError& e) {
    std::fprintf(stderr, "dxf_cases: %s\n", e.what());
    return 2;
  }
  return 0;
}
