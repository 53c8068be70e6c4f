/*
 * Boxes grow point by point, and a transform turns about the origin first and shifts afterwards.
 * Whole quarter turns are kept as a count from 0 to 3 and applied by swapping and negating
 * coordinates, which brings in no rounding; a count of -1 marks any other angle, applied through
 * its stored cosine and sine. Composing two transforms goes back through the same factories, so
 * quarter turns stay exact.
 */
#include "core/geom/primitives.h"

#include <algorithm>
#include <cmath>

#include "core/fp.h"
#include "core/precise_math.h"

namespace perekhod {

long double Distance(Point a, Point b) { return fp::Hypot(a.x - b.x, a.y - b.y); }

Box PointBox(Point p) { return {p.x, p.y, p.x, p.y}; }

// A NaN coordinate fails both comparisons and leaves the box as it was.
void Include(Box& box, Point p) {
  box.minX = std::min(box.minX, p.x);
  box.minY = std::min(box.minY, p.y);
  box.maxX = std::max(box.maxX, p.x);
  box.maxY = std::max(box.maxY, p.y);
}

void Include(Box& box, const Box& other) {
  Include(box, Point{other.minX, other.minY});
  Include(box, Point{other.maxX, other.maxY});
}

Box Grown(const Box& box, long double margin) {
  return {box.minX - margin, box.minY - margin, box.maxX + margin, box.maxY + margin};
}

Box Moved(const Box& box, Point offset) {
  return {box.minX + offset.x, box.minY + offset.y, box.maxX + offset.x, box.maxY + offset.y};
}

bool Contains(const Box& box, Point p) {
  return p.x >= box.minX && p.x <= box.maxX && p.y >= box.minY && p.y <= box.maxY;
}

bool AllFinite(const Box& box) {
  return std::isfinite(box.minX) && std::isfinite(box.minY) && std::isfinite(box.maxX) &&
         std::isfinite(box.maxY);
}

Transform Transform::Shift(Point shift) {
  Transform t;
  t.shift_ = shift;
  return t;
}

Transform Transform::QuarterTurns(int turns) {
  Transform t;
  // The second step lifts negative remainders: -1 gives -1, then 3.
  t.quarters_ = ((turns % 4) + 4) % 4;
  t.angle_ = t.quarters_ * fp::kHalfPi;
  constexpr long double kCos[] = {1, 0, -1, 0};
  constexpr long double kSin[] = {0, 1, 0, -1};
  t.cos_ = kCos[t.quarters_];
  t.sin_ = kSin[t.quarters_];
  return t;
}

Transform Transform::Turn(long double angle) {
  const long double quarters = std::nearbyint(angle / fp::kHalfPi);
  // Only an angle exactly equal to a multiple takes the exact path. fmod leaves -3 to 3, which
  // fits an int.
  if (quarters * fp::kHalfPi == angle && std::fabs(quarters) < 1e9L) {
    return QuarterTurns(static_cast<int>(std::fmod(quarters, 4.0L)));
  }
  Transform t;
  t.angle_ = angle;
  t.cos_ = fp::Cos(angle);
  t.sin_ = fp::Sin(angle);
  t.quarters_ = -1;
  return t;
}

Transform Transform::Then(const Transform& next) const {
  Transform t = quarters_ >= 0 && next.quarters_ >= 0 ? QuarterTurns(quarters_ + next.quarters_)
                                                      : Turn(angle_ + next.angle_);
  // The earlier shift is turned by the later transform too: a shift of (1, 0) followed by one
  // quarter turn becomes (0, 1).
  t.shift_ = next.Apply(shift_);
  return t;
}

Point Transform::Turned(Point p) const {
  switch (quarters_) {
    case 0: return p;
    case 1: return {-p.y, p.x};
    case 2: return {-p.x, -p.y};
    case 3: return {p.y, -p.x};
    default: return {cos_ * p.x - sin_ * p.y, sin_ * p.x + cos_ * p.y};
  }
}

Point Transform::Apply(Point p) const {
  const Point turned = Turned(p);
  // Adding zero would turn -0 into +0, so the sum is skipped to keep the bits.
  if (shift_.x == 0 && shift_.y == 0) return turned;
  return turned + shift_;
}

long double Transform::ApplyToAngle(long double angle) const {
  return quarters_ == 0 ? angle : angle + angle_;
}

bool Transform::IsIdentity() const { return quarters_ == 0 && shift_.x == 0 && shift_.y == 0; }

}  // namespace perekhod
