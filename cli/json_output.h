#pragma once
// The command line's results as one JSON object on one line, for scripts and
// other programs. Numbers are the record's doubles in their shortest text that
// reads back to the same double; texts are those the window shows, with "\n"
// for each line break.
//
//   {"type":1,"record":{"S":0.5,"H":300,...},"texts":{"angle":"56.92°",...},
//    "files":["400x200x300x0.5.scr"]}
//   with a split: ...,"gores":{"segments":4,"seam":0,"width":310.55...,"height":325.90...},...
//   with an offset: ...,"eccentric":{"offset":100,"seamAt":"shortest","angle":106.67...,"shortest":300,
//     "longest":360.55...,"width":962.62...,"height":541.98...,"area":0.30468...},...
//     (the angle in degrees, the area in m², the width and height the whole development's)
//   {"error":{"kind":"check","field":"EditS","message":"Введите толщину материала!"}}
//   {"error":{"kind":"platform","path":"sub/400x200x300x0.5.scr","message":"File access denied."},"files":[]}

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/nest_job.h"
#include "core/errors.h"
#include "core/shapes/shape.h"
#include "core/shapes/shape_inputs.h"
#include "core/gores.h"
#include "core/raschet_data.h"
#include "output/rezult_texts.h"

namespace perekhod {

// The shortest decimal text that reads back to `value` ("631.66", "1e+300"),
// independent of the locale; "null" for a value JSON cannot hold (inf, NaN).
std::string JsonNumber(double value);

// The calculated record, its on-screen texts, the split into gores when one was
// asked for (`gores` null otherwise), the eccentric transition's figures (when
// `eccentric` is not null), the nesting when one was (`nest` null otherwise)
// with its sheets' files, and the names of the files written:
//   "nest":{"sheet":[1250,2500],"gap":10,"margin":10,"quantity":10,"segments":4,"parts":40,
//           "sheets":4,"utilisation":0.67…,"layouts":[{"count":4,"parts":10,"file":"…_4seg_sheet1.dxf"}]}
std::string ResultsJson(const RaschetData& data, const RezultTexts& texts, const ShapePattern* gores,
                        const EccentricPattern* eccentric, const NestJob* nest,
                        const std::vector<std::string>& sheetFiles, const std::vector<std::string>& files);

// The names that a failed check gives its input: the window's name of the field
// that takes the focus ("EditS"), or the option's ("segments", "seam", "sheet",
// "offset", "seam-at", "bend-lines").
const char* InputName(Field field);
const char* InputName(GoreInput input);
const char* InputName(ShapeInput input);
const char* InputName(NestInput input);  // "nest", "quantity", "gap", "margin", "seam"

// A failed input check: the input's name and the message.
std::string CheckFailureJson(std::string_view input, std::string_view message);

// A platform failure with the file or folder it concerns (none: no "path"), its
// message (as the error box shows it) and the files written before it.
std::string PlatformFailureJson(std::string_view message, const std::optional<std::string>& path,
                                const std::vector<std::string>& files);

}  // namespace perekhod
