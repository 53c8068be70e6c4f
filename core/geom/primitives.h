#pragma once
// Plane geometry in millimetres, y up, in extended precision: points, boxes and
// rigid motions. Every drawing's coordinates are made of these.

namespace perekhod {

struct Point {
  long double x = 0, y = 0;
};

// Inline: the nesting's distance tests spend most of their time in these.
inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, long double k) { return {a.x * k, a.y * k}; }
inline long double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
// a.x·b.y − a.y·b.x: positive when b lies to a's left.
inline long double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
long double Distance(Point a, Point b);

// An axis-parallel rectangle, closed.
struct Box {
  long double minX = 0, minY = 0, maxX = 0, maxY = 0;
  long double width() const { return maxX - minX; }
  long double height() const { return maxY - minY; }
};

Box PointBox(Point p);                    // the box of one point
void Include(Box& box, Point p);          // grows the box to hold p
void Include(Box& box, const Box& other); // grows the box to hold the other
Box Grown(const Box& box, long double margin);  // `margin` more on every side
Box Moved(const Box& box, Point offset);  // shifted by offset
bool Contains(const Box& box, Point p);   // on the edge counts as inside
bool AllFinite(const Box& box);

// A rigid motion: a turn about the origin by an angle (radians, counter-
// clockwise), then a shift. Whole quarter turns use exact cosines and sines (0
// and ±1), so a copy turned by 0°, 90°, 180° or 270° keeps the bits of its
// coordinates, and the identity leaves every point exactly as it is.
class Transform {
 public:
  Transform() = default;  // the identity
  static Transform Shift(Point shift);
  static Transform Turn(long double angle);  // a multiple of π/2 turns exactly
  static Transform QuarterTurns(int turns);  // turns × 90°, any sign

  // This motion first, then `next`.
  Transform Then(const Transform& next) const;
  Point Apply(Point p) const;
  // A direction's angle after the motion: the angle plus the turn.
  long double ApplyToAngle(long double angle) const;

  long double angle() const { return angle_; }
  Point shift() const { return shift_; }
  // The turn as a whole number of quarter turns from 0 to 3; -1 when it is none.
  int quarterTurns() const { return quarters_; }
  bool IsIdentity() const;

 private:
  Point Turned(Point p) const;

  long double angle_ = 0;
  long double cos_ = 1, sin_ = 0;
  int quarters_ = 0;  // the turn in quarter turns, 0 to 3, when it is a whole number of them; else -1
  Point shift_;
};

}  // namespace perekhod
