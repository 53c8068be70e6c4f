#include "cli/arguments.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "cli/terminal_text.h"
#include "core/texts.h"
#include "output/outputs.h"

namespace perekhod {

namespace {

struct ValueOption {
  const char* name;
  std::string* target;
};

struct FlagOption {
  std::string_view names;  // CLI11's list: "--scr", "-h,--help"
  bool* target;
  std::string_view longName() const {
    return names.substr(names.rfind(',') + 1);  // npos + 1 is 0: a single name
  }
};

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// What CLI11 found wrong, in our words. It names the option at the start of its
// message: "--dv: 1 required TEXT missing", "scr was given a disallowed flag override".
std::string MismatchProblem(std::string_view message, const std::vector<ValueOption>& values,
                            const std::vector<FlagOption>& flags) {
  for (const auto& option : values) {
    if (StartsWith(message, std::string(option.name) + ":")) return Tr(Text::NeedsValue, {option.name});
  }
  for (const auto& option : flags) {
    const std::string_view name = option.longName();
    if (StartsWith(message, std::string(name.substr(2)) + " ")) return Tr(Text::TakesNoValue, {name});
  }
  return EscapeControls(message);
}

// The first argument that no option took, as a problem; empty when there is
// none. The end-of-options mark "--" is no fault, and after it every argument
// is a plain one.
std::string ExtraProblem(const std::vector<std::string>& extras) {
  const bool afterMark = !extras.empty() && extras[0] == "--";
  if (extras.size() == (afterMark ? 1u : 0u)) return "";
  const std::string& arg = extras[afterMark ? 1 : 0];
  if (!afterMark && arg.size() > 1 && arg[0] == '-') return Tr(Text::UnknownOption, {EscapeControls(arg)});
  return Tr(Text::UnexpectedArgument, {EscapeControls(arg)});
}

// The arguments as CLI11 reads them, with "--name=" for a value option split
// into "--name" and an empty text: CLI11 would take the next argument instead.
// An argument that a value option takes as its text is left as it is.
std::vector<std::string> WithEmptyValues(int argc, const char* const* argv, const std::vector<ValueOption>& values) {
  const auto isValueOption = [&](std::string_view arg) {
    return std::any_of(values.begin(), values.end(), [&](const ValueOption& o) { return arg == o.name; });
  };
  std::vector<std::string> args;
  bool taken = false;  // the argument is the text of the option before it
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!taken && !arg.empty() && arg.back() == '=' && isValueOption(arg.substr(0, arg.size() - 1))) {
      args.emplace_back(arg.substr(0, arg.size() - 1));
      args.emplace_back();
      continue;
    }
    args.emplace_back(arg);
    if (!taken && arg == "--") {
      for (++i; i < argc; ++i) args.emplace_back(argv[i]);
      break;
    }
    taken = !taken && isValueOption(arg);
  }
  return args;
}

// What is wrong in combining --batch (or --out) with the other options; empty
// when nothing is.
std::string BatchClash(const CLI::App& app) {
  const bool batch = app.count("--batch") != 0;
  if (!batch) return app.count("--out") != 0 ? Tr(Text::OutNeedsBatch) : "";
  // A batch takes these texts from the rows of its table.
  for (const char* name : {"--dv", "--dn", "--h", "--s", "--osnap", "--offset", "--seam-at", "--bend-lines",
                           "--segments", "--sheet", "--seam", "--nest", "--quantity", "--gap", "--margin", "--json"}) {
    if (app.count(name) != 0) return Tr(Text::NotWithBatch, {name});
  }
  return "";
}

// What is wrong in giving a nesting's settings without its sheet; empty when
// nothing is.
std::string NestClash(const CLI::App& app) {
  if (app.count("--nest") != 0) return "";
  for (const char* name : {"--quantity", "--gap", "--margin"}) {
    if (app.count(name) != 0) return Tr(Text::NeedsNest, {name});
  }
  return "";
}

}  // namespace

