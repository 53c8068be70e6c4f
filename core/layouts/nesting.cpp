#include "core/layouts/nesting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>
#include <type_traits>

#include "core/fp.h"
#include "core/geom/distance.h"

namespace perekhod {

namespace {

// The gap and the margin are kept with this much to spare (mm), so that the
// placements stay clear when a reader recomputes them in its own rounding.
constexpr long double kSpare = 1e-7L;
// A bisection stops when its bracket is this narrow (mm); the search over the
// shifts of the rows narrows to kCoarse first, and the chosen rows to kResolution.
constexpr long double kResolution = 1e-6L;
constexpr long double kCoarse = 1e-2L;
// The bottom-left fill compares the places of a part let down to within
// kRough (mm), and lets the one it takes down to kResolution.
constexpr long double kRough = 0.01L;
// How far a computed position may sit past a flush one (mm): well within kSpare.
constexpr long double kFlush = 1e-9L;
// Shifts tried between one row and the next, evenly spaced over the pitch.
constexpr int kShiftSamples = 8;

// Where a part lies: turned by quarterTurns × 90° about its origin, then moved.
struct Spot {
  int quarterTurns = 0;
  Point offset;
};

// A part placed in a motif or on a sheet, with its outline so placed.
struct Member {
  int quarterTurns = 0;
  Point offset;
  Outline outline;
};

// The parts that repeat together along a row.
struct Motif {
  std::vector<Member> members;
  Box box;
};

Member Place(const Outline& part, int quarterTurns, Point offset) {
  return {quarterTurns, offset, Moved(Turned(part, quarterTurns), offset)};
}

Motif MakeMotif(std::vector<Member> members) {
  Motif motif{std::move(members), {}};
  motif.box = motif.members.front().outline.box;
  for (const Member& m : motif.members) Include(motif.box, m.outline.box);
  return motif;
}

Motif Turned(const Motif& motif, const Outline& part, int quarterTurns) {
  std::vector<Member> members;
  for (const Member& m : motif.members) {
    members.push_back(Place(part, m.quarterTurns + quarterTurns, Turned(m.offset, quarterTurns)));
  }
  return MakeMotif(std::move(members));
}

// Whether every part of `a` clears every part of `b` moved by `offset`.
bool Clears(const Motif& a, const Motif& b, Point offset, long double gap) {
  if (Distance(a.box, Moved(b.box, offset)) >= gap) return true;
  for (const Member& ma : a.members) {
    for (const Member& mb : b.members) {
      if (!Clear(ma.outline, mb.outline, gap, offset)) return false;
    }
  }
  return true;
}

// Narrows [fails, clears] by halving until it is `resolution` wide, or until
// the end that fails reaches `giveUp`; the end that clears.
long double Bisect(long double fails, long double clears, const std::function<bool(long double)>& ok,
                   long double resolution = kResolution, long double giveUp = INFINITY) {
  for (int i = 0; i < 200 && clears - fails > resolution && fails < giveUp; ++i) {
    const long double middle = (fails + clears) / 2;
    (ok(middle) ? clears : fails) = middle;
  }
  return clears;
}

// A row of the motif every `pitch` along x; each next row moved by (shift, rise).
struct Lattice {
  long double pitch = 0, shift = 0, rise = 0;
};

// The least pitch at which the motif repeats along x, found by bisection on the
// true distance; nothing when some later copy in the row would come too near.
std::optional<long double> RowPitch(const Motif& m, long double gap) {
  const auto clears = [&](long double t) { return Clears(m, m, {t, 0}, gap); };
  const long double reach = m.box.width() + gap;
  const long double pitch = Bisect(0, reach + kResolution, clears);
  for (int k = 2; k * pitch < reach; ++k) {
    if (!clears(k * pitch)) return std::nullopt;
  }
  return pitch;
}

// Whether the rows of the lattice clear each other: one motif against every
// motif of the rows below it within reach.
bool RowsClear(const Motif& m, const Lattice& l, long double gap) {
  const long double reachX = m.box.width() + gap;
  const long double reachY = m.box.height() + gap;
  // Rows much flatter than the motif would interleave: no lattice of rows.
  if (!(l.rise * 64 >= reachY)) return false;
  for (int k = 1; (k - 1) * l.rise < reachY; ++k) {
    const long double x = k * l.shift;
    const long double first = std::ceil((-reachX - x) / l.pitch);
    const long double last = std::floor((reachX - x) / l.pitch);
    for (long double i = first; i <= last; ++i) {
      if (!Clears(m, m, {x + i * l.pitch, -k * l.rise}, gap)) return false;
    }
  }
  return true;
}

// The least rise of the next row for the shift, by bisection on the true
// distance to within `resolution`.
std::optional<long double> Rise(const Motif& m, long double pitch, long double shift, long double gap,
                                long double resolution) {
  const long double reach = m.box.height() + gap + kResolution;
  const auto clears = [&](long double d) { return RowsClear(m, {pitch, shift, d}, gap); };
  if (!clears(reach)) return std::nullopt;
  return Bisect(0, reach, clears, resolution);
}

// The lattice with its rise narrowed from kCoarse to kResolution.
Lattice Refined(const Motif& m, Lattice l, long double gap) {
  const auto clears = [&](long double d) { return RowsClear(m, {l.pitch, l.shift, d}, gap); };
  const long double below = l.rise - kCoarse;
  if (below > 0 && !clears(below)) l.rise = Bisect(below, l.rise, clears);
  return l;
}

// The lattices of the motif: its least pitch, and each of the evenly spaced
// shifts of the rows with its least rise.
std::vector<Lattice> Lattices(const Motif& m, long double gap) {
  const std::optional<long double> pitch = RowPitch(m, gap);
  if (!pitch) return {};
  std::vector<Lattice> result;
  for (int k = 0; k < kShiftSamples; ++k) {
    const long double s = *pitch * k / kShiftSamples;
    if (const auto d = Rise(m, *pitch, s, gap, kCoarse)) result.push_back({*pitch, s, *d});
  }
  return result;
}

// Whether the lattice's parts all clear each other: each motif against every
// copy within reach, the motif's own parts included.
bool LatticeClear(const Motif& m, const Lattice& l, long double gap) {
  for (std::size_t i = 0; i < m.members.size(); ++i) {
    for (std::size_t j = i + 1; j < m.members.size(); ++j) {
      if (!Clear(m.members[i].outline, m.members[j].outline, gap)) return false;
    }
  }
  const long double reachX = m.box.width() + gap;
  for (long double i = 1; i * l.pitch < reachX; ++i) {
    if (!Clears(m, m, {i * l.pitch, 0}, gap)) return false;
  }
  return RowsClear(m, l, gap);
}

// A way to fill one sheet: how many parts it places, and the placements.
struct Candidate {
  int count = 0;
  std::function<std::vector<Spot>()> placements;
  std::function<bool()> verified;
};

// The parts of the lattice inside `rect`, row by row from the bottom, left to
// right, with the motif's origin at (ox, oy); `emit`, when given, receives each.
template <class Emit = std::nullptr_t>
int FillRect(const Motif& m, const Lattice& l, const Box& rect, long double ox, long double oy,
             Emit&& emit = nullptr) {
  long double lowestTop = INFINITY, highestBottom = -INFINITY;
  for (const Member& member : m.members) {
    lowestTop = std::min(lowestTop, member.outline.box.maxY);
    highestBottom = std::max(highestBottom, member.outline.box.minY);
  }
  const long double firstRow = std::ceil((rect.minY - oy - highestBottom) / l.rise - kFlush);
  const long double lastRow = std::floor((rect.maxY - oy - lowestTop) / l.rise + kFlush);
  int count = 0;
  std::vector<std::pair<long double, const Member*>> row;
  for (long double k = firstRow; k <= lastRow; ++k) {
    const long double y = oy + k * l.rise;
    const long double x0 = ox + k * l.shift;
    for (const Member& member : m.members) {
      const Box& b = member.outline.box;
      if (y + b.minY < rect.minY - kFlush || y + b.maxY > rect.maxY + kFlush) continue;
      const long double first = std::ceil((rect.minX - b.minX - x0) / l.pitch - 1e-12L);
      const long double last = std::floor((rect.maxX - b.maxX - x0) / l.pitch + 1e-12L);
      if (last < first) continue;
      count += static_cast<int>(last - first + 1);
      if constexpr (!std::is_same_v<std::decay_t<Emit>, std::nullptr_t>) {
        for (long double i = first; i <= last; ++i) emit(k, x0 + i * l.pitch, y, member);
      }
    }
  }
  return count;
}

// The most parts of the lattice inside `rect` over the origins that put some
// part flush with the rect's left and bottom edges. The shifts are whole
// fractions of the pitch, so the rows' offsets repeat every kShiftSamples rows.
std::pair<int, Point> BestOrigin(const Motif& m, const Lattice& l, const Box& rect) {
  std::pair<int, Point> best{0, {}};
  for (const Member& bottom : m.members) {
    const long double oy = rect.minY - bottom.outline.box.minY;
    for (int k = 0; k < kShiftSamples; ++k) {
      if (oy + k * l.rise + m.box.minY > rect.maxY) break;
      for (const Member& left : m.members) {
        const long double ox = std::fmod(rect.minX - left.outline.box.minX - k * l.shift, l.pitch);
        const int count = FillRect(m, l, rect, ox, oy);
        if (count > best.first) best = {count, {ox, oy}};
      }
    }
  }
  return best;
}

// The sheet's frame for placing: inside the margin, with the spare.
Box PlacingRect(long double width, long double length, long double margin) {
  const long double inset = margin + kSpare;
  return {inset, inset, width - inset, length - inset};
}

// The placements found on the sheet turned by 90° (its L along x), back on the
// sheet: turned by a quarter about the origin, then moved by W along x.
Spot OnSheet(const Spot& p, bool turnedSheet, long double width) {
  if (!turnedSheet) return p;
  const Point o = Turned(p.offset, 1);
  return {p.quarterTurns + 1, {o.x + width, o.y}};
}

// A bound above the lattice's count in the rect: the rows that could hold a
// part, times the most parts a row could hold.
long double CountBound(const Motif& m, const Lattice& l, const Box& rect) {
  long double lowest = INFINITY, perRow = 0;
  for (const Member& member : m.members) {
    const Box& b = member.outline.box;
    lowest = std::min(lowest, b.height());
    perRow += std::max(0.0L, std::floor((rect.width() - b.width()) / l.pitch + kFlush) + 1);
  }
  return (std::max(0.0L, std::floor((rect.height() - lowest) / l.rise + kFlush)) + 1) * perRow;
}

// Adds the best lattice of the motif on the sheet placed and turned, when it
// places more parts than the candidates so far.
void AddLatticeCandidates(std::vector<Candidate>& out, const Motif& motif, long double gap,
                          const NestSettings& settings) {
  const std::vector<Lattice> lattices = Lattices(motif, gap);
  for (bool turnedSheet : {false, true}) {
    const long double w = turnedSheet ? settings.sheet.length : settings.sheet.width;
    const long double l = turnedSheet ? settings.sheet.width : settings.sheet.length;
    const Box rect = PlacingRect(w, l, settings.margin);
    int bestCount = 0;
    for (const Candidate& c : out) bestCount = std::max(bestCount, c.count);
    const int bar = bestCount;
    Lattice bestLattice;
    Point origin;
    for (const Lattice& lattice : lattices) {
      if (CountBound(motif, lattice, rect) <= bestCount) continue;
      const auto [count, o] = BestOrigin(motif, lattice, rect);
      if (count > bestCount) bestCount = count, bestLattice = lattice, origin = o;
    }
    if (bestCount <= bar) continue;
    bestLattice = Refined(motif, bestLattice, gap);
    std::tie(bestCount, origin) = BestOrigin(motif, bestLattice, rect);
    const long double width = settings.sheet.width;
    out.push_back({bestCount,
                   [motif, bestLattice, rect, origin, turnedSheet, width] {
                     std::vector<std::pair<std::pair<long double, long double>, Spot>> placed;
                     FillRect(motif, bestLattice, rect, origin.x, origin.y,
                              [&](long double row, long double x, long double y, const Member& member) {
                                const Spot p{member.quarterTurns, {member.offset.x + x, member.offset.y + y}};
                                placed.push_back(
                                    {{row, member.outline.box.minX + x}, OnSheet(p, turnedSheet, width)});
                              });
                     std::stable_sort(placed.begin(), placed.end(),
                                      [](const auto& a, const auto& b) { return a.first < b.first; });
                     std::vector<Spot> result;
                     for (const auto& p : placed) result.push_back(p.second);
                     return result;
                   },
                   [motif, bestLattice, gap] { return LatticeClear(motif, bestLattice, gap); }});
  }
}

void AddGridCandidates(std::vector<Candidate>& out, const Outline& part, long double gap,
                       const NestSettings& settings) {
  const Box rect = PlacingRect(settings.sheet.width, settings.sheet.length, settings.margin);
  for (int q : {0, 1}) {
    const Box b = Turned(part.box, q);
    const long double columns = std::floor((rect.width() - b.width()) / (b.width() + gap) + kFlush) + 1;
    const long double rows = std::floor((rect.height() - b.height()) / (b.height() + gap) + kFlush) + 1;
    if (!(columns >= 1 && rows >= 1)) continue;
    out.push_back({static_cast<int>(columns * rows),
                   [=] {
                     std::vector<Spot> result;
                     for (long double r = 0; r < rows; ++r) {
                       for (long double c = 0; c < columns; ++c) {
                         result.push_back({q,
                                           {rect.minX - b.minX + c * (b.width() + gap),
                                            rect.minY - b.minY + r * (b.height() + gap)}});
                       }
                     }
                     return result;
                   },
                   [] { return true; }});
  }
}

// The pair on the straight edge `line` of the part: a copy turned by 180° about
// the edge's middle, moved out along the edge's outward normal until it clears
// the part by the gap.
std::optional<Motif> Pair(const Outline& part, const Segment& line, long double gap) {
  const Point d = line.to - line.from;
  const long double length = std::sqrt(Dot(d, d));
  if (!(length > 0)) return std::nullopt;
  // The outside lies on the edge's right when the contour runs counter-clockwise.
  const long double side = SignedArea(part) > 0 ? 1 : -1;
  const Point normal{side * d.y / length, -side * d.x / length};
  const Point twiceMiddle{line.from.x + line.to.x, line.from.y + line.to.y};
  const Member first = Place(part, 0, {});
  const auto copy = [&](long double t) {
    return Place(part, 2, {twiceMiddle.x + t * normal.x, twiceMiddle.y + t * normal.y});
  };
  const auto clears = [&](long double t) { return Clear(first.outline, copy(t).outline, gap); };
  long double t = gap;
  if (!clears(t)) {
    long double far = 2 * gap;
    for (int i = 0; i < 64 && !clears(far); ++i) far *= 2;
    if (!clears(far)) return std::nullopt;
    t = Bisect(gap, far, clears);
  }
  return MakeMotif({first, copy(t)});
}

std::vector<Candidate> Candidates(const Outline& part, const NestSettings& settings) {
  const long double gap = settings.gap + kSpare;
  std::vector<Candidate> result;
  AddGridCandidates(result, part, gap, settings);
  std::vector<Motif> motifs{MakeMotif({Place(part, 0, {})})};
  for (const Piece& piece : part.pieces) {
    if (const Segment* line = std::get_if<Segment>(&piece)) {
      if (auto pair = Pair(part, *line, gap)) motifs.push_back(std::move(*pair));
    }
  }
  for (const Motif& motif : motifs) {
    for (int q : {0, 1}) AddLatticeCandidates(result, Turned(motif, part, q), gap, settings);
  }
  std::stable_sort(result.begin(), result.end(),
                   [](const Candidate& a, const Candidate& b) { return a.count > b.count; });
  return result;
}

// Whether the box fits the rect, placed or turned by 90°.
bool FitsEitherWay(const Box& b, const Box& rect) {
  return (b.width() <= rect.width() && b.height() <= rect.height()) ||
         (b.height() <= rect.width() && b.width() <= rect.height());
}

// The best verified way to fill a sheet; none when the part fits nowhere.
std::optional<Candidate> BestSheet(const Outline& part, const NestSettings& settings) {
  if (!FitsEitherWay(part.box, PlacingRect(settings.sheet.width, settings.sheet.length, settings.margin))) {
    return std::nullopt;
  }
  for (Candidate& c : Candidates(part, settings)) {
    if (c.verified()) return std::move(c);
  }
  return std::nullopt;
}

// The label's place: of a grid over the part's box, the point inside the part
// farthest from its edges; the text is as high as most of that clearance.
PartLabel Label(const Outline& part) {
  constexpr int kSteps = 24;
  constexpr long double kHighest = 50;  // mm
  PartLabel best{{(part.box.minX + part.box.maxX) / 2, (part.box.minY + part.box.maxY) / 2}, 0};
  long double clearance = 0;
  for (int i = 1; i < kSteps; ++i) {
    for (int j = 1; j < kSteps; ++j) {
      const Point p{part.box.minX + part.box.width() * i / kSteps,
                    part.box.minY + part.box.height() * j / kSteps};
      if (!Encloses(part, p)) continue;
      long double nearest = INFINITY;
      for (const Piece& piece : part.pieces) nearest = std::min(nearest, Distance(p, piece));
      if (nearest > clearance) clearance = nearest, best.at = p;
    }
  }
  best.height = std::min(kHighest, clearance * 0.8L);
  return best;
}

// The refusal of a part whose box `b` fits the sheet neither way: the widest
// margin that would take it, placed or turned, else the least sheet, its sides
// in the sheet's order.
NestFailure TooLarge(const Box& b, const NestSettings& settings) {
  const long double w = settings.sheet.width, l = settings.sheet.length, m = settings.margin;
  const long double fit =
      std::max(std::min(w - b.width(), l - b.height()), std::min(w - b.height(), l - b.width())) / 2 - kSpare;
  if (fit >= 0.1L) {
    return {NestInput::Sheet,
            Text::NestPartTooLargeMargin,
            {b.width(), b.height(), w, l, m, std::floor(fit * 10) / 10}};
  }
  const Sheet least = LeastSheetFor(b, settings);
  return {NestInput::Sheet, Text::NestPartTooLargeSheet, {b.width(), b.height(), w, l, m, least.width, least.length}};
}

// A part of the bottom-left fill turned by each whole quarter turn.
using Turns = std::array<Outline, 4>;

Turns AllTurns(const Outline& outline) {
  return {outline, Turned(outline, 1), Turned(outline, 2), Turned(outline, 3)};
}

// The parts on one sheet of the bottom-left fill. A placed part matters to a
// place only where its box comes within the gap of the place's box, so every
// search first gathers the placed parts near the region it sweeps, and the
// true distance is asked only of those.
class Filling {
 public:
  Filling(const Box& rect, long double gap) : rect_(rect), gap_(gap) {}

