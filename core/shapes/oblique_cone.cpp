#include "core/shapes/oblique_cone.h"

#include <algorithm>
#include <cmath>

#include "core/fp.h"
#include "core/precise_math.h"

namespace perekhod {

namespace {

constexpr int kFirstNodes = 32;
constexpr int kMostNodes = 16384;
// The series has settled when every coefficient of the upper half of the band
// is below this fraction of the mean rate (the rounding noise of the sums lies
// near 1e-19 of it); the trailing terms below it are left out of the series.
constexpr long double kSettled = 1e-18L;

// The rate's smooth rest and the square root S at one node, by sin²(u/2).
struct Node {
  long double rest = 0, root = 0;
};

}  // namespace

std::optional<ObliqueCone> ObliqueCone::Make(long double dnNeutral, long double dvNeutral, long double height,
                                             long double offset) {
  ObliqueCone c;
  const long double span = dnNeutral - dvNeutral;  // DnN · (1 − k)
  c.r_ = dnNeutral / 2;
  c.k_ = dvNeutral / dnNeutral;
  c.a_ = offset * dnNeutral / span;
  c.h_ = height * dnNeutral / span;
  const long double R = c.r_, a = c.a_, h = c.h_;
  c.rMinusA_ = R - a;
  c.gap_ = c.rMinusA_ * c.rMinusA_ + h * h;

  // The rate θ' = R·S / ρ², S = √((R − a cos u)² + h²), ρ² = P − Q cos u, has
  // poles at cos u = P / Q. When they come near the real axis (q = Q / (P + D)
  // above 1/2, D = √(P² − Q²)) its Fourier coefficients, which fall like q^m,
  // die out slowly, and the rate is split into R·S_c / ρ², S_c being S at the
  // poles, and a rest without them:
  //   θ' = R·S_c / ρ² + (2R − a cos u − a·c) / (2(S + S_c)),  a·c = P / 2R,
  //   ∫₀ᵗ du / ρ² = (2 / D)·(t/2 + atan(q sin t / (1 − q cos t))).
  // Far poles are left in the rest, where the split would only cancel.
  const long double P = R * R + a * a + h * h;
  const long double Q = 2 * a * R;
  const long double D = std::sqrt(c.gap_ * ((R + a) * (R + a) + h * h));
  c.poleRatio_ = Q / (P + D);
  c.poleGap_ = (c.gap_ + D) / (P + D);  // 1 − q
  const bool split = c.poleRatio_ > 0.5L;
  const long double sc = split ? fp::Hypot((R * R - a * a - h * h) / (2 * R), h) : 0;
  c.poleWeight_ = split ? 2 * R * sc / D : 0;
  // 2R − a − a·c, written without the cancellation near a = R.
  const long double restBase = ((3 * R + a) * c.rMinusA_ - h * h) / (2 * R);
  const auto node = [&](long double half) {  // half = sin(u/2)
    const long double s2 = 2 * half * half;
    const long double root = fp::Hypot(c.rMinusA_ + a * s2, h);
    const long double rest =
        split ? (restBase + a * s2) / (2 * (root + sc)) : R * root / (c.gap_ + 2 * a * R * s2);
    return Node{rest, root};
  };

  // The trapezoid rule over one turn: the rest is even in u, so the nodes
  // 0..N/2 carry it; doubling N keeps the nodes met so far.
  std::vector<Node> nodes{node(0), node(1)};  // u = 0 and u = π for N = 2
  int n = 2;
  std::vector<long double> coefficients;
  for (;;) {
    std::vector<Node> finer(static_cast<std::size_t>(n + 1));
    for (int j = 0; j <= n; ++j) {
      finer[static_cast<std::size_t>(j)] =
          j % 2 == 0 ? nodes[static_cast<std::size_t>(j / 2)] : node(fp::Sin(fp::kPi * j / (2 * n)));
    }
    nodes = std::move(finer);
    n *= 2;
    if (n < kFirstNodes) continue;
    // cos(2π i / N) for i = 0..N/2; beyond, cos(2π i / N) = cos(2π (N − i) / N).
    std::vector<long double> cosines(static_cast<std::size_t>(n / 2 + 1));
    for (int i = 0; i <= n / 2; ++i) cosines[static_cast<std::size_t>(i)] = fp::Cos(2 * fp::kPi * i / n);
    const auto cosine = [&](long long i) {
      const long long m = i % n;
      return cosines[static_cast<std::size_t>(m <= n / 2 ? m : n - m)];
    };
    coefficients.assign(static_cast<std::size_t>(n / 2), 0);
    for (int m = 0; m < n / 2; ++m) {
      long double sum = 0;
      for (int j = 1; j < n / 2; ++j) {
        sum += nodes[static_cast<std::size_t>(j)].rest * cosine(static_cast<long long>(m) * j);
      }
      const long double ends = nodes[0].rest + (m % 2 == 0 ? 1 : -1) * nodes[static_cast<std::size_t>(n / 2)].rest;
      coefficients[static_cast<std::size_t>(m)] = (ends + 2 * sum) / (m == 0 ? n : n / 2);
    }
    const long double scale = c.poleWeight_ / 2 + coefficients[0];
    long double tail = 0;
    for (int m = n / 4; m < n / 2; ++m) tail = std::max(tail, std::fabs(coefficients[static_cast<std::size_t>(m)]));
    if (tail <= kSettled * scale) break;
    if (n >= kMostNodes) return std::nullopt;
  }
  c.nodes_ = n;
  c.meanRate_ = coefficients[0];
  const long double scale = c.poleWeight_ / 2 + c.meanRate_;
  std::size_t kept = coefficients.size();
  while (kept > 1 && !(std::fabs(coefficients[kept - 1]) > kSettled * scale)) --kept;
  for (std::size_t m = 1; m < kept; ++m) c.sineTerms_.push_back(coefficients[m] / static_cast<long double>(m));
  c.fullAngle_ = fp::kPi * (c.poleWeight_ + 2 * c.meanRate_);

  long double roots = 0;
  for (int j = 1; j < n / 2; ++j) roots += nodes[static_cast<std::size_t>(j)].root;
  const long double meanRoot = (nodes[0].root + nodes[static_cast<std::size_t>(n / 2)].root + 2 * roots) / n;
  c.area_ = fp::kPi * (1 - c.k_ * c.k_) * R * meanRoot;
  return c;
}

Generator ObliqueCone::At(long double t) const {
  const long double half = fp::Sin(t / 2);
  const long double halfCos = fp::Cos(t / 2);
  const long double s2 = 2 * half * half;  // 1 − cos t
  const long double sinT = 2 * half * halfCos;
  const long double rho2 = gap_ + 2 * a_ * r_ * s2;
  const long double across = rMinusA_ + a_ * s2;  // R − a cos t
  const long double root = std::sqrt(across * across + h_ * h_);
  Generator g;
  g.distance = std::sqrt(rho2);
  g.distanceRate = a_ * r_ * sinT / g.distance;
  g.distanceRate2 = (a_ * r_ * (1 - s2) - g.distanceRate * g.distanceRate) / g.distance;
  g.angleRate = r_ * root / rho2;
  const long double rootRate = across * a_ * sinT / root;
  g.angleRate2 = r_ * (rootRate - 2 * root * g.distanceRate / g.distance) / rho2;

  // Σ b_m sin(m t) by Clenshaw's recurrence in Reinsch's form, which keeps its
  // accuracy near t = 0 (and near π, by the other form).
  long double y = 0, d = 0;
  if (halfCos * halfCos >= half * half) {  // cos t >= 0
    const long double lambda = -2 * s2;      // 2 cos t − 2
    for (std::size_t m = sineTerms_.size(); m-- > 0;) {
      d = sineTerms_[m] + lambda * y + d;
      y = d + y;
    }
  } else {
    const long double lambda = 4 * halfCos * halfCos;  // 2 cos t + 2
    for (std::size_t m = sineTerms_.size(); m-- > 0;) {
      d = sineTerms_[m] + lambda * y - d;
      y = d - y;
    }
  }
  const long double pole = t / 2 + fp::Atan(poleRatio_ * sinT / (poleGap_ + poleRatio_ * s2));
  g.angle = poleWeight_ * pole + meanRate_ * t + y * sinT;
  return g;
}

}  // namespace perekhod
