/*
 * Checks how CSV text is split into rows and fields, and that a broken quote is reported with its
 * source and row.
 */
#include "base/records/Csv.h"

#include "base/Error.h"

#include <gmock/gmock.h>

namespace vg {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Csv, ReadsQuotesBlankLinesAndEitherLineEnding) {
    // A blank line gives a row with one empty field, and a quote inside a field that didn't open
    // with one is plain text.
    const auto rows = ParseCsv("\xEF\xBB\xBF"
                               "a, b,\r\n\n\"x,\"\"y\"\"\nz\",5\" nail",
                               "test");
    EXPECT_EQ(rows, (std::vector<CsvRow>{{"a", " b", ""}, {""}, {"x,\"y\"\nz", "5\" nail"}}));
    EXPECT_TRUE(ParseCsv("", "test").empty());
}

TEST(Csv, NamesTheRowOfABrokenQuote) {
    for (const char* text : {"a\n\"open,b\n", "a\n\"closed\"early\n"})
        EXPECT_THAT([&] { ParseCsv(text, "file.csv"); }, ThrowsMessage<Error>(HasSubstr("file.csv: row 2")));
}

} // namespace vg
