#include "output/script.h"

#include <cmath>

#include "core/fp.h"
#include "core/geometry.h"
#include "core/precise_math.h"
#include "output/format.h"
#include "output/text_file.h"

namespace {

constexpr int kPoints = 17;

// One point line: both coordinates rounded to double, four decimals each.
std::string Point(long double x, long double y) {
  return FormatFixed(fp::Store(x), 10, 4) + "," + FormatFixed(fp::Store(y), 10, 4);
}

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

}  // namespace

std::vector<std::string> Razv1SCR(const RaschetData& data, std::string_view objectSnap) {
  const long double A = data.A;
  const long double Rk = data.Rk;
  const long double Rkm = data.Rkm;
  const long double cosA = fp::Cos(A);
  Outline o;
  for (int i = 0; i < kPoints; ++i) {
    const long double t = static_cast<long double>(i) / 8;
    const long double phi = A - t * A;
    o.inner[i] = Point(fp::Sin(phi) * Rkm, (fp::Cos(phi) - cosA) * Rkm);
    o.outer[i] = Point(fp::Sin(phi) * Rk, fp::Cos(phi) * Rk - cosA * Rkm);
  }
  const long double edgeTop = cosA * Rk - cosA * Rkm;
  o.firstInner = Point(fp::Sin(A) * Rkm, 0);
  o.firstOuter = Point(fp::Sin(A) * Rk, edgeTop);
  o.secondInner = Point(fp::Sin(-A) * Rkm, 0);
  o.secondOuter = Point(fp::Sin(-A) * Rk, edgeTop);
  o.zoomLowerLeft = Point(fp::Sin(-A) * Rk - 10, -10);
  o.zoomUpperRight = Point(fp::Sin(A) * Rk + 10, Rk - cosA * Rkm + 10);
  return Lines(o, objectSnap);
}

std::vector<std::string> Razv2SCR(const RaschetData& data, std::string_view objectSnap) {
  const long double A = data.A;
  const long double Rk = data.Rk;
  const long double Rkm = data.Rkm;
  const long double shift = fp::Sin(A - fp::kHalfPi);
  const long double c = shift * Rk;
  Outline o;
  for (int i = 0; i < kPoints; ++i) {
    const long double t = static_cast<long double>(i) / 8;
    const long double psi = (fp::kHalfPi - A) + t * A;
    o.inner[i] = Point(fp::Cos(psi) * Rkm, fp::Sin(psi) * Rkm + c);
    o.outer[i] = Point(fp::Cos(psi) * Rk, (fp::Sin(psi) + shift) * Rk);
  }
  const long double first = fp::kHalfPi - A;
  const long double second = fp::kHalfPi + A;
  o.firstInner = Point(fp::Cos(first) * Rkm, fp::Sin(first) * Rkm + c);
  o.firstOuter = Point(fp::Cos(first) * Rk, (fp::Sin(first) + shift) * Rk);
  o.secondInner = Point(fp::Cos(second) * Rkm, fp::Sin(second) * Rkm + c);
  o.secondOuter = Point(fp::Cos(second) * Rk, (fp::Sin(second) + shift) * Rk);
  o.zoomLowerLeft = Point(-Rk - 10, -10);
  o.zoomUpperRight = Point(Rk + 10, Rk + shift * Rk + 10);
  return Lines(o, objectSnap);
}

std::vector<std::string> ScriptLines(const RaschetData& data, std::string_view objectSnap) {
  return IsType1(data) ? Razv1SCR(data, objectSnap) : Razv2SCR(data, objectSnap);
}

void WriteScriptFile(const std::string& fileName, const RaschetData& data,
                     std::string_view objectSnap) {
  WriteTextFile(fileName, ScriptLines(data, objectSnap));
}
