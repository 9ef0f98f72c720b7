/*
 * Pins down the exact text that templates, number parsing, upper-casing, dates and ids produce,
 * mostly as tables of input and expected output. Players see some of this text and other code
 * compares it, so single characters matter: signs, padding, rounding and separators. The last
 * tests turn to identity instead, checking when ids repeat and that equal names share one copy in
 * memory.
 */
#include "base/text/GuidSource.h"
#include "base/text/Interned.h"
#include "base/text/StringUtils.h"
#include "base/text/TextTemplate.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

TEST(TextTemplate, FormatsValues) {
    // Rounding follows the decimal digits as written, not the stored binary value: 2.675 is held
    // as slightly less, yet gives 2.68. A negative number that rounds to zero loses its sign, so
    // -0.04 gives 0.0. In D3 the sign isn't counted among the three digits, and a positive width
    // pads on the left, a negative one on the right.
    const struct {
        const char* text;
        TemplateArg arg;
        const char* expected;
    } cases[] = {
        {"{0}", 0.1f, "0.1"},
        {"{0}", true, "True"},
        {"{{{0}}}", 7, "{7}"},
        {"[{0,4}|{0,-4}]", "ab", "[  ab|ab  ]"},
        {"{0:F2}", 2.675, "2.68"},
        {"{0:F0}", 999.5f, "1000"},
        {"{0:F1}", -0.04, "0.0"},
        {"{0:F2}", 0.005, "0.01"},
        {"{0:F6}", 1e-7, "0.000000"},
        {"{0:F2}", 3, "3.00"},
        {"{0:N0}", -1234567, "-1,234,567"},
        {"{0:N0}", INT64_MAX, "9,223,372,036,854,775,807"},
        {"{0:P0}", 0.285f, "29%"},
        {"{0:P1}", 0.05, "5.0%"},
        {"{0:D3}", -7, "-007"},
        {"{0:X4}", 255, "00FF"},
        {"{0:00}", 5, "05"},
        {"{0:0.##}", 1.5, "1.5"},
        {"{0:0.##}", 2.0, "2"},
        {"{0:+0;-0}", 3, "+3"},
        {"{0:+0;-0}", -3, "-3"},
        {"{0:#,0}x", 12345, "12,345x"},
        {"{0:MMM dd HH:mm:ss}", DateTime(2026, 3, 9, 4, 5, 6), "Mar 09 04:05:06"},
    };
    for (const auto& [text, arg, expected] : cases) EXPECT_EQ(FormatTemplate(text, arg), expected) << text;
}

TEST(TextTemplate, RejectsWhatItCannotFill) {
    // There is one argument, so index 1 is already out of range. The others are names, unbalanced
    // braces, an absurd width and an unknown format.
    for (const char* text : {"{1}", "{-1}", "{name}", "{0", "0}", "{}", "{0,99999999}", "{0:Q}"})
        EXPECT_THROW(FormatTemplate(text, 1), FormatError) << text;
}

TEST(StringUtils, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(StringUtils::ParseInt(" +12 "), 12);
    // 99999999999 consists of digits alone but is too large for an int, so it is refused and not
    // wrapped.
    for (const char* text : {"", "12a", "1.5", "99999999999", "+-1"}) EXPECT_FALSE(StringUtils::ParseInt(text)) << text;
    EXPECT_FALSE(StringUtils::ParseFloat("nan"));
}

TEST(StringUtils, JoinsWithOr) {
    const std::string names[] = {"a", "b", "c"};
    const char* expected[] = {"", "a", "a or b", "a, b or c"};
    for (std::size_t count = 0; count <= 3; ++count)
        EXPECT_EQ(StringUtils::JoinWithOr({names, count}), expected[count]);
}

