// The command line's pure parts: how arguments become options, and how echoed
// texts are made safe for a terminal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/standard_streams.h"
#include "cli/terminal_text.h"

using namespace perekhod;

namespace {

ParsedArguments Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "perekhod-cli");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  return ParseArguments(static_cast<int>(argv.size()), argv.data());
}

TEST(ParseArguments, TakesEveryTextAsTyped) {
  const struct {
    std::vector<std::string> args;
    FieldTexts texts;
    std::string dir;
  } cases[] = {
      {{}, {}, ""},
      {{"--dv", "-5", "--dn", "1e3", "--h", "", "--s", "-.5", "--osnap", "007"},
       {"-5", "1e3", "", "-.5", "007"}, ""},
      // Texts CLI11 would otherwise read as options, lists or numbers.
      {{"--dv", "-E5", "--dn", "--scr", "--h", "[1,2]", "--s", "{}"}, {"-E5", "--scr", "[1,2]", "{}", "15359"}, ""},
      {{"--dv=-5", "--osnap= 1", "--dir", "-"}, {"-5", "400", "300", "0.5", " 1"}, "-"},
      {{"--dv", "1", "--dv", "2", "--dir", "a", "--dir", "--h"}, {"2", "400", "300", "0.5", "15359"}, "--h"},
      // "--name=" is an empty text, unless it is itself the text of the option before it.
      {{"--dv=", "--h=", "--dir", "--s="}, {"", "400", "", "0.5", "15359"}, "--s="},
      {{"--dn", "--dv="}, {"200", "--dv=", "300", "0.5", "15359"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const ParsedArguments p = Parse(c.args);
    ASSERT_EQ(p.action, CliAction::kRun) << p.problem;
    EXPECT_EQ(p.options.texts.dv, c.texts.dv);
    EXPECT_EQ(p.options.texts.dn, c.texts.dn);
    EXPECT_EQ(p.options.texts.h, c.texts.h);
    EXPECT_EQ(p.options.texts.s, c.texts.s);
    EXPECT_EQ(p.options.texts.objectSnap, c.texts.objectSnap);
    EXPECT_EQ(p.options.dir, c.dir);
    EXPECT_FALSE(p.options.outputs.Any());
  }
  const ParsedArguments flags = Parse({"--report", "--scr", "--scr", "--"});
  EXPECT_EQ(flags.action, CliAction::kRun) << flags.problem;
  EXPECT_TRUE(flags.options.outputs.Wants(OutputKind::Script) && flags.options.outputs.Wants(OutputKind::Report));
}

TEST(EscapeControls, EscapesWhatATerminalActsOn) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"200", "200"},
      {"Толщина ½ €", "Толщина ½ €"},
      {"\x1b[31m", "\\x1b[31m"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\t\r\n\x7f", "\\x09\\x0d\\x0a\\x7f"},
      {"\xc2\x9b" "2J", "\\xc2\\x9b2J"},         // C1 CSI in its UTF-8 form
      {"\xc2\xa0", "\xc2\xa0"},                  // U+00A0 is text
      {"\x9b" "2J\xff", "\\x9b2J\\xff"},          // bytes that are no UTF-8
      {"\xd0", "\\xd0"},                          // a character cut short
      {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},        // an overlong form
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},        // a surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // above U+10FFFF
      {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeControls(c.text), c.shown) << testing::PrintToString(c.text);
  }
}

TEST(MessageLines, BreaksTheProgramsLinesAndEscapesTheRest) {
  EXPECT_EQ(MessageLines("Толщина материала \rдолжна быть не менее 0.1 мм!"),
            "Толщина материала \nдолжна быть не менее 0.1 мм!");
  EXPECT_EQ(MessageLines("\ra\x1b\r"), "\na\\x1b\n");
}

TEST(StreamErrorText, IsTheSameInEveryLocale) {
  EXPECT_EQ(StreamErrorText(EPIPE), "Broken pipe");
  EXPECT_EQ(StreamErrorText(EACCES), "File access denied");  // the file layer's table
  EXPECT_EQ(StreamErrorText(EXDEV), "I/O error 18");
}

}  // namespace
