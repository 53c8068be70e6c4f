/*
 * Turns a finished calculation into the fixed Russian text of the report and writes it to disk.
 * WriteReportFile gets the date and time as text, ReportLines sets them and the figures into a
 * list of lines, and WriteTextFile stores that list. No dimension is worked out here: the figures
 * arrive ready in RaschetData and are just rounded and converted, radians to degrees and mm² to
 * m².
 */
#include "output/report.h"

#include "core/fp.h"
#include "core/geometry.h"
#include "output/format.h"
#include "output/platform.h"
#include "output/text_file.h"

namespace perekhod {

using notation::F0;
using notation::F2;
using notation::F3;

namespace {

// For the inputs, which show no forced decimals: a 10 reads as 10, where F2 would give 10.00.
std::string G(long double v) { return FormatGeneral(v); }

}  // namespace

std::vector<std::string> ReportLines(const RaschetData& d, std::string_view date,
                                     std::string_view time) {
  // The type decides which angle is printed and under which label. AngleDeg and AngleMin are
  // printed beside it for both types, so they must already belong to the angle chosen here.
  const bool type1 = IsType1(d);
  const std::string angle = type1 ? "A= " + F2(d.A * fp::kRadToDeg)
                                  : "A_dop= " + F2(d.A_dop * fp::kRadToDeg);
  // Areas are held in mm², hence the division: 1250000 prints as 1.250 кв.м. Masses are already in
  // kg and go out undivided.
  return {
      "Результаты расчета перехода прямого",
      "с круглого сечения на круглое",
      "(расчет проведен " + std::string(date) + " в " + std::string(time),
      "программой Qir_KVELMANTOR).",
      "Данные приведены в мм. Если единица измерения",
      "другая - это указывается дополнительно.",
      "",
      "Исходные данные:",
      "Dv= " + G(d.Dv) + "  Dn= " + G(d.Dn) + "  H= " + G(d.H) + "  S= " + G(d.S),
      "",
      "Расчетные данные:",
      "",
      "- исполнительные размеры перехода:",
      "Rk= " + F2(d.Rk) + "  Rkm= " + F2(d.Rkm),
      angle + "°" + " (" + F0(d.AngleDeg) + "°" + F0(d.AngleMin) + "'" + ")",
      "",
      "- заготовка:",
      "  площадь: B1(" + F2(d.B1) + ") х B2(" + F2(d.B2) + ") = " + F3(d.BlankArea / 1000000.0L) +
          " кв.м;",
      "  вес (кг): стальная: " + F3(d.BlankMassSteel) + ";" + " алюминиевая: " +
          F3(d.BlankMassAluminium) + ";",
      "            медная: " + F3(d.BlankMassCopper) + ".",
      "",
      "- развертка:",
      "  площадь: " + F3(d.RazvArea / 1000000.0L) + " кв.м;",
      "  вес (кг): стальная: " + F3(d.RazvMassSteel) + ";" + " алюминиевая: " +
          F3(d.RazvMassAluminium) + ";",
      "  медная: " + F3(d.RazvMassCopper) + ".",
      "",
      "Надеюсь, Вы довольны результатами работы программы.",
      "Успехов!",
  };
}

void WriteReportFile(const std::string& fileName, const RaschetData& data) {
  // Must outlive the ReportLines call, which receives views of these texts and not its own copies.
  const platform::DateTimeTexts stamp = platform::UserDateTimeTexts();
  WriteTextFile(fileName, ReportLines(data, stamp.date, stamp.time));
}

}  // namespace perekhod
