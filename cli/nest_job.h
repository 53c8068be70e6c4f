#pragma once
// The nesting that the command line asks for (--nest WxL with --quantity,
// --gap and --margin, or a batch row's nest, quantity, gap and margin): its
// texts, read by the fields' number rule, and the job's nesting of its gores.

#include <optional>
#include <string>
#include <variant>

#include "core/layouts/nesting.h"

namespace perekhod {

struct NestTexts {
  std::optional<std::string> sheet;  // the sheet "WxL"; no nesting without it
  std::string quantity = "1";        // transitions
  std::string gap = "10";            // mm between parts
  std::string margin = "10";         // mm from the sheet's edge
};

// The nesting's inputs as read.
struct NestRequest {
  NestSettings settings;
  int quantity = 1;
};

// Reads the sheet, the quantity, the gap and the margin, in that order; the
// first refused text gives the failure.
std::variant<NestRequest, NestFailure> ReadNestTexts(const NestTexts& texts);

// A job's nesting: what was asked, and the sheets of its quantity × n gores.
struct NestJob {
  NestRequest request;
  Nest nest;
};

}  // namespace perekhod
