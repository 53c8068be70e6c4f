#pragma once
// Output file names, built from the raw field texts and cut to a fixed number of
// characters (not bytes), and the button captions that show them.

#include <string>
#include <string_view>

#include "core/raschet_data.h"

// Dn x Dv x H x S ".scr", cut to 50 characters: "400x200x300x0.5.scr".
std::string ScriptFileName(const FieldTexts& texts);
// "Расчет перехода " Dn x Dv x H x S ".txt", cut to 100 characters.
std::string ReportFileName(const FieldTexts& texts);
inline constexpr const char* kOpisanieFileName =
    "Описание Qir_KVELMANTOR Переход прямой с круглого сечения на круглое.txt";

// The first `limit` UTF-8 characters of `text`.
std::string CutToCharacters(std::string_view text, std::size_t limit);

// "Файл  \"<name>\"", the script button's caption once its file is named.
std::string ScriptButtonCaption(const std::string& fileName);
inline constexpr const char* kScriptButtonInitialCaption = "Файл развертки \"по точкам\"";
inline constexpr const char* kReportButtonInitialCaption = "Файл результатов расчета";
inline constexpr const char* kReportButtonDoneCaption = "Файл результатов создан";
