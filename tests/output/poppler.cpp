/*
 * Runs poppler's command line tools and turns what they print or draw into sizes, texts, pixels
 * and word boxes that tests can compare. Shell starts the tools and Number reads the figures in
 * their output. Both report a failure to the running test without stopping it, so callers still
 * get a value back, possibly empty or NaN.
 */
#include "tests/output/poppler.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// cairo and fontconfig keep their font caches for the life of the process; the
// leak checker of the sanitizer build is given them back at the end.
class FontCaches : public ::testing::Environment {
 public:
  // cairo goes first, because its cached fonts hold fontconfig objects that FcFini is about to
  // release.
  void TearDown() override {
    cairo_debug_reset_static_data();
    FcFini();
  }
};
// The variable exists only to make the registration run during static initialisation, before the
// tests start. GoogleTest owns the environment and deletes it.
const auto* const kFontCaches = ::testing::AddGlobalTestEnvironment(new FontCaches);

}  // namespace

// Binary mode keeps the bytes as they are on disk, which images and PDF comparisons need. A file
// that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Only standard output is collected. A non-zero exit status fails the test, but the text read so
// far is still returned.
std::string Shell(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return out;
  }
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  EXPECT_EQ(::pclose(pipe), 0) << command;
  return out;
}

// from_chars ignores the locale, so the point stays the decimal sign under any of them. Characters
// after the number are not checked, and text without a number leaves NaN, which compares equal to
// nothing.
double Number(std::string_view text) {
  double value = NAN;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(ec, std::errc()) << text;
  return value;
}

std::vector<std::pair<double, double>> PageSizes(const std::string& pdf) {
  const std::string info = Shell("pdfinfo -f 1 -l 9999 '" + pdf + "'");
  std::vector<std::pair<double, double>> sizes;
  for (std::size_t at = 0, end; at < info.size(); at = end + 1) {
    end = info.find('\n', at);
    if (end == std::string::npos) end = info.size();
    const std::string_view line = std::string_view(info).substr(at, end - at);
    const std::size_t size = line.find(" size: ");
    // The space after "Page" keeps out the "Pages:" line of the same output.
    if (!line.starts_with("Page ") || size == std::string_view::npos) continue;
    // 7 is the length of " size: ". From "841.89 x 595.276 pts" the width runs up to " x " and the
    // height from there to " pts".
    const std::size_t w = line.find_first_not_of(' ', size + 7);
    const std::size_t x = line.find(" x ", w);
    const std::size_t pts = line.find(" pts", x);
    sizes.emplace_back(Number(line.substr(w, x - w)), Number(line.substr(x + 3, pts - x - 3)));
  }
  return sizes;
}

std::string PageText(const std::string& pdf, int page) {
  return Shell("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
             pdf + "' -");
}

Grey Render(const std::string& pdf, int page, int dpi) {
  // The page and the resolution are part of the name, so renderings of one PDF do not overwrite
  // each other. With -singlefile pdftoppm adds just ".pgm" to it.
  const std::string stem = pdf + "-" + std::to_string(page) + "-" + std::to_string(dpi);
  Shell("pdftoppm -gray -singlefile -r " + std::to_string(dpi) + " -f " + std::to_string(page) +
      " -l " + std::to_string(page) + " '" + pdf + "' '" + stem + "'");
  const std::string pgm = ReadFile(stem + ".pgm");
  // "P5\n<width> <height>\n255\n" and the rows.
  Grey g;
  std::size_t at = 3;
  // Reads the number up to the stop character and steps past it, so the calls must follow the
  // order of the header.
  auto next = [&](char stop) {
    const std::size_t end = pgm.find(stop, at);
    const int v = static_cast<int>(Number(std::string_view(pgm).substr(at, end - at)));
    at = end + 1;
    return v;
  };
  g.width = next(' ');
  g.height = next('\n');
  // The greatest grey value is not kept, but it has to be passed for the pixels to start at the
  // right byte.
  next('\n');
  g.pixels = pgm.substr(at);
  EXPECT_EQ(g.pixels.size(), static_cast<std::size_t>(g.width) * g.height);
  return g;
}

std::vector<double> Numbers(const std::string& text) {
  std::vector<double> numbers;
  for (std::size_t at = text.find_first_not_of(" ,\n"); at != std::string::npos;
       at = text.find_first_not_of(" ,\n", at)) {
    // After the last number no separator is found, and min turns npos into the end of the text.
    const std::size_t end = std::min(text.find_first_of(" ,\n", at), text.size());
    numbers.push_back(Number(std::string_view(text).substr(at, end - at)));
    at = end;
  }
  return numbers;
}

std::vector<Word> Words(const std::string& pdf) {
  const std::string xml = Shell("pdftotext -bbox-layout '" + pdf + "' -");
  // Finds the first such attribute after the tag's start, so the tag must carry it; otherwise a
  // later tag's value would be read. The 2 skips the equals sign and the opening quote.
  const auto attribute = [&](std::size_t tag, const char* name) {
    const std::size_t at = xml.find(std::string(name) + "=\"", tag) + std::strlen(name) + 2;
    return Number(std::string_view(xml).substr(at, xml.find('"', at) - at));
  };
  std::vector<Word> words;
  int page = 0;
  bool upright = false;
  // Tags are met in document order, so a word belongs to the page and the line opened last before
  // it.
  for (std::size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
    if (xml.compare(at, 6, "<page ") == 0) ++page;
    if (xml.compare(at, 6, "<line ") == 0) {
      // A line is upright when it is taller than wide over more than a few
      // characters (a lone digit is taller than wide either way).
      const std::size_t end = xml.find("</line>", at);
      std::size_t characters = 0;
      for (std::size_t w = xml.find("<word ", at); w < end; w = xml.find("<word ", w + 1)) {
        const std::size_t text = xml.find('>', w) + 1;
        characters += xml.find('<', text) - text;
      }
      const double width = attribute(at, "xMax") - attribute(at, "xMin");
      upright = attribute(at, "yMax") - attribute(at, "yMin") > width && characters > 3;
    }
    if (xml.compare(at, 6, "<word ") == 0) {
      const std::size_t text = xml.find('>', at) + 1;
      const double width = attribute(at, "xMax") - attribute(at, "xMin");
      const double height = attribute(at, "yMax") - attribute(at, "yMin");
      // Width and height are those of the box on the page, not swapped for an upright line, whose
      // font size therefore shows in the width.
      words.push_back({page, xml.substr(text, xml.find('<', text) - text), width, height, upright,
                       (attribute(at, "xMin") + attribute(at, "xMax")) / 2,
                       (attribute(at, "yMin") + attribute(at, "yMax")) / 2});
    }
  }
  return words;
}
