/*
 * Builds the command line's one-line JSON answers: a calculation's results, a refused input or a
 * platform failure. Each builder fills an ordered tree, whose keys come out in the order they were
 * inserted, and hands it to JsonText, which has Append walk the tree and then adds the closing
 * line feed. Calculated figures are cast to double on entering the tree, and floating-point values
 * are written through JsonNumber. The InputName overloads share one lookup over a table for each
 * input enum and supply the names that a check failure carries.
 */
#include "cli/json_output.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/fp.h"
#include "output/nest_texts.h"
#include "output/rezult_texts.h"

namespace perekhod {

namespace {

using Json = nlohmann::ordered_json;

// An input and the name a failed check gives it.
template <class Input>
struct InputNaming {
  Input input;
  const char* name;
};

// The window's names of the fields.
constexpr InputNaming<Field> kFieldNames[] = {
    {Field::EditS, "EditS"},   {Field::EditDv, "EditDv"},
    {Field::EditDn, "EditDn"}, {Field::EditH, "EditH"},
    {Field::EditObjectSnap, "EditObjectSnap"},
};

// The sheet that a split is chosen by is named "sheet" here, while a nesting's sheet is "nest" in
// kNestInputNames, so a failure tells the two apart. "seam" is the same in both tables.
constexpr InputNaming<GoreInput> kGoreInputNames[] = {
    {GoreInput::Segments, "segments"}, {GoreInput::Seam, "seam"}, {GoreInput::Sheet, "sheet"}};

constexpr InputNaming<ShapeInput> kShapeInputNames[] = {
    {ShapeInput::Offset, "offset"}, {ShapeInput::SeamAt, "seam-at"}, {ShapeInput::BendLines, "bend-lines"}};

// The options' names of a nesting's inputs.
constexpr InputNaming<NestInput> kNestInputNames[] = {{NestInput::Sheet, "nest"},
                                                      {NestInput::Quantity, "quantity"},
                                                      {NestInput::Gap, "gap"},
                                                      {NestInput::Margin, "margin"},
                                                      {NestInput::Seam, "seam"}};

// The name the table gives the input; empty when it has none.
template <class Input, std::size_t N>
const char* NameIn(const InputNaming<Input> (&table)[N], Input input) {
  for (const auto& entry : table) {
    if (entry.input == input) return entry.name;
  }
  // Reached only by an enumerator without a row: a new one needs its row, or its failures carry an
  // empty field name.
  return "";
}

// A message of the program with its "\r" line breaks as "\n".
std::string WithLineFeeds(std::string_view message) {
  // Replaces byte for byte, so the length stays the same and a "\r\n" pair would become two line
  // feeds.
  std::string text(message);
  for (char& c : text) {
    if (c == '\r') c = '\n';
  }
  return text;
}

// The value as JSON text. nlohmann's own writer is not always shortest for
// floating-point numbers, so those are written by JsonNumber; strings go through
// nlohmann's escaping, with any byte that is not UTF-8 replaced by U+FFFD.
void Append(const Json& value, std::string& out) {
  // Containers are walked here rather than dumped whole, because a dump would leave the
  // floating-point numbers inside them to nlohmann's writer.
  switch (value.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, element] : value.items()) {
        if (!first) out += ',';
        first = false;
        // The key is wrapped as a Json string so that it takes the default branch and gets the
        // same quotes and escaping as a string value.
        Append(Json(key), out);
        out += ':';
        Append(element, out);
      }
      out += '}';
      return;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& element : value) {
        if (!first) out += ',';
        first = false;
        Append(element, out);
      }
      out += ']';
      return;
    }
    case Json::value_t::number_float:
      // A whole double such as 300 becomes 300, without the ".0" that nlohmann's dump would add.
      out += JsonNumber(value.get<double>());
      return;
    default:
      // Strings, integers, booleans and null end up here. The -1 asks for compact text, and the
      // replace handler matters because the default one throws on bytes that are not UTF-8.
      out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
      return;
  }
}

std::string JsonText(const Json& value) {
  std::string out;
  Append(value, out);
  return out + "\n";
}

}  // namespace