TEST(StringUtils, UpperCasesAsEachLanguageWrites) {
    // Turkish keeps two letters apart, with i becoming İ and ı becoming I, while English turns
    // both into I. The German ß grows into SS, so the result can have more letters than the input.
    // Signs without case, such as ×, stay as they are.
    const struct {
        const char* language;
        const char* text;
        const char* upper;
    } cases[] = {
        {"tr", "iğne ılık şeker", "İĞNE ILIK ŞEKER"},
        {"en", "iğne ılık", "IĞNE ILIK"},
        {"de", "Größe straße", "GRÖSSE STRASSE"},
        {"fr", "élève cœur ÿ", "ÉLÈVE CŒUR Ÿ"},
        {"es", "niño acción", "NIÑO ACCIÓN"},
        {"pt", "coração ânimo", "CORAÇÃO ÂNIMO"},
        {"ko", "용사 Lv.3", "용사 LV.3"},
        {"ja", "勇者 ×2", "勇者 ×2"},
    };
    for (const auto& [language, text, upper] : cases) EXPECT_EQ(StringUtils::ToUpper(text, language), upper) << text;
    EXPECT_EQ(StringUtils::ToUpper("id_i"), "ID_I");
}

TEST(DateTime, ReadsIsoAndHttpDates) {
    const DateTime time(2026, 3, 9, 16);
    EXPECT_EQ(time.ToUnixSeconds(), 1773072000);
    EXPECT_EQ(time.Weekday(), DayOfWeek::Monday);
    // The offset is taken off: 18:00 at two hours ahead is 16:00, and the quarter second is kept.
    EXPECT_EQ(DateTime::Parse("2026-03-09T18:00:00.25+02:00"), time.AddSeconds(0.25));
    EXPECT_EQ(DateTime::Parse("2026-03-09"), time.Date());
    EXPECT_EQ(DateTime::ParseHttpDate(time.ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'")), time);
    for (const char* text : {"", "2026-02-30", "2026-03-09T24:00", "2026-03-09x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    EXPECT_FALSE(DateTime::ParseHttpDate("Mon, 09 Foo 2026 16:00:00 GMT"));
    // Half a second before the epoch belongs to the second before it, so the time is rounded down
    // and not towards zero, which would show 1970.
    EXPECT_EQ(DateTime().AddSeconds(-0.5).ToString(), "1969-12-31 23:59:59");
}

TEST(GuidSource, RepeatsOnlyWhenSeeded) {
    EXPECT_EQ(GuidSource(1).NewGuid(), GuidSource(1).NewGuid());
    EXPECT_NE(GuidSource().NewGuid(), GuidSource().NewGuid());
    EXPECT_EQ(StringUtils::Split(GuidSource().NewGuid(), '-').back().size(), 12u);
}

// Seeded runs compare their ids with earlier ones, so a seed always gives the same digits in the same groups, in
// either form and however long the string they are written over was.
TEST(GuidSource, WritesTheSameDigitsInEveryForm) {
    // Both ids come from one source, so the second carries on from where the first left the
    // sequence.
    GuidSource guids(1);
    EXPECT_EQ(guids.NewGuid(), "910a2dec-8902-4cc1-afba-e3685963bb19");
    EXPECT_EQ(guids.NewCompactGuid(), "f893a2eefb32455e9c7061a43b90b242");
    // Longer than the 36 characters of an id, so leftovers at the end would show.
    std::string kept(60, 'x');
    GuidSource(1).NewGuid(kept);
    EXPECT_EQ(kept, "910a2dec-8902-4cc1-afba-e3685963bb19");
}

TEST(Interned, EqualNamesShareOneLastingCopy) {
    // The string is a temporary that is gone after this line, so the name must hold text of its
    // own. Comparing data() below compares addresses, not letters.
    const InternedName kept = std::string("enemy_skeleton_dragon_elite");
    const InternedName again = std::string_view("enemy_skeleton_dragon_elite");
    EXPECT_EQ(kept.View().data(), again.View().data()) << "one copy for equal texts";
    EXPECT_EQ(kept, "enemy_skeleton_dragon_elite") << "still there once the text it came from is gone";
    EXPECT_NE(InternedName("enemy_grub").View().data(), kept.View().data());
    EXPECT_TRUE(InternedName().empty());
}

} // namespace
} // namespace vg