  // Places the part where its top lies lowest, then its left leftmost, of the
  // places found for it turned by each whole quarter turn; false when it fits
  // nowhere.
  bool Add(std::size_t part, const Turns& turns) {
    std::optional<std::pair<int, Point>> best;
    std::pair<long double, long double> bestPlace{INFINITY, INFINITY};  // the placed box's top, then its left
    for (int q : {0, 1, 2, 3}) {
      const Outline& turned = turns[static_cast<std::size_t>(q)];
      const std::optional<Point> at = LowestLeft(turned, bestPlace.first);
      if (!at) continue;
      const std::pair<long double, long double> place{at->y + turned.box.maxY, at->x + turned.box.minX};
      if (!best || place < bestPlace) bestPlace = place, best = {q, *at};
    }
    if (!best) return false;
    const Outline& turned = turns[static_cast<std::size_t>(best->first)];
    placed_.push_back({part, {best->first, best->second}, Moved(turned, best->second)});
    boxes_.push_back(placed_.back().outline.box);
    return true;
  }

  struct Placed {
    std::size_t part;
    Spot spot;
    Outline outline;
  };
  const std::vector<Placed>& placed() const { return placed_; }

 private:
  // Whether the boxes come nearer than the gap along both axes: only then may
  // the parts in them be nearer than the gap.
  bool WithinGap(const Box& a, const Box& b) const {
    return a.minX - b.maxX < gap_ && b.minX - a.maxX < gap_ && a.minY - b.maxY < gap_ && b.minY - a.maxY < gap_;
  }

