// The whole path of one calculation: five field texts (S, Dv, Dn, H and the
// object snap, in the order of the checks, separated by line feeds) through the
// checks, the calculation and both writers into a temporary folder. Every
// outcome is a check's message, an error-box message of the step that met it,
// or complete files: a 58-line script in its fixed pattern, a 28-line report,
// and a DXF that passed its self-check, CR LF throughout, no INF or NAN, no byte
// Windows-1251 leaves undefined.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/layouts/one_part.h"
#include "core/raschet.h"
#include "core/shapes/concentric_cone.h"
#include "core/texts.h"
#include "fuzz/number_text.h"
#include "output/cp1251.h"
#include "output/dxf.h"
#include "output/file_names.h"
#include "output/report.h"
#include "output/script.h"

using namespace perekhod;

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "whole_path_fuzzer: %s\n", what.c_str());
  std::abort();
}

// One folder for the whole run, emptied after every input.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "perekhod-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) Fail("no temporary folder");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }
  void Empty() const {
    for (const auto& entry : fs::directory_iterator(path_)) fs::remove_all(entry.path());
  }

 private:
  fs::path path_;
};

const TempFolder& Folder() {
  static const TempFolder folder;
  return folder;
}

FieldTexts SplitFields(std::string_view input) {
  FieldTexts texts;
  std::string* fields[] = {&texts.s, &texts.dv, &texts.dn, &texts.h, &texts.objectSnap};
  for (std::string* field : fields) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    *field = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
  }
  return texts;
}

void CheckFailure(const ValidationFailure& failure) {
  const ValidationFailure known[] = {
      {Tr(Text::EnterS), Field::EditS},   {Tr(Text::MinS), Field::EditS},
      {Tr(Text::EnterDv), Field::EditDv}, {Tr(Text::IncreaseDv), Field::EditDv},
      {Tr(Text::EnterDn), Field::EditDn}, {Tr(Text::IncreaseDn), Field::EditDn},
      {Tr(Text::EnterH), Field::EditH},   {Tr(Text::IncreaseH), Field::EditH},
      {Tr(Text::EnterObjectSnap), Field::EditObjectSnap},
      {Tr(Text::ObjectSnapDigits), Field::EditObjectSnap},
  };
  for (const auto& k : known) {
    if (failure == k) return;
  }
  Fail("an unknown check failure: " + failure.message);
}

// The checks may only refuse a text or a value too large for a double; the
// calculation may only meet an arithmetic fault.
void CheckCalculationError(const PlatformError& e, const FieldTexts& t) {
  const std::string message = e.what();
  if (message == Tr(Text::Overflow) || message == Tr(Text::InvalidOperation) || message == Tr(Text::DivisionByZero)) return;
  for (const std::string* text : {&t.s, &t.dv, &t.dn, &t.h}) {
    // The message is a C string: a text holding a NUL byte shows up to that byte.
    if (message == Tr(Text::NotANumber, {*text}).c_str()) return;
  }
  Fail("the calculation failed with: " + message);
}

std::string ReadFile(const fs::path& path) {
  std::string bytes;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail("a written file cannot be opened: " + path.string());
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  return bytes;
}

// The file's lines; fails on a lone CR or LF, a missing final CR LF, an undefined
// byte, or an INF or NAN anywhere.
std::vector<std::string> Lines(const std::string& bytes, const char* file) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const bool cr = bytes[i] == '\r';
    const bool lf = bytes[i] == '\n';
    if ((cr && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) || (lf && (i == 0 || bytes[i - 1] != '\r'))) {
      Fail(std::string("a lone CR or LF in the ") + file);
    }
    if (Cp1251ToUnicode(static_cast<unsigned char>(bytes[i])) < 0) Fail(std::string("byte 0x98 in the ") + file);
  }
  if (bytes.find("INF") != std::string::npos || bytes.find("NAN") != std::string::npos) {
    Fail(std::string("INF or NAN in the ") + file);
  }
  if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0) Fail(std::string("an unended ") + file);
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

bool IsPoint(const std::string& line) {
  const std::size_t comma = line.find(',');
  if (comma == std::string::npos) return false;
  const std::string_view text = line;
  for (const std::string_view half : {text.substr(0, comma), text.substr(comma + 1)}) {
    const auto n = SplitNumberText(half);
    if (!n || !FixedTextFault(*n, 10, 4).empty()) return false;
  }
  return true;
}

