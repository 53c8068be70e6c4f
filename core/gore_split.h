#pragma once
// A split of the development into equal gores, and the refusal of one: what the
// shape builders and the checks of the gore inputs share.

#include <string>

namespace perekhod {

// n equal gores (1 to kMaxSegments), each with the seam allowance `seam` in mm
// (>= 0) along one radial edge. The default is the whole pattern.
struct GoreSplit {
  int segments = 1;
  long double seam = 0;
};

inline constexpr int kMaxSegments = 100;

enum class GoreInput { Segments, Seam, Sheet };

struct GoreInputFailure {
  std::string message;  // UTF-8; a "\r" inside starts a new line
  GoreInput input;
  bool operator==(const GoreInputFailure&) const = default;
};

}  // namespace perekhod