  // The placed parts whose boxes come within the gap of `region`: no other
  // can be too near a part inside the region.
  std::vector<std::size_t> Near(const Box& region) const {
    std::vector<std::size_t> near;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      if (WithinGap(boxes_[i], region)) near.push_back(i);
    }
    return near;
  }

  // Whether the part at `at` lies inside the sheet's frame and apart from each
  // of the `near` parts, which hold every placed part near it.
  bool Fits(const std::vector<std::size_t>& near, const Outline& part, Point at) const {
    const Box b = Moved(part.box, at);
    if (b.minX < rect_.minX - kFlush || b.minY < rect_.minY - kFlush || b.maxX > rect_.maxX + kFlush ||
        b.maxY > rect_.maxY + kFlush) {
      return false;
    }
    return HighestNear(near, part, at) == -INFINITY;
  }

  // The highest top of the `near` parts, highest top first, that the part at
  // `at` comes too near; -INFINITY when it comes near none (also when it
  // leaves the frame, which the caller rules out).
  long double HighestNear(const std::vector<std::size_t>& near, const Outline& part, Point at) const {
    const Box b = Moved(part.box, at);
    for (std::size_t i : near) {
      if (WithinGap(boxes_[i], b) && !Apart(placed_[i].outline, part, gap_, at)) return boxes_[i].maxY;
    }
    return -INFINITY;
  }

