// The batch's pure parts: a CSV text to a table, a header to columns, a row to
// texts, results back to CSV.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/csv_table.h"

using namespace perekhod;

namespace {

using Cells = std::vector<std::string>;

// Each case pins the separator taken from the text, the byte order mark, and the cells exactly as
// they stand. The separator must not be misled by the other character: in "0,5;1;2;3" the comma
// belongs to the first cell.
TEST(ReadCsv, ReadsWhatSpreadsheetsWrite) {
  const struct {
    const char* name;
    std::string text;
    char separator;
    bool bom;
    Cells header;
    std::vector<CsvRow> rows;
  } cases[] = {
      {"comma, LF", "dv,dn,h,s\n200,400,300,0.5\n", ',', false, {"dv", "dn", "h", "s"}, {{2, {"200", "400", "300", "0.5"}}}},
      {"semicolon, CR LF, a BOM", "\xEF\xBB\xBF" "dv;dn;h;s\r\n200;400;300;0.5\r\n", ';', true,
       {"dv", "dn", "h", "s"}, {{2, {"200", "400", "300", "0.5"}}}},
      {"a quoted separator, quote and line end; blanks kept; no final line end",
       "note,dv,dn,h,s\n\"a, \"\"b\"\"\nc\", 200 ,400,300,0.5\n\n,1,2,3,4", ',', false,
       {"note", "dv", "dn", "h", "s"},
       {{2, {"a, \"b\"\nc", " 200 ", "400", "300", "0.5"}}, {5, {"", "1", "2", "3", "4"}}}},
      {"semicolons with commas in the cells", "dv;dn;h;s;note\n0,5;1;2;3;\"x;y\"\n", ';', false,
       {"dv", "dn", "h", "s", "note"}, {{2, {"0,5", "1", "2", "3", "x;y"}}}},
      {"a header alone", "dv,dn,h,s\n", ',', false, {"dv", "dn", "h", "s"}, {}},
      {"blank lines before a semicolon header", "\r\n\ndv;dn;h;s\n200;400;300;0.5\n", ';', false,
       {"dv", "dn", "h", "s"}, {{4, {"200", "400", "300", "0.5"}}}},
      {"CR alone, a quoted CR kept", "dv,dn,h,s\r200,400,300,0.5\r\r\"1\r2\",2,3,4\r5,6,7,8", ',', false,
       {"dv", "dn", "h", "s"}, {{2, {"200", "400", "300", "0.5"}}, {4, {"1\r2", "2", "3", "4"}}, {6, {"5", "6", "7", "8"}}}},
      {"CR, LF and CR LF mixed", "dv,dn,h,s\r\n1,2,3,4\r5,6,7,8\n9,1,2,3\r\n", ',', false,
       {"dv", "dn", "h", "s"}, {{2, {"1", "2", "3", "4"}}, {3, {"5", "6", "7", "8"}}, {4, {"9", "1", "2", "3"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CsvTable table = ReadCsv(c.text, kRequiredColumns);
    EXPECT_EQ(table.separator, c.separator);
    EXPECT_EQ(table.bom, c.bom);
    EXPECT_EQ(table.header, c.header);
    // Fatal on a mismatch, because the loop below indexes both lists by the expected count.
    ASSERT_EQ(table.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(table.rows[i].line, c.rows[i].line);
      EXPECT_EQ(table.rows[i].cells, c.rows[i].cells);
    }
  }
}

TEST(ReadCsv, RefusesATextThatIsNoTable) {
  const struct {
    std::string text;
    std::size_t line;
  } cases[] = {
      {"", 1},
      {"\n\n", 1},
      {"dv,dn,h,s\n1,2,3,4\n1,2\"x\",3,4\n", 3},        // a quote inside an unquoted cell
      {"dv,dn,h,s\n1,2,3,4\n\"1,2,3,4\n5,6,7,8\n", 3},  // a quote never closed
      {"dv,dn,h,s\n1,2,3,4\n\n1,2,3\n", 4},             // a cell short
      {"dv,dn,h,s\n\"1\nx\",2,3,4,5\n", 2},
      {"dv,dn,h,s\r1,2,3,4\r1,2,3\r", 3},  // CR line ends count as lines
      {"dv,dn,h,s\r1,2,3,4\r1,2\"x\",3,4\r", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    try {
      ReadCsv(c.text, kRequiredColumns);
      // Reached only if nothing was thrown; an exception of another type passes the catch and
      // fails the test as well.
      ADD_FAILURE() << "read as a table";
    } catch (const CsvError& e) {
      EXPECT_EQ(e.line(), c.line) << e.what();
    }
  }
}

// Names match whatever their case and surrounding blanks, so " DV " is dv at index 1, counted from
// 0. An unknown name such as Note is passed over but still takes up an index.
TEST(FindColumns, NamesTheMissingAndTheDoubled) {
  const BatchColumns found = FindColumns({"Note", " DV ", "dn", "H", "s", "Seam"});
  EXPECT_EQ(found.dv, 1u);
  EXPECT_EQ(found.s, 4u);
  EXPECT_FALSE(found.osnap.has_value());
  EXPECT_EQ(found.seam, 5u);
  const struct {
    Cells header;
    std::string message;
  } cases[] = {
      {{"dn", "h", "x"}, "the header lacks the required column(s) dv, s"},
      {{"dv", "dn", "h", "s", "dv"}, "the column dv is named twice"},
  };
  for (const auto& c : cases) {
    try {
      FindColumns(c.header);
      ADD_FAILURE() << c.message;
    } catch (const CsvError& e) {
      // FindColumns receives only the header's cells, so the line it reports is 1. All missing
      // names come in one message, which lets the user mend the header in one go.
      EXPECT_EQ(e.line(), 1u);
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// The header's order is reversed here to prove that cells are found through the column indices: dv
// is the last column, so it takes "-5". The blank in " 300" stays, since judging a text is left to
// later checks.
TEST(TextsOfRow, TakesTheCellsAsTheyStandAndDefaultsTheRest) {
  const BatchColumns columns = FindColumns({"s", "h", "dn", "dv"});
  const RowTexts plain = TextsOfRow(columns, {"0.5", " 300", "", "-5"});
  EXPECT_EQ(plain.fields.dv, "-5");
  EXPECT_EQ(plain.fields.dn, "");
  EXPECT_EQ(plain.fields.h, " 300");
  EXPECT_EQ(plain.fields.s, "0.5");
  EXPECT_EQ(plain.fields.objectSnap, FieldTexts{}.objectSnap);
  // A column that is absent leaves segments without a value, which differs from the empty text
  // that an empty cell gives below.
  EXPECT_FALSE(plain.gores.segments.has_value());
  EXPECT_EQ(plain.gores.seam, GoreTexts{}.seam);

  const RowTexts split = TextsOfRow(FindColumns({"dv", "dn", "h", "s", "osnap", "segments", "seam"}),
                                    {"1", "2", "3", "4", "0", "", "5"});
  EXPECT_EQ(split.fields.objectSnap, "0");
  EXPECT_EQ(split.gores.segments, "");  // an empty cell is an empty text, as typed
  EXPECT_EQ(split.gores.seam, "5");
}

// What needs quotes depends on the separator: "x;y" stays bare between commas and is quoted
// between semicolons, while "1,5" is the other way round. A quote inside a cell is doubled, and a
// line end inside a cell is kept as LF although rows end with CR LF.
TEST(CsvText, QuotesOnlyWhereNeeded) {
  EXPECT_EQ(CsvText({{"a", "b c", "", "x;y"}, {"1,5", "say \"hi\"", " pad", "two\nlines"}}, ',', false),
            "a,b c,,x;y\r\n\"1,5\",\"say \"\"hi\"\"\",\" pad\",\"two\nlines\"\r\n");
  EXPECT_EQ(CsvText({{"1,5", "x;y"}}, ';', true), "\xEF\xBB\xBF" "1,5;\"x;y\"\r\n");
}

TEST(CsvText, QuotesWhatAReaderWouldTrimOrPassOver) {
  // Blanks and tabs at a cell's ends, which many readers trim from a bare cell,
  // and a row of one empty cell, which would be an empty line; each reads back
  // as it was written.
  const struct {
    const char* name;
    // The first row serves as the header when the text is read back.
    std::vector<Cells> rows;
    std::string text;
  } cases[] = {
      {"tabs at the ends", {{"dv", "note"}, {"\tlead", "trail\t"}}, "dv,note\r\n\"\tlead\",\"trail\t\"\r\n"},
      {"a tab inside, a blank alone", {{"dv", "note"}, {"in\tside", " "}}, "dv,note\r\nin\tside,\" \"\r\n"},
      {"one empty cell", {{"note"}, {""}, {"x"}}, "note\r\n\"\"\r\nx\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CsvText(c.rows, ',', false), c.text);
    // No columns are required, as these headers are not those of a batch table.
    const CsvTable table = ReadCsv(c.text, {});
    EXPECT_EQ(table.header, c.rows.front());
    // The header is not among the rows read. Were the empty cell written bare, its line would be
    // taken for a blank one and the count would be 1 instead of 2.
    ASSERT_EQ(table.rows.size(), c.rows.size() - 1);
    for (std::size_t i = 0; i < table.rows.size(); ++i) EXPECT_EQ(table.rows[i].cells, c.rows[i + 1]);
  }
}

// A blank before the CR does not become two, and a CR with no blank beside it still leaves one
// between the words.
TEST(OneLine, JoinsTheLinesOfAMessage) {
  EXPECT_EQ(OneLine("Толщина материала \rдолжна быть не менее 0.1 мм!"), "Толщина материала должна быть не менее 0.1 мм!");
  EXPECT_EQ(OneLine("сегмента!\rУменьшите"), "сегмента! Уменьшите");
}

}  // namespace
