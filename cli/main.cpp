// perekhod-cli: the calculation without a window. Five field texts in (as if
// typed into the window), the results on standard output, and on request the
// drawing script and the report, byte for byte as the window's buttons write them.

#include <cstdio>
#include <string>
#include <string_view>

#include "core/raschet.h"
#include "core/errors.h"
#include "output/file_names.h"
#include "output/platform.h"
#include "output/program_entry.h"
#include "output/report.h"
#include "output/rezult_texts.h"
#include "output/script.h"

namespace {

constexpr const char* kUsage =
    "usage: perekhod-cli [--dv TEXT] [--dn TEXT] [--h TEXT] [--s TEXT] [--osnap TEXT]\n"
    "                    [--scr] [--report] [--dir DIR]\n"
    "  --dv, --dn, --h, --s, --osnap  field texts (defaults 200, 400, 300, 0.5, 15359)\n"
    "  --scr       write the drawing script\n"
    "  --report    write the calculation report\n"
    "  --dir DIR   folder for the files (default: the current directory)\n";

constexpr int kExitCheck = 1;
constexpr int kExitPlatform = 2;
constexpr int kExitUsage = 64;

struct Options {
  FieldTexts texts;
  bool script = false;
  bool report = false;
  std::string dir;
};

void Write(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

void WriteLine(std::string_view text) {
  Write(stdout, text);
  Write(stdout, "\n");
}

// A program text as a terminal shows it: a carriage return starts a new line.
std::string Shown(std::string text) {
  for (char& c : text) {
    if (c == '\r') c = '\n';
  }
  return text;
}

// Parses the arguments; returns -1 to go on, else the exit status.
int ParseOptions(int argc, char** argv, Options& o) {
  struct TextOption {
    const char* name;
    std::string* target;
  };
  const TextOption textOptions[] = {{"--dv", &o.texts.dv}, {"--dn", &o.texts.dn},
                                    {"--h", &o.texts.h},   {"--s", &o.texts.s},
                                    {"--osnap", &o.texts.objectSnap}, {"--dir", &o.dir}};
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      Write(stdout, kUsage);
      return 0;
    }
    if (arg == "--scr") {
      o.script = true;
      continue;
    }
    if (arg == "--report") {
      o.report = true;
      continue;
    }
    bool known = false;
    for (const auto& option : textOptions) {
      if (arg != option.name) continue;
      if (i + 1 >= argc) {
        Write(stderr, kUsage);
        return kExitUsage;
      }
      *option.target = argv[++i];
      known = true;
      break;
    }
    if (!known) {
      Write(stderr, kUsage);
      return kExitUsage;
    }
  }
  return -1;
}

void PrintResults(const RezultTexts& t) {
  WriteLine((t.type1 ? "A= " : "A_dop= ") + t.angle + " (" + t.angleHint + ")");
  WriteLine("Rk= " + t.rk);
  WriteLine("Rkm= " + t.rkm);
  WriteLine("B1= " + t.b1);
  WriteLine("B2= " + t.b2);
  WriteLine(Shown(t.summary));
}

int Run(const Options& o) {
  RaschetData data;
  if (const auto failure = Raschet(data, o.texts)) {
    Write(stderr, Shown(failure->message) + "\n");
    return kExitCheck;
  }
  PrintResults(BuildRezultTexts(data));
  std::fflush(stdout);

  if ((o.script || o.report) && !o.dir.empty()) platform::ChangeCurrentFolder(o.dir);
  if (o.script) {
    const std::string name = ScriptFileName(o.texts);
    WriteScriptFile(name, data, o.texts.objectSnap);
    WriteLine(name);
  }
  if (o.report) {
    const std::string name = ReportFileName(o.texts);
    WriteReportFile(name, data);
    WriteLine(name);
  }
  return 0;
}

}  // namespace

int Utf8Main(int argc, char** argv) {
  Options options;
  if (const int status = ParseOptions(argc, argv, options); status >= 0) return status;
  try {
    return Run(options);
  } catch (const PlatformError& error) {
    std::fflush(stdout);
    Write(stderr, ErrorBoxText(error.what()) + "\n");
    return kExitPlatform;
  }
}
