#include "output/report.h"

#include <langinfo.h>
#include <locale.h>

#include <ctime>

#include "core/fp.h"
#include "core/geometry.h"
#include "output/format.h"
#include "output/text_file.h"

using notation::F0;
using notation::F2;
using notation::F3;

namespace {

std::string G(long double v) { return FormatGeneral(v); }

// The user's time settings (LC_TIME from the environment, the C locale where it
// names none that is installed), opened once for the life of the process.
locale_t UserTimeLocale() {
  static const locale_t user = [] {
    const locale_t found = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    return found != static_cast<locale_t>(nullptr)
               ? found
               : newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(nullptr));
  }();
  return user;
}

// The current moment formatted with one of the user's LC_TIME patterns.
std::string NowInUserFormat(nl_item pattern) {
  const locale_t user = UserTimeLocale();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[128];
  const std::size_t n = strftime_l(buffer, sizeof buffer, nl_langinfo_l(pattern, user), &local, user);
  return std::string(buffer, n);
}

}  // namespace

std::string CurrentDateText() { return NowInUserFormat(D_FMT); }
std::string CurrentTimeText() { return NowInUserFormat(T_FMT); }

std::vector<std::string> ReportLines(const RaschetData& d, std::string_view date,
                                     std::string_view time) {
  const bool type1 = IsType1(d);
  const std::string angle = type1 ? "A= " + F2(d.A * fp::kRadToDeg)
                                  : "A_dop= " + F2(d.A_dop * fp::kRadToDeg);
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
  const std::string date = CurrentDateText();
  const std::string time = CurrentTimeText();
  WriteTextFile(fileName, ReportLines(data, date, time));
}
