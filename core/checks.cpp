/*
 * Converts the field texts into the record one by one and tests each value against those stored
 * before it. Dv, Dn and H are measured against S, and Dn against Dv as well, so the order in
 * RunChecks matters: a check run too early would compare with a stale value. An empty result means
 * that the text passed.
 */
#include "core/checks.h"

#include "core/fp.h"
#include "core/parse_number.h"
#include "core/texts.h"

namespace perekhod {

namespace {

// The shape shared by the four dimension checks: an empty text or a lone "."
// asks for the value; otherwise the value is converted and stored at once.
struct DimensionRule {
  Field field;
  Text enterMessage;
  Text boundMessage;
};

constexpr DimensionRule kRuleS{Field::EditS, Text::EnterS, Text::MinS};
constexpr DimensionRule kRuleDv{Field::EditDv, Text::EnterDv, Text::IncreaseDv};
constexpr DimensionRule kRuleDn{Field::EditDn, Text::EnterDn, Text::IncreaseDn};
constexpr DimensionRule kRuleH{Field::EditH, Text::EnterH, Text::IncreaseH};

// Stores the converted text into `target`; returns the request for a value when
// there is nothing to convert.
CheckResult Admit(const DimensionRule& rule, std::string_view text, double& target) {
  // There is no trimming: a text of one space is not empty and goes on to ParseNumber.
  if (text.empty() || text == ".") return ValidationFailure{Tr(rule.enterMessage), rule.field};
  target = fp::Store(ParseNumber(text));
  return std::nullopt;
}

CheckResult BoundFailure(const DimensionRule& rule) {
  return ValidationFailure{Tr(rule.boundMessage), rule.field};
}

}  // namespace

CheckResult ObrabS(RaschetData& data, std::string_view text) {
  if (auto failure = Admit(kRuleS, text, data.S)) return failure;
  // A stored 0.1 passes, since the double nearest to it is not below 0.1L.
  if (data.S < 0.1L) return BoundFailure(kRuleS);
  return std::nullopt;
}

CheckResult ObrabDv(RaschetData& data, std::string_view text) {
  if (auto failure = Admit(kRuleDv, text, data.Dv)) return failure;
  if (2.2L * data.S > data.Dv) return BoundFailure(kRuleDv);
  return std::nullopt;
}

CheckResult ObrabDn(RaschetData& data, std::string_view text) {
  if (auto failure = Admit(kRuleDn, text, data.Dn)) return failure;
  // The cast makes the subtraction run in long double. With S = 0.5 and Dv = 200, Dn must be at
  // least 201.
  if (2.0L * data.S > static_cast<long double>(data.Dn) - data.Dv) return BoundFailure(kRuleDn);
  return std::nullopt;
}

CheckResult ObrabH(RaschetData& data, std::string_view text) {
  if (auto failure = Admit(kRuleH, text, data.H)) return failure;
  if (2.0L * data.S > data.H) return BoundFailure(kRuleH);
  return std::nullopt;
}

CheckResult ObrabObjectSnap(std::string_view text) {
  // Needs its own test, because the loop below would let an empty text through.
  if (text.empty()) return ValidationFailure{Tr(Text::EnterObjectSnap), Field::EditObjectSnap};
  for (char c : text) {
    if (c < '0' || c > '9') return ValidationFailure{Tr(Text::ObjectSnapDigits), Field::EditObjectSnap};
  }
  return std::nullopt;
}

CheckResult RunChecks(RaschetData& data, const FieldTexts& texts) {
  if (auto f = ObrabS(data, texts.s)) return f;
  if (auto f = ObrabDv(data, texts.dv)) return f;
  if (auto f = ObrabDn(data, texts.dn)) return f;
  if (auto f = ObrabH(data, texts.h)) return f;
  return ObrabObjectSnap(texts.objectSnap);
}

bool IsHiddenCredit(const RaschetData& data) {
  // Starts as a long double so that no partial sum is rounded to double, which the exact
  // comparison relies on. For example, 17 + 1500 + 3000 + 5000 gives 9517.
  long double sum = data.S;
  sum += data.Dv;
  sum += data.Dn;
  sum += data.H;
  return sum == 9517.0L;
}

}  // namespace perekhod
