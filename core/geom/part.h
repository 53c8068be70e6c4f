#pragma once
// A part: what one cutting outline and its lines are, as every drawing takes it.
// A part is made only by MakePart, which checks it, so a drawing never meets an
// unchecked one. The shape builder that makes the part checks its own
// invariants (lengths against the inputs, its frame) before.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/geom/edges.h"

namespace perekhod {

// The part as a drawing by points draws it (the drawing script): each curve of
// the outline as the points its builder takes on the exact curve, in drawing
// order, then the straight edges.
struct PointSketch {
  std::vector<std::vector<Point>> curves;
  std::vector<Line> lines;
};

// Where a copy's number goes: a point well inside the part, in its own frame
// (each copy moves it with its placement), and a height of text that stays
// inside the part there.
struct PartLabel {
  Point at;
  long double height = 0;
};

// What a shape builder hands to MakePart.
struct PartDraft {
  Contour cut;                 // the cutting outline
  // The cut as arcs and lines only, for the drawings that know no cubic (the
  // DXF), when the builder draws it so itself: tangent arcs within its own
  // tolerance of the curve. Without it those drawings take the cut's cubics as
  // arcs piece by piece.
  std::optional<Contour> arcCut;
  std::vector<Path> marks;     // lines marked on the part, not cut (the finished seam edge)
  std::vector<Path> bends;     // bend lines, each from its inner end to its outer one
  PointSketch sketch;
  std::optional<PartLabel> label;  // where the drawings number each copy, when they do
  int quantity = 1;            // how many to cut
  // The extent as the builder computes it, by the expressions its other outputs
  // use; without it, the exact extent of the cut, the marks and the bends.
  std::optional<Box> extent;
};

class Part {
 public:
  const Contour& cut() const { return draft_.cut; }
  const std::optional<Contour>& arcCut() const { return draft_.arcCut; }
  // The cut as the DXF cuts it and the nesting spaces it: the builder's arcs
  // when it has them, else the cut itself, whose cubics the DXF takes as arcs
  // piece by piece.
  const Contour& machineCut() const { return draft_.arcCut ? *draft_.arcCut : draft_.cut; }
  const std::vector<Path>& marks() const { return draft_.marks; }
  const std::vector<Path>& bends() const { return draft_.bends; }
  const PointSketch& sketch() const { return draft_.sketch; }
  const std::optional<PartLabel>& label() const { return draft_.label; }
  int quantity() const { return draft_.quantity; }
  const Box& extent() const { return extent_; }  // of every line of the part
  // Of what a drawing of arcs and lines draws: the arc cut with the marks and
  // bends when there is one, else the part's extent.
  const Box& arcExtent() const { return arcExtent_; }

 private:
  friend Part MakePart(PartDraft draft, long double tolerance);
  friend Part Labelled(Part part, const PartLabel& label);
  Part(PartDraft draft, Box extent, Box arcExtent)
      : draft_(std::move(draft)), extent_(extent), arcExtent_(arcExtent) {}

  PartDraft draft_;
  Box extent_, arcExtent_;
};

// Checks the draft and makes it a part, `tolerance` in mm:
// - closed: the cut has edges, each ends within the tolerance of where the next
//   one starts (the last of where the first starts), so has the arc cut, of
//   arcs and lines only, and each mark and bend line is joined the same way from
//   end to start;
// - lengths: every edge has a finite length above zero;
// - frame: the extent is finite and within the tolerance of the exact extent of
//   the lines, and the sketch's points and lines and the label's middle lie in it;
// - at least one to cut.
// Throws PlatformError "Самопроверка развертки не пройдена: <rule>".
Part MakePart(PartDraft draft, long double tolerance);

// The part with `label` saying where the drawings number each copy (a layout
// builder that numbers parts whose builder gave none). Throws PlatformError as
// MakePart does when the label's middle lies outside the part's extent.
Part Labelled(Part part, const PartLabel& label);

// The exact extent of the cut, the marks and the bends.
Box LinesExtent(const Contour& cut, const std::vector<Path>& marks, const std::vector<Path>& bends);

}  // namespace perekhod
