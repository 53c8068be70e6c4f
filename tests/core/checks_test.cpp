/*
 * Feeds rows of field texts to RunChecks and compares what comes back with the expected message
 * and focus field. A check converts its text, stores the number in the RaschetData and then tests
 * it, and the first rejected field ends the run, with S ahead of Dv, Dn and H. Values out of
 * bounds come back as a CheckResult, while texts that cannot be converted and overflows leave as a
 * PlatformError. The last two tests cover IsHiddenCredit and the punctuation of ErrorBoxText by
 * themselves.
 */
#include "core/checks.h"

#include <gtest/gtest.h>

#include <string>

#include "core/texts.h"

using namespace perekhod;

namespace {

// One row of the table. The field is compared only when a message is expected, so its value in a
// passing row has no effect.
struct Case {
  const char* name;
  FieldTexts texts;
  const char* message;  // nullptr: every check passes
  Field field;
};

// Takes S fourth although it is checked first, so the argument order is not the order of the
// checks.
FieldTexts With(const char* dv, const char* dn, const char* h, const char* s,
                const char* snap = "15359") {
  return FieldTexts{dv, dn, h, s, snap};
}

TEST(Checks, RunInOrderWithTheirMessagesAndFocus) {
  const Case cases[] = {
      {"initial values", FieldTexts{}, nullptr, Field::EditS},
      {"S empty", With("200", "400", "300", ""), Tr(Text::EnterS), Field::EditS},
      {"S lone point", With("200", "400", "300", "."), Tr(Text::EnterS), Field::EditS},
      {"S 0.1 passes", With("200", "400", "300", "0.1"), nullptr, Field::EditS},
      {"S 0.09", With("200", "400", "300", "0.09"), Tr(Text::MinS), Field::EditS},
      {"S and Dv wrong: S first", With("", "400", "300", "0.09"), Tr(Text::MinS), Field::EditS},
      {"Dv empty", With("", "400", "300", "0.5"), Tr(Text::EnterDv), Field::EditDv},
      {"Dv 1.1 passes", With("1.1", "400", "300", "0.5"), nullptr, Field::EditS},
      {"Dv 1.09", With("1.09", "400", "300", "0.5"), Tr(Text::IncreaseDv), Field::EditDv},
      {"Dn empty", With("200", "", "300", "0.5"), Tr(Text::EnterDn), Field::EditDn},
      {"Dn below Dv", With("200", "100", "300", "0.5"), Tr(Text::IncreaseDn), Field::EditDn},
      {"Dn - Dv on the bound", With("200", "201", "300", "0.5"), nullptr, Field::EditS},
      {"Dn - Dv below the bound", With("200", "200.9", "300", "0.5"), Tr(Text::IncreaseDn),
       Field::EditDn},
      {"H lone point", With("200", "400", ".", "0.5"), Tr(Text::EnterH), Field::EditH},
      {"H on the bound", With("200", "400", "1", "0.5"), nullptr, Field::EditS},
      {"H below the bound", With("200", "400", "0.99", "0.5"), Tr(Text::IncreaseH), Field::EditH},
      {"object snap 0", With("200", "400", "300", "0.5", "0"), nullptr, Field::EditS},
      {"object snap empty", With("200", "400", "300", "0.5", ""), Tr(Text::EnterObjectSnap),
       Field::EditObjectSnap},
      {"object snap with a blank", With("200", "400", "300", "0.5", "15359 _erase"),
       Tr(Text::ObjectSnapDigits), Field::EditObjectSnap},
      {"object snap with a line break", With("200", "400", "300", "0.5", "1\r\n_quit"),
       Tr(Text::ObjectSnapDigits), Field::EditObjectSnap},
      {"object snap with a sign", With("200", "400", "300", "0.5", "-1"), Tr(Text::ObjectSnapDigits),
       Field::EditObjectSnap},
      {"pasted blanks and sign pass", With(" 200 ", "+4E2", "300.", "5E-1"), nullptr,
       Field::EditS},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh record for each row keeps numbers stored by one case out of the next.
    RaschetData data;
    const CheckResult result = RunChecks(data, c.texts);
    if (c.message == nullptr) {
      // The streamed message is evaluated only when the expectation fails, that is when a result
      // exists, so an empty result is not dereferenced.
      EXPECT_FALSE(result.has_value()) << result->message;
    } else {
      // ASSERT leaves the test here, because the next lines dereference the result.
      ASSERT_TRUE(result.has_value());
      EXPECT_EQ(result->message, c.message);
      EXPECT_EQ(result->field, c.field);
    }
  }
}

TEST(Checks, StoreBeforeTestingAndKeepWhatWasStored) {
  RaschetData data;
  data.Rk = 123;  // a computed field of an earlier calculation
  // H 0.5 is under its bound of 1, so S, Dv and Dn have passed and been stored by the time the run
  // stops.
  const CheckResult result = RunChecks(data, With("200", "400", "0.5", "0.5"));
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->field, Field::EditH);
  EXPECT_EQ(data.S, 0.5);
  EXPECT_EQ(data.Dv, 200);
  EXPECT_EQ(data.Dn, 400);
  EXPECT_EQ(data.H, 0.5);  // the rejected value stays stored
  EXPECT_EQ(data.Rk, 123);
}