  // The lowest place from `from` (which fails) down to `to` (which fits) along
  // one axis, to within `resolution`: the end that fits, above `giveUp` when
  // the end that fails reaches it first.
  long double Slide(const Outline& part, Point from, Point to, long double resolution = kResolution,
                    long double giveUp = INFINITY) const {
    const Box region{std::min(from.x, to.x) + part.box.minX, std::min(from.y, to.y) + part.box.minY,
                     std::max(from.x, to.x) + part.box.maxX, std::max(from.y, to.y) + part.box.maxY};
    const std::vector<std::size_t> near = Near(region);
    const bool alongX = from.y == to.y;
    return Bisect(
        alongX ? from.x : from.y, alongX ? to.x : to.y,
        [&](long double t) { return Fits(near, part, alongX ? Point{t, from.y} : Point{from.x, t}); }, resolution,
        giveUp);
  }

  // The places whose box starts at x: the placed parts near them, highest top
  // first, and the lowest of the places flush with the bottom or above a near
  // part's box whose box stays a gap from every near part's box, which fits
  // for sure (INFINITY when it does not).
  struct Column {
    long double x = 0;
    std::vector<std::size_t> near;
    long double clear = INFINITY;
  };

  Column ColumnAt(const Outline& part, long double x) const {
    Column column{x, Near({x + part.box.minX, rect_.minY, x + part.box.maxX, rect_.maxY})};
    std::vector<std::pair<long double, long double>> blocked;  // the heights whose box comes too near a part's
    for (std::size_t i : column.near) {
      blocked.push_back({boxes_[i].minY - gap_ - part.box.maxY, boxes_[i].maxY + gap_ - part.box.minY});
    }
    std::sort(blocked.begin(), blocked.end());
    long double y = rect_.minY - part.box.minY;
    for (const auto& [low, high] : blocked) {
      if (low >= y) break;
      y = std::max(y, high);
    }
    std::sort(column.near.begin(), column.near.end(),
              [&](std::size_t a, std::size_t b) { return boxes_[a].maxY > boxes_[b].maxY; });
    if (Fits(column.near, part, {x, y})) column.clear = y;
    return column;
  }