ParsedArguments ParseArguments(int argc, const char* const* argv) {
  ParsedArguments parsed;
  CliOptions& o = parsed.options;
  bool help = false;
  bool version = false;
  std::string segments, sheet, bendLines, nest;  // kept only when given
  std::string paper = "A4";
  std::string batch, out, language;
  const std::vector<ValueOption> values = {
      {"--dv", &o.texts.dv},   {"--dn", &o.texts.dn},           {"--h", &o.texts.h},
      {"--s", &o.texts.s},     {"--osnap", &o.texts.objectSnap}, {"--segments", &segments},
      {"--sheet", &sheet},     {"--seam", &o.gores.seam},        {"--paper", &paper},
      {"--dir", &o.dir},       {"--batch", &batch},              {"--out", &out},
      {"--offset", &o.shape.offset}, {"--seam-at", &o.shape.seamAt}, {"--bend-lines", &bendLines},
      {"--nest", &nest},       {"--quantity", &o.nest.quantity}, {"--gap", &o.nest.gap},
      {"--margin", &o.nest.margin}, {"--lang", &language}};
  std::vector<FlagOption> flags;
  for (const OutputRow& row : Outputs()) {
    flags.push_back({row.flag, &o.outputs.wanted[static_cast<std::size_t>(row.kind)]});
  }
  flags.insert(flags.end(), {{"--json", &o.json}, {"--version", &version}, {"-h,--help", &help}});

  CLI::App app;
  app.set_help_flag();  // the usage text is our own
  app.allow_extras();   // collected and reported below, in our words
  for (const auto& option : values) {
    // A plain string target: CLI11 stores the argument as it is, converting nothing.
    app.add_option(option.name, *option.target)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  }
  for (const auto& option : flags) app.add_flag(std::string(option.names), *option.target)->disable_flag_override();

  try {
    std::vector<std::string> args = WithEmptyValues(argc, argv, values);
    std::reverse(args.begin(), args.end());  // CLI11 takes them from the back
    app.parse(args);
  } catch (const CLI::ArgumentMismatch& e) {
    parsed.action = CliAction::kUsageError;
    parsed.problem = MismatchProblem(e.what(), values, flags);
    return parsed;
  } catch (const CLI::ParseError& e) {
    parsed.action = CliAction::kUsageError;
    parsed.problem = EscapeControls(e.what());
    return parsed;
  }
  if (app.count("--segments") != 0) o.gores.segments = segments;
  if (app.count("--sheet") != 0) o.gores.sheet = sheet;
  if (app.count("--bend-lines") != 0) o.shape.bendLines = bendLines;
  if (app.count("--nest") != 0) o.nest.sheet = nest;
  if (app.count("--batch") != 0) o.batch = batch;
  if (app.count("--out") != 0) o.out = out;
  const std::optional<Paper> chosenPaper = PaperByName(paper);
  if (chosenPaper) o.outputs.paper = *chosenPaper;
  if (app.count("--lang") != 0) o.language = LanguageNamed(language);
  if (std::string problem = ExtraProblem(app.remaining()); !problem.empty()) {
    parsed.action = CliAction::kUsageError;
    parsed.problem = std::move(problem);
  } else if (!chosenPaper) {
    parsed.action = CliAction::kUsageError;
    parsed.problem = Tr(Text::PaperChoice, {EscapeControls(paper)});
  } else if (std::holds_alternative<ShapeInputFailure>(ParseSeamAt(o.shape.seamAt))) {
    parsed.action = CliAction::kUsageError;
    parsed.problem = Tr(Text::SeamAtUsage, {EscapeControls(o.shape.seamAt)});
  } else if (app.count("--lang") != 0 && !o.language) {
    parsed.action = CliAction::kUsageError;
    parsed.problem = Tr(Text::LanguageChoice, {EscapeControls(language)});
  } else if (const std::string clash = BatchClash(app); !clash.empty()) {
    parsed.action = CliAction::kUsageError;
    parsed.problem = clash;
  } else if (const std::string clash = NestClash(app); !clash.empty()) {
    parsed.action = CliAction::kUsageError;
    parsed.problem = clash;
  } else if (o.gores.segments && o.gores.sheet) {
    // The sheet chooses the count, so the two cannot both be given.
    parsed.action = CliAction::kUsageError;
    parsed.problem = Tr(Text::SheetWithSegments);
  } else if (help) {
    parsed.action = CliAction::kHelp;
  } else if (version) {
    parsed.action = CliAction::kVersion;
  }
  return parsed;
}

}  // namespace perekhod