TEST(Checks, PlatformFailuresStopAtTheirField) {
  RaschetData data;
  try {
    RunChecks(data, With("1,5", "400", "300", "0.5"));
    ADD_FAILURE() << "no conversion failure";
  } catch (const PlatformError& e) {
    EXPECT_STREQ(e.what(), "'1,5' is not a valid floating point value");
  }
  EXPECT_EQ(data.S, 0.5);  // stored before the failing field

  RaschetData big;
  // A value set beforehand tells "left alone" apart from "overwritten with zero".
  big.Dv = 7;
  try {
    // 1E500 is beyond the largest double, about 1.8E308.
    RunChecks(big, With("1E500", "400", "300", "0.5"));
    ADD_FAILURE() << "no overflow";
  } catch (const PlatformError& e) {
    EXPECT_STREQ(e.what(), Tr(Text::Overflow));
  }
  EXPECT_EQ(big.Dv, 7);  // an overflowing value is never stored
}

TEST(Checks, TinyValuesUnderflowSilently) {
  RaschetData data;
  // 1E-400 is below the smallest positive double, about 4.9E-324, so it becomes 0 without an
  // exception and then fails the minimum of S like any small number.
  const CheckResult result = ObrabS(data, "1E-400");
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->message, Tr(Text::MinS));
  EXPECT_EQ(data.S, 0);
}

TEST(Checks, HiddenCreditIsAnExactSum) {
  RaschetData data;
  data.S = 0.5;
  data.Dv = 3000;
  // The sum is 0.5 + 3000 + 4016.5 + 2500 = 9517, and each term is exact in a double. Adding
  // 0.0000001 to H is enough to turn the answer to false.
  data.Dn = 4016.5;
  data.H = 2500;
  EXPECT_TRUE(IsHiddenCredit(data));
  data.H = 2500.0000001;
  EXPECT_FALSE(IsHiddenCredit(data));
}

// The last character decides by its code: a blank or a bang sorts below the point and gets
// nothing, a digit or letter sorts above it and gets a full stop. The Cyrillic row ends in a byte
// above 127 in UTF-8, which has to count as higher even where char is signed.
TEST(ErrorBoxText, AddsAFullStopUnlessTheEndIsAPointOrLower) {
  const std::pair<const char*, const char*> cases[] = {
      {"I/O error 28", "I/O error 28."},
      {"File access denied.", "File access denied."},
      {"'1,5' is not a valid floating point value", "'1,5' is not a valid floating point value."},
      {"Ends in a blank ", "Ends in a blank "},
      {"Ends in a bang!", "Ends in a bang!"},
      {"Ошибка", "Ошибка."},
  };
  for (const auto& [message, text] : cases) EXPECT_EQ(ErrorBoxText(message), text);
}

}  // namespace