// The script's pattern: each run of lines is a fixed text, points, or the
// object-snap text.
enum class Kind { kText, kPoints, kObjectSnap };
struct Run {
  Kind kind;
  const char* text;
  int count;
};
constexpr Run kScriptPattern[] = {
    {Kind::kText, "_osmode", 1}, {Kind::kText, "0", 1},     {Kind::kText, "_spline", 1},
    {Kind::kPoints, "", 17},     {Kind::kText, "", 3},      {Kind::kText, "_spline", 1},
    {Kind::kPoints, "", 17},     {Kind::kText, "", 3},      {Kind::kText, "_line", 1},
    {Kind::kPoints, "", 2},      {Kind::kText, "", 1},      {Kind::kText, "_line", 1},
    {Kind::kPoints, "", 2},      {Kind::kText, "", 1},      {Kind::kText, "_zoom", 1},
    {Kind::kText, "_w", 1},      {Kind::kPoints, "", 2},    {Kind::kText, "_osmode", 1},
    {Kind::kObjectSnap, "", 1},
};

void CheckScript(const std::vector<std::string>& lines, const std::string& objectSnap) {
  std::size_t i = 0;
  for (const Run& run : kScriptPattern) {
    for (int k = 0; k < run.count; ++k, ++i) {
      if (i >= lines.size()) Fail("a script shorter than 58 lines");
      const std::string& line = lines[i];
      const bool ok = run.kind == Kind::kPoints ? IsPoint(line)
                      : run.kind == Kind::kText ? line == run.text
                                                : line == objectSnap;
      if (!ok) Fail("script line " + std::to_string(i + 1) + " out of pattern: " + line);
    }
  }
  if (i != lines.size()) Fail("a script longer than 58 lines");
}

// The whole concentric pattern's DXF: the file holds 2 ARC and 2 LINE entities
// and ends with EOF.
void WriteAndCheckDxf(const Layout& whole) {
  const fs::path dxf = Folder().path() / "pattern.dxf";
  try {
    WriteDxfFile(dxf.string(), whole);
  } catch (const PlatformError&) {
    return;  // a coordinate beyond the double range
  }
  const std::vector<std::string> lines = Lines(ReadFile(dxf), "DXF");
  if (std::count(lines.begin(), lines.end(), "ARC") != 2 || std::count(lines.begin(), lines.end(), "LINE") != 2 ||
      lines.back() != "EOF") {
    Fail("a DXF that is not one closed contour of 2 ARC and 2 LINE");
  }
}

void WriteAndCheckFiles(const RaschetData& data, const FieldTexts& texts) {
  // The whole pattern's self-check never fails for a calculated record.
  std::optional<Layout> whole;
  try {
    whole = OnePartLayout(BuildConcentricPattern(data).part);
  } catch (const PlatformError& e) {
    const std::string message = e.what();
    if (message.rfind(Tr(Text::SelfCheckFailed, {""}), 0) == 0) Fail(message);
    return;  // a coordinate beyond the double range
  }
  const fs::path script = Folder().path() / ScriptFileName(texts);
  const fs::path report = Folder().path() / ReportFileName(texts);
  try {
    WriteScriptFile(script.string(), *whole, texts.objectSnap);
    WriteReportFile(report.string(), data);
  } catch (const PlatformError&) {
    // A coordinate beyond the double range, or a file error: both go to the
    // error box, and the files stay as far as they were written.
    return;
  }
  CheckScript(Lines(ReadFile(script), "script"), texts.objectSnap);
  if (Lines(ReadFile(report), "report").size() != 28) Fail("a report that is not 28 lines");
  WriteAndCheckDxf(*whole);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FieldTexts texts = SplitFields(std::string_view(reinterpret_cast<const char*>(data), size));
  RaschetData record;
  try {
    if (const auto failure = Raschet(record, texts)) {
      CheckFailure(*failure);
      return 0;
    }
  } catch (const PlatformError& e) {
    CheckCalculationError(e, texts);
    return 0;
  }
  WriteAndCheckFiles(record, texts);
  Folder().Empty();
  return 0;
}
