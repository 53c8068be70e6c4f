#pragma once
// The command line's arguments: what they ask for (the usage text is
// Text::Usage). Every TEXT is taken exactly as given, also when it starts with
// "-" or is empty, so the input checks see what the user typed.

#include <optional>
#include <string>

#include "cli/job.h"
#include "core/gore_choice.h"
#include "core/language.h"
#include "core/raschet_data.h"

namespace perekhod {

struct CliOptions {
  FieldTexts texts;
  ShapeTexts shape;
  GoreTexts gores;
  NestTexts nest;
  OutputRequest outputs;
  bool json = false;
  std::string dir;  // empty: the current directory
  std::optional<std::string> batch;  // the batch's table, "-" for standard input
  std::optional<std::string> out;    // the batch's results file
  std::optional<Language> language;  // --lang; the locale's when not given
};

enum class CliAction { kRun, kHelp, kVersion, kUsageError };

struct ParsedArguments {
  CliAction action = CliAction::kRun;
  CliOptions options;
  std::string problem;  // for kUsageError: what is wrong, e.g. "--dv needs a value"
};

// Reads argv[1..argc-1]. A value option takes the next argument whatever it is,
// or the text after "=" ("--dv=-5", "--s=" for an empty one); given twice, the
// later one counts. An unknown option or a stray argument is a
// usage error, and so is a value given to a flag ("--scr=1"), a paper other
// than A4, A3 or plotter (in any case), a seam other than shortest or longest
// (in any case), a language other than ru or en (in any case), --sheet together
// with --segments, --out without --batch, --quantity, --gap or --margin
// without --nest, and with --batch the options whose texts come from its rows
// (and --json).
ParsedArguments ParseArguments(int argc, const char* const* argv);

}  // namespace perekhod