  // The lowest place in the column: flush with the bottom, or above the box of
  // a near part, or as high as the sheet allows, let down as far as it stays
  // clear; none at or above `above`, where a place already found lies.
  std::optional<long double> Lowest(const Outline& part, const Column& column, long double above) const {
    const long double x = column.x;
    const long double bottom = rect_.minY - part.box.minY;
    const long double highest = rect_.maxY - part.box.maxY;
    if (highest < bottom) return std::nullopt;
    // The near parts come highest top first: their heights, read backwards,
    // rise.
    std::vector<long double> heights{bottom};
    for (auto i = column.near.rbegin(); i != column.near.rend(); ++i) {
      const long double y = boxes_[*i].maxY + gap_ - part.box.minY;
      if (y < highest) heights.push_back(y);
    }
    heights.push_back(highest);
    // Past a failed height, the next one tried lies above the part it came too
    // near: the let-down finds a place beside that part.
    long double below = bottom, next = bottom;
    for (long double y : heights) {
      if (y < next) continue;
      if (y > bottom && below >= above) return std::nullopt;
      const long double blocked = HighestNear(column.near, part, {x, y});
      if (blocked > -INFINITY) {
        below = y;
        next = blocked + gap_ - part.box.minY;
        continue;
      }
      if (y == bottom) return y;
      // A let-down that cannot end below `above` is left off there.
      return Slide(part, {x, below}, {x, y}, kRough, above);
    }
    return std::nullopt;
  }

  // The lowest, then leftmost, place over the lefts flush with the sheet's and
  // just right of each placed part's box, slid left and let down again; none
  // whose top lies above `top`. The columns whose sure place lies lowest are
  // searched first, so that the rest are searched only below it.
  std::optional<Point> LowestLeft(const Outline& part, long double top) const {
    std::vector<long double> lefts{rect_.minX - part.box.minX};
    for (const Box& b : boxes_) lefts.push_back(b.maxX + gap_ - part.box.minX);
    std::sort(lefts.begin(), lefts.end());
    lefts.erase(std::unique(lefts.begin(), lefts.end()), lefts.end());
    std::vector<Column> columns;
    for (long double x : lefts) {
      if (x + part.box.maxX > rect_.maxX) break;
      columns.push_back(ColumnAt(part, x));
    }
    std::stable_sort(columns.begin(), columns.end(),
                     [](const Column& a, const Column& b) { return a.clear < b.clear; });
    std::optional<Point> best;
    for (const Column& column : columns) {
      const long double above = best ? best->y : top - part.box.maxY;
      const std::optional<long double> y = Lowest(part, column, std::nextafter(above, INFINITY));
      if (y && (!best || *y < best->y || (*y == best->y && column.x < best->x))) best = Point{column.x, *y};
    }
    if (!best) return std::nullopt;
    for (int round = 0; round < 2; ++round) {
      const long double leftmost = rect_.minX - part.box.minX;
      if (best->x > leftmost) {
        const Point flush{leftmost, best->y};
        best->x = Fits(Near(Moved(part.box, flush)), part, flush) ? leftmost : Slide(part, flush, *best);
      }
      const long double bottom = rect_.minY - part.box.minY;
      if (best->y > bottom) {
        const Point flush{best->x, bottom};
        best->y = Fits(Near(Moved(part.box, flush)), part, flush) ? bottom : Slide(part, flush, *best);
      }
    }
    return best;
  }