std::string JsonNumber(double value) {
  // Must come before the conversion: to_chars would write "inf" or "nan", which no JSON reader has
  // to accept.
  if (!std::isfinite(value)) return "null";
  // The longest shortest form of a double, such as -2.2250738585072014e-308, takes 24 characters,
  // so the buffer always suffices and the error code needs no test. to_chars writes no terminating
  // zero, hence the string is built from the end pointer.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

const char* InputName(Field field) { return NameIn(kFieldNames, field); }
const char* InputName(GoreInput input) { return NameIn(kGoreInputNames, input); }
const char* InputName(ShapeInput input) { return NameIn(kShapeInputNames, input); }
const char* InputName(NestInput input) { return NameIn(kNestInputNames, input); }

// Fills two objects side by side: `results` gets the numbers and `shown` the display texts. Each
// optional block adds to both, so `shown` can be attached only after the last of them. A null
// pointer leaves its block's keys out altogether rather than writing them as null.
std::string ResultsJson(const RaschetData& data, const RezultTexts& texts, const ShapePattern* gores,
                        const EccentricPattern* eccentric, const NestJob* nest,
                        const std::vector<std::string>& sheetFiles, const std::vector<std::string>& files) {
  Json record = Json::object();
  // The table pairs each key with a pointer to a member of the record, so its order is the order
  // of the keys in the output.
  for (const auto& field : kRecordFields) record[field.name] = data.*field.member;
  Json shown = Json::object();
  // The key itself depends on the type: a reader finds either "A" or "A_dop", never both.
  shown[texts.type1 ? "A" : "A_dop"] = texts.angle;
  shown["angleHint"] = texts.angleHint;
  shown["Rk"] = texts.rk;
  shown["Rkm"] = texts.rkm;
  shown["B1"] = texts.b1;
  shown["B2"] = texts.b2;
  shown["summary"] = WithLineFeeds(texts.summary);

  Json results = Json::object();
  results["type"] = texts.type1 ? 1 : 2;
  results["record"] = std::move(record);
  if (eccentric != nullptr) {
    const EccentricFigures& f = eccentric->figures;
    shown["eccentric"] = EccentricLine(*eccentric);
    Json shape = Json::object();
    shape["offset"] = static_cast<double>(f.offset);
    shape["seamAt"] = eccentric->shape.seam == SeamAt::Shortest ? "shortest" : "longest";
    shape["angle"] = static_cast<double>(f.angle * fp::kRadToDeg);
    shape["shortest"] = static_cast<double>(f.shortest);
    shape["longest"] = static_cast<double>(f.longest);
    shape["width"] = static_cast<double>(f.width);
    shape["height"] = static_cast<double>(f.height);
    shape["area"] = static_cast<double>(f.area / 1e6L);
    // From mm² to m²: 1500000 becomes 1.5. The division is done in long double and rounded to
    // double once.
    results["eccentric"] = std::move(shape);
  }
  if (gores != nullptr) {
    shown["segments"] = SegmentsLine(*gores);
    const GoreSplit split = SplitOf(*gores);
    const Box largest = LargestGoreExtent(*gores);
    Json chosen = Json::object();
    chosen["segments"] = split.segments;
    chosen["seam"] = static_cast<double>(split.seam);
    chosen["width"] = static_cast<double>(largest.width());
    chosen["height"] = static_cast<double>(largest.height());
    results["gores"] = std::move(chosen);
  }
  if (nest != nullptr) {
    const NestSettings& settings = nest->request.settings;
    shown["nest"] = NestSummaryLine(nest->nest, settings.sheet);
    Json object = Json::object();
    // A braced list of two numbers becomes a JSON array, [width, length].
    object["sheet"] = {static_cast<double>(settings.sheet.width), static_cast<double>(settings.sheet.length)};
    object["gap"] = static_cast<double>(settings.gap);
    object["margin"] = static_cast<double>(settings.margin);
    object["quantity"] = nest->request.quantity;
    // With no split to show, the count is 1.
    object["segments"] = gores != nullptr ? SplitOf(*gores).segments : 1;
    object["parts"] = nest->nest.parts;
    object["sheets"] = nest->nest.sheets;
    object["utilisation"] = static_cast<double>(nest->nest.utilisation);
    Json layouts = Json::array();
    // Layouts and sheetFiles are matched by index, so the caller must pass the names in the order
    // of the layouts and without gaps. A list that is too short makes at() throw
    // std::out_of_range.
    for (std::size_t i = 0; i < nest->nest.layouts.size(); ++i) {
      const SheetLayout& layout = nest->nest.layouts[i];
      Json entry = Json::object();
      // "count" is the number of sheets cut to this layout and "parts" the number on one such
      // sheet: a count of 4 with 10 parts stands for 40 parts.
      entry["count"] = layout.sheets;
      entry["parts"] = layout.layout.placements.size();
      entry["file"] = sheetFiles.at(i);
      layouts.push_back(std::move(entry));
    }
    object["layouts"] = std::move(layouts);
    results["nest"] = std::move(object);
  }
  results["texts"] = std::move(shown);
  results["files"] = files;
  return JsonText(results);
}

std::string CheckFailureJson(std::string_view input, std::string_view message) {
  Json error = Json::object();
  error["kind"] = "check";
  error["field"] = std::string(input);
  // Check messages may hold "\r" breaks, which readers of the JSON are promised as "\n".
  error["message"] = WithLineFeeds(message);
  Json failure = Json::object();
  failure["error"] = std::move(error);
  return JsonText(failure);
}

std::string PlatformFailureJson(std::string_view message, const std::optional<std::string>& path,
                                const std::vector<std::string>& files) {
  Json error = Json::object();
  error["kind"] = "platform";
  // Without a path the key is absent, not null or empty.
  if (path) error["path"] = *path;
  error["message"] = std::string(message);
  Json failure = Json::object();
  failure["error"] = std::move(error);
  // Placed beside "error", not inside it, and written as [] when no file was finished, so a script
  // can always read the list.
  failure["files"] = files;
  return JsonText(failure);
}

}  // namespace perekhod
