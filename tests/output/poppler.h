#pragma once
// Reading the PDF and SVG drawings back with tools somebody else wrote: poppler's
// pdfinfo, pdftotext and pdftoppm, run through the shell.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

std::string ReadFile(const std::filesystem::path& p);

// Runs a shell command and gives its standard output; a failing command fails the test.
std::string Shell(const std::string& command);

double Number(std::string_view text);
// The numbers of a text, separated by spaces, commas or line ends.
std::vector<double> Numbers(const std::string& text);

// Every "Page    k size:  W x H pts" line of pdfinfo, as {W, H}.
std::vector<std::pair<double, double>> PageSizes(const std::string& pdf);

std::string PageText(const std::string& pdf, int page);

// A page rendered by poppler in 8-bit grey (255 is white).
struct Grey {
  int width = 0, height = 0;
  std::string pixels;
  int At(int x, int y) const {
    return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * width + x]);
  }
};

Grey Render(const std::string& pdf, int page, int dpi);

// Every word poppler reads with its box (pdftotext -bbox-layout), and whether
// its line runs up the page.
struct Word {
  int page = 0;
  std::string text;
  double width = 0, height = 0;    // pt
  bool upright = false;            // its line runs up the page
  double centreX = 0, centreY = 0;  // pt from the page's top-left corner
};

std::vector<Word> Words(const std::string& pdf);

// poppler's word box spans the font's ascent and descent, 1.163 em for DejaVu
// Sans, across the line.
inline constexpr double kBoxPerEm = 1.163;