  Box rect_;
  long double gap_;
  std::vector<Placed> placed_;
  std::vector<Box> boxes_;  // the placed parts' boxes, in the order placed
};

// The parts of a job of differing parts by kinds: each kind turned every way,
// its area, how many of it a kit holds, and the kinds in the order placed.
struct Kits {
  std::vector<Turns> turns;
  std::vector<long double> areas, kept;  // a part's own, and what it keeps to itself (KeptArea)
  std::vector<long long> kit;
  std::vector<std::size_t> order;
};

// One sheet of the bottom-left fill, with how many of each kind it took, and
// the whole kits it took before a part first failed to fit, with their
// placements.
struct SheetFill {
  Filling filling;
  std::vector<long long> used;
  long long wholeKits = 0;
  std::size_t wholeParts = 0;
};

// Fills a sheet while `left` holds any part: kit by kit, each kit's kinds in
// their order, or kind by kind, each as many times as it fits. A kind that fits
// no more is passed over from then on.
SheetFill FillSheet(const Kits& kits, const std::vector<long long>& left, const Box& rect, long double gap,
                    bool byKinds) {
  SheetFill fill{Filling(rect, gap), std::vector<long long>(kits.kit.size(), 0)};
  if (byKinds) {
    for (std::size_t kind : kits.order) {
      while (fill.used[kind] < left[kind] && fill.filling.Add(kind, kits.turns[kind])) ++fill.used[kind];
    }
    return fill;
  }
  std::vector<bool> full(kits.kit.size(), false);
  bool failed = false;
  for (bool more = true; more;) {
    more = false;
    bool whole = true;
    for (std::size_t kind : kits.order) {
      for (long long c = 0; c < kits.kit[kind]; ++c) {
        if (full[kind] || fill.used[kind] >= left[kind]) {
          whole = false;
          break;
        }
        if (fill.filling.Add(kind, kits.turns[kind])) {
          ++fill.used[kind];
          more = true;
        } else {
          full[kind] = true;
          failed = true;
          whole = false;
        }
      }
    }
    if (whole && !failed) {
      ++fill.wholeKits;
      fill.wholeParts = fill.filling.placed().size();
    }
  }
  return fill;
}

}  // namespace

std::optional<NestFailure> CheckNestSettings(const NestSettings& settings) {
  if (!(settings.gap > 0)) return NestFailure{NestInput::Gap, Text::NestGapPositive, {}};
  if (!(settings.margin >= 0)) return NestFailure{NestInput::Margin, Text::NestMarginNumber, {}};
  const long double shorter = std::min(settings.sheet.width, settings.sheet.length);
  if (!(2 * settings.margin < shorter)) {
    return NestFailure{NestInput::Margin, Text::NestMarginNoRoom,
                       {settings.margin, settings.sheet.width, settings.sheet.length, shorter / 2}};
  }
  return std::nullopt;
}

Sheet LeastSheetFor(const Box& box, const NestSettings& settings) {
  const long double small = std::ceil(std::min(box.width(), box.height()) + 2 * settings.margin);
  const long double large = std::ceil(std::max(box.width(), box.height()) + 2 * settings.margin);
  return settings.sheet.width > settings.sheet.length ? Sheet{large, small} : Sheet{small, large};
}

long double KeptArea(const Outline& part, long double gap) {
  return std::fabs(SignedArea(part)) + gap * std::max(part.box.width(), part.box.height()) + fp::kPi * gap * gap / 4;
}

int PartsPerSheet(const Contour& cut, const NestSettings& settings) {
  if (CheckNestSettings(settings)) return 0;
  const std::optional<Candidate> best = BestSheet(Prepare(cut), settings);
  return best ? best->count : 0;
}

std::variant<Nest, NestFailure> NestEqualParts(const Part& part, int count, const NestSettings& settings) {
  if (auto failure = CheckNestSettings(settings)) return *failure;
  const Outline outline = Prepare(part.machineCut());
  const std::optional<Candidate> best = BestSheet(outline, settings);
  const long double w = settings.sheet.width, l = settings.sheet.length;
  if (!best) return TooLarge(outline.box, settings);
  const std::vector<Spot> spots = best->placements();
  const int perSheet = static_cast<int>(spots.size());
  const Part labelled = part.label() ? part : Labelled(part, Label(outline));
  const auto sheet = [&](int parts, int sheets) {
    SheetLayout s{{{labelled}, {}, {0, 0, w, l}}, sheets};
    for (int i = 0; i < parts; ++i) {
      const Spot& spot = spots[static_cast<std::size_t>(i)];
      s.layout.placements.push_back(
          {0, Transform::QuarterTurns(spot.quarterTurns).Then(Transform::Shift(spot.offset)), i + 1});
    }
    return s;
  };
  Nest nest;
  nest.parts = count;
  if (count / perSheet > 0) nest.layouts.push_back(sheet(perSheet, count / perSheet));
  if (count % perSheet > 0) nest.layouts.push_back(sheet(count % perSheet, 1));
  for (const SheetLayout& layout : nest.layouts) nest.sheets += layout.sheets;
  nest.utilisation = count * std::fabs(SignedArea(outline)) / (nest.sheets * w * l);
  return nest;
}

