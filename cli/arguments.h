#pragma once
// The command line's arguments: what they ask for, and the usage text. Every
// TEXT is taken exactly as given, also when it starts with "-" or is empty, so
// the input checks see what the user typed.

#include <optional>
#include <string>
#include <string_view>

#include "cli/gore_choice.h"
#include "cli/job.h"
#include "core/raschet_data.h"

namespace perekhod {

inline constexpr std::string_view kUsage =
    "usage: perekhod-cli [--dv TEXT] [--dn TEXT] [--h TEXT] [--s TEXT] [--osnap TEXT]\n"
    "                    [--scr] [--report] [--dxf] [--pdf] [--svg] [--paper A4|A3|plotter]\n"
    "                    [--segments N | --sheet WxL] [--seam MM] [--json] [--dir DIR]\n"
    "       perekhod-cli --batch FILE.csv|- [--out FILE] [--scr] [--report] [--dxf] [--pdf]\n"
    "                    [--svg] [--paper A4|A3|plotter] [--dir DIR]\n"
    "       perekhod-cli -h | --help | --version\n"
    "  --dv, --dn, --h, --s, --osnap  field texts (defaults 200, 400, 300, 0.5, 15359)\n"
    "  --scr          write the drawing script\n"
    "  --report       write the calculation report\n"
    "  --dxf          write the DXF of one gore (the whole pattern without a split)\n"
    "  --pdf          write the printable template at 1:1, tiled on the paper\n"
    "  --svg          write the pattern at 1:1 as SVG\n"
    "  --paper P      the template's paper: A4 (default), A3, or plotter (one page)\n"
    "  --segments N   split the pattern into N equal gores, 1 to 100 (default 1)\n"
    "  --sheet WxL    split it into the fewest gores that fit a sheet of W x L mm\n"
    "  --seam MM      seam allowance along one radial edge of each gore (default 0)\n"
    "  --json         print the results and the file names as one JSON object\n"
    "  --dir DIR      folder for the files (default: the current directory)\n"
    "  --batch FILE   one calculation per row of a CSV table (- for standard input)\n"
    "  --out FILE     the batch's results table (default: standard output)\n"
    "  -h, --help     print this text\n"
    "  --version      print the version\n";

struct CliOptions {
  FieldTexts texts;
  GoreTexts gores;
  OutputRequest outputs;
  bool json = false;
  std::string dir;  // empty: the current directory
  std::optional<std::string> batch;  // the batch's table, "-" for standard input
  std::optional<std::string> out;    // the batch's results file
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
// than A4, A3 or plotter (in any case), --sheet together with --segments,
// --out without --batch, and with --batch the options whose texts come from
// its rows (and --json).
ParsedArguments ParseArguments(int argc, const char* const* argv);

}  // namespace perekhod
