/*
 * Answers questions about a finished pattern, and chooses the split before one is built, without
 * the caller knowing which builder was used. Each query visits the variant with one lambda per
 * pattern type and returns a result of its own, leaving the pattern unchanged. ScriptLayout alone
 * may build a second pattern, since the script needs the undivided development.
 */
#include "core/shapes/shape.h"

#include "core/geom/edges.h"
#include "core/layouts/one_part.h"
#include "core/layouts/part_row.h"

namespace perekhod {

std::variant<GoreSplit, GoreInputFailure> ChooseShapeSplit(const RaschetData& data, const EccentricShape& shape,
                                                           const GoreRequest& request) {
  // An offset of exactly 0 takes the concentric rule, which does not look at the shape at all.
  return shape.offset > 0 ? ChooseEccentricSplit(data, shape, request) : ChooseSplit(data, request);
}

namespace {

// One gore with an allowance does not count as whole, because its cut reaches past the
// development's edge.
bool Whole(const GoreSplit& split) { return split.segments == 1 && !(split.seam > 0); }

}  // namespace

GoreSplit SplitOf(const ShapePattern& pattern) {
  return std::visit(Overloaded{[](const ConcentricPattern& p) { return p.sector.gore; },
                               [](const EccentricPattern& p) { return p.split; }},
                    pattern);
}

Box LargestGoreExtent(const ShapePattern& pattern) {
  return std::visit(Overloaded{[](const ConcentricPattern& p) { return p.part.extent(); },
                               [](const EccentricPattern& p) {
                                 // Needs at least one gore.
                                 Box largest = p.gores.front().extent();
                                 for (const Part& gore : p.gores) {
                                   const Box& e = gore.extent();
                                   // Compares areas, not sides: 500 x 300 (150000) replaces 700 x
                                   // 200 (140000). Equal areas keep the earlier gore.
                                   if (e.width() * e.height() > largest.width() * largest.height()) largest = e;
                                 }
                                 return largest;
                               }},
                    pattern);
}

Layout DrawingLayout(const ShapePattern& pattern) {
  return std::visit(Overloaded{[](const ConcentricPattern& p) { return OnePartLayout(p.part); },
                               [](const EccentricPattern& p) { return PartRow(p.gores); }},
                    pattern);
}

Layout ScriptLayout(const RaschetData& data, const ShapePattern& pattern) {
  return std::visit(Overloaded{[&](const ConcentricPattern& p) {
                                 return OnePartLayout(Whole(p.sector.gore) ? p.part
                                                                           : BuildConcentricPattern(data).part);
                               },
                               [&](const EccentricPattern& p) {
                                 return OnePartLayout(Whole(p.split) ? p.gores.front()
                                                                     : BuildEccentricPattern(data, p.shape).gores.front());
                               }},
                    pattern);
}

}  // namespace perekhod
