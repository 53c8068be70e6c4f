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

// What a shape builder hands to MakePart.
struct PartDraft {
  Contour cut;                 // the cutting outline
  std::vector<Path> marks;     // lines marked on the part, not cut (the finished seam edge)
  std::vector<Path> bends;     // bend lines
  PointSketch sketch;
  std::string label;
  int quantity = 1;            // how many to cut
  // The extent as the builder computes it, by the expressions its other outputs
  // use; without it, the exact extent of the cut, the marks and the bends.
  std::optional<Box> extent;
};

class Part {
 public:
  const Contour& cut() const { return draft_.cut; }
  const std::vector<Path>& marks() const { return draft_.marks; }
  const std::vector<Path>& bends() const { return draft_.bends; }
  const PointSketch& sketch() const { return draft_.sketch; }
  const std::string& label() const { return draft_.label; }
  int quantity() const { return draft_.quantity; }
  const Box& extent() const { return extent_; }  // of every line of the part

 private:
  friend Part MakePart(PartDraft draft, long double tolerance);
  Part(PartDraft draft, Box extent) : draft_(std::move(draft)), extent_(extent) {}

  PartDraft draft_;
  Box extent_;
};

// Checks the draft and makes it a part, `tolerance` in mm:
// - closed: the cut has edges, each ends within the tolerance of where the next
//   one starts (the last of where the first starts), and each mark and bend line
//   is joined the same way from end to start;
// - lengths: every edge has a finite length above zero;
// - frame: the extent is finite and within the tolerance of the exact extent of
//   the lines, and the sketch's points and lines lie in it;
// - at least one to cut.
// Throws PlatformError "Самопроверка развертки не пройдена: <rule>".
Part MakePart(PartDraft draft, long double tolerance);

// The exact extent of the cut, the marks and the bends.
Box LinesExtent(const Contour& cut, const std::vector<Path>& marks, const std::vector<Path>& bends);

}  // namespace perekhod