namespace {

// Every part's box in one grid whose cells take the largest box of all the
// parts, all turned alike by 0° or 90°, the kinds one after another in their
// order, rows from the bottom, left to right; full sheets within one kind's
// run are alike. No fill may need more sheets than this. Empty when the
// largest box fits the sheet neither way.
std::vector<SheetLayout> BoxGrid(const Kits& kits, long long count, const Box& rect, long double gap,
                                 const Layout& sheet) {
  // Where each kind's run of parts ends, in the order placed.
  std::vector<long long> ends;
  long long total = 0;
  for (std::size_t kind : kits.order) ends.push_back(total += kits.kit[kind] * count);
  const auto runAt = [&](long long i) {
    return static_cast<std::size_t>(std::upper_bound(ends.begin(), ends.end(), i) - ends.begin());
  };
  std::vector<SheetLayout> best;
  long long bestSheets = 0;
  for (int q : {0, 1}) {
    long double width = 0, height = 0;
    for (const Turns& turns : kits.turns) {
      width = std::max(width, turns[static_cast<std::size_t>(q)].box.width());
      height = std::max(height, turns[static_cast<std::size_t>(q)].box.height());
    }
    const auto columns = static_cast<long long>(std::floor((rect.width() + gap) / (width + gap)));
    const auto rows = static_cast<long long>(std::floor((rect.height() + gap) / (height + gap)));
    if (columns < 1 || rows < 1) continue;
    const long long perSheet = columns * rows;
    const long long sheets = (total + perSheet - 1) / perSheet;
    if (!best.empty() && sheets >= bestSheets) continue;
    std::vector<SheetLayout> laid;
    for (long long from = 0; from < total;) {
      const long long placed = std::min(perSheet, total - from);
      const long long runEnd = ends[runAt(from)];
      const long long repeats = placed == perSheet && from + perSheet <= runEnd ? (runEnd - from) / perSheet : 1;
      SheetLayout layout{sheet, static_cast<int>(repeats)};
      for (long long i = 0; i < placed; ++i) {
        const std::size_t kind = kits.order[runAt(from + i)];
        const Box& box = kits.turns[kind][static_cast<std::size_t>(q)].box;
        const Point at{rect.minX + static_cast<long double>(i % columns) * (width + gap) - box.minX,
                       rect.minY + static_cast<long double>(i / columns) * (height + gap) - box.minY};
        layout.layout.placements.push_back(
            {kind, Transform::QuarterTurns(q).Then(Transform::Shift(at)), static_cast<int>(i) + 1});
      }
      laid.push_back(std::move(layout));
      from += placed * repeats;
    }
    best = std::move(laid);
    bestSheets = sheets;
  }
  return best;
}

// NestParts, given up with no layouts once it shows that it needs `below`
// sheets or more.
std::variant<Nest, NestFailure> NestPartsBelow(const std::vector<Part>& parts, const NestSettings& settings,
                                               int times, long long below) {
  if (auto failure = CheckNestSettings(settings)) return *failure;
  const Box rect = PlacingRect(settings.sheet.width, settings.sheet.length, settings.margin);
  Kits kits;
  kits.turns.reserve(parts.size());
  std::vector<Outline> outlines;
  int common = 0;
  for (const Part& part : parts) {
    outlines.push_back(Prepare(part.machineCut()));
    if (!FitsEitherWay(outlines.back().box, rect)) return TooLarge(outlines.back().box, settings);
    kits.turns.push_back(AllTurns(outlines.back()));
    kits.areas.push_back(std::fabs(SignedArea(outlines.back())));
    kits.kept.push_back(KeptArea(outlines.back(), settings.gap));
    common = std::gcd(common, part.quantity());
  }
  // A kit holds each part its quantity over the quantities' common divisor
  // times; the job is `times` × that divisor kits.
  const long long count = static_cast<long long>(times) * common;
  for (const Part& part : parts) kits.kit.push_back(part.quantity() / common);
  // The larger parts first, each kind in the order given when they are alike.
  kits.order.resize(parts.size());
  for (std::size_t i = 0; i < kits.order.size(); ++i) kits.order[i] = i;
  std::stable_sort(kits.order.begin(), kits.order.end(),
                   [&](std::size_t a, std::size_t b) { return kits.areas[a] > kits.areas[b]; });

  std::vector<Part> labelled;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    labelled.push_back(parts[i].label() ? parts[i] : Labelled(parts[i], Label(outlines[i])));
  }
  const long double gap = settings.gap + kSpare;
  const Layout empty{labelled, {}, {0, 0, settings.sheet.width, settings.sheet.length}};  // the sheet, no parts placed
  const auto sheetOf = [&](const Filling& filling, std::size_t placements, long long sheets) {
    SheetLayout layout{empty, static_cast<int>(sheets)};
    for (std::size_t i = 0; i < placements; ++i) {
      const Filling::Placed& p = filling.placed()[i];
      layout.layout.placements.push_back(
          {p.part, Transform::QuarterTurns(p.spot.quarterTurns).Then(Transform::Shift(p.spot.offset)),
           static_cast<int>(i) + 1});
    }
    return layout;
  };
  const auto tooLarge = [&](const std::vector<long long>& left) {
    // The empty sheet takes none of the parts left: the first is too large.
    for (std::size_t kind : kits.order) {
      if (left[kind] > 0) return TooLarge(outlines[kind].box, settings);
    }
    return TooLarge(outlines.front().box, settings);
  };

  std::vector<long long> start;
  for (long long k : kits.kit) start.push_back(k * count);
  std::optional<SheetFill> first = FillSheet(kits, start, rect, gap, false);
  if (first->filling.placed().empty()) return tooLarge(start);

  // The boxes' grid first, kept only where no fill needs as few sheets; of
  // the fills, one is taken over another where it needs fewer sheets, or as
  // many on fewer distinct sheets.
  std::vector<SheetLayout> best = BoxGrid(kits, count, rect, gap, empty);
  long long bestSheets = 0;
  for (const SheetLayout& layout : best) bestSheets += layout.sheets;
  bool grid = !best.empty();
  const auto better = [&](long long sheets, std::size_t layouts) {
    return best.empty() || sheets < bestSheets || (sheets == bestSheets && (grid || layouts < best.size()));
  };

  // Whole kits on every sheet, as many as the first sheet took before a part
  // first failed to fit: the full sheets alike, the last with the kits left.
  if (first->wholeKits > 0) {
    const long long perSheet = std::min(first->wholeKits, count);
    const std::size_t kitParts = first->wholeParts / static_cast<std::size_t>(first->wholeKits);
    const long long sheets = count / perSheet + (count % perSheet > 0 ? 1 : 0);
    if (better(sheets, count / perSheet > 0 && count % perSheet > 0 ? 2 : 1)) {
      best.clear();
      if (count / perSheet > 0) best.push_back(sheetOf(first->filling, kitParts * perSheet, count / perSheet));
      if (count % perSheet > 0) best.push_back(sheetOf(first->filling, kitParts * (count % perSheet), 1));
      bestSheets = sheets;
      grid = false;
    }
  }

  // Sheets filled to the last part that fits, kit by kit or kind by kind, each
  // repeated while the parts it takes last; taken only when they need fewer
  // sheets, or as many on fewer distinct sheets. A fill is given up as soon as
  // the room its parts left keep by area shows that it cannot do so.
  const long double room = (rect.width() + settings.gap) * (rect.height() + settings.gap);
  const long long total = count * std::accumulate(kits.kit.begin(), kits.kit.end(), 0LL);
  for (bool byKinds : {false, true}) {
    std::optional<SheetFill> fill = byKinds ? std::nullopt : std::move(first);
    std::vector<long long> left = start;
    std::vector<SheetLayout> filled;
    long long sheets = 0, remaining = total;
    while (remaining > 0) {
      if (!fill) fill = FillSheet(kits, left, rect, gap, byKinds);
      if (fill->filling.placed().empty()) return tooLarge(left);
      long long repeats = remaining;
      for (std::size_t kind = 0; kind < parts.size(); ++kind) {
        if (fill->used[kind] > 0) repeats = std::min(repeats, left[kind] / fill->used[kind]);
      }
      filled.push_back(sheetOf(fill->filling, fill->filling.placed().size(), repeats));
      sheets += repeats;
      long double areaLeft = 0;
      for (std::size_t kind = 0; kind < parts.size(); ++kind) {
        left[kind] -= fill->used[kind] * repeats;
        remaining -= fill->used[kind] * repeats;
        areaLeft += left[kind] * kits.kept[kind];
      }
      fill.reset();
      // No sheet holds more than its room by the area its parts keep.
      const long long least = sheets + static_cast<long long>(std::ceil(areaLeft / room - 1e-9L));
      if ((bestSheets > 0 && least > bestSheets) || least >= below) break;
    }
    if (remaining == 0 && better(sheets, filled.size())) {
      best = std::move(filled);
      bestSheets = sheets;
      grid = false;
    }
  }

  Nest nest;
  if (best.empty() || bestSheets >= below) return nest;
  nest.layouts = std::move(best);
  long double area = 0;
  for (std::size_t kind = 0; kind < parts.size(); ++kind) {
    nest.parts += static_cast<int>(kits.kit[kind] * count);
    area += kits.kit[kind] * count * kits.areas[kind];
  }
  for (const SheetLayout& layout : nest.layouts) nest.sheets += layout.sheets;
  nest.utilisation = area / (nest.sheets * settings.sheet.width * settings.sheet.length);
  return nest;
}

}  // namespace

std::variant<Nest, NestFailure> NestParts(const std::vector<Part>& parts, const NestSettings& settings,
                                          int times) {
  return NestPartsBelow(parts, settings, times, std::numeric_limits<long long>::max());
}

std::optional<int> SheetsForParts(const std::vector<Part>& parts, const NestSettings& settings, int times,
                                  int below) {
  const auto nested = NestPartsBelow(parts, settings, times, below);
  const Nest* nest = std::get_if<Nest>(&nested);
  if (!nest || nest->layouts.empty()) return std::nullopt;
  return nest->sheets;
}

}  // namespace perekhod
