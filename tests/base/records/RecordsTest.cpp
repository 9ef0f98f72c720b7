/*
 * Checks the conversion between described structs and JSON in both directions. The structs
 * declared between the tests are the material: their BOOST_DESCRIBE lines decide which fields take
 * part, and VG_DESCRIBE_RANGES which values are accepted. Writing goes either straight to text or
 * through a Json tree, and the two must agree. Reading either makes a new object or overlays an
 * existing one, and the tests pin down what happens to absent keys, bad values and values out of
 * range.
 */
#include "base/records/Records.h"

#include "base/containers/OrderedMap.h"
#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "base/math/Rect.h"
#include "base/records/JsonWriting.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

namespace vg {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The values have gaps on purpose of the tests: 2 and 3 fit the byte but are no members, while 256
// doesn't fit at all.
enum class Metal : std::uint8_t { Iron = 1, Gold = 7 };
BOOST_DESCRIBE_ENUM(Metal, Iron, Gold)

struct Blade {
    int edge = 5;
    Metal metal = Metal::Iron;
};
BOOST_DESCRIBE_STRUCT(Blade, (), (edge, metal))

struct Named {
    std::string name = "crate";
};
BOOST_DESCRIBE_STRUCT(Named, (), (name))

struct Crate : Named {
    std::int64_t coins = 9;
    float weight = 0.1f;
    bool open = true;
    Blade best;
    std::vector<Blade> blades{{}};
    std::optional<int> lock;
    OrderedMap<Metal, int> ore;
    std::set<std::string> tags;
    std::array<int, 2> pair{};
    Vec2 at;
    std::vector<Crate> inner;
    // Left out of the description below, so it isn't written, keeps its 3 when a Crate is read
    // with MissingKeys::Zero, and can't be set by name.
    int unlisted = 3;
};
BOOST_DESCRIBE_STRUCT(Crate, (Named), (coins, weight, open, best, blades, lock, ore, tags, pair, at, inner))

TEST(Records, WritesCompactlyInOrderAndReadsItBack) {
    Crate crate;
    crate.name = "a\"\n\xc3\xa9";
    // This value has no exact double, so the round trip fails if whole numbers pass through
    // floating point.
    crate.coins = std::numeric_limits<std::int64_t>::max();
    // Gold goes in first although its number is larger. The expected text has 7 before 1, so the
    // order of insertion counts and not the order of keys.
    crate.ore = {{Metal::Gold, 2}, {Metal::Iron, 1}};
    crate.tags = {"x"};
    crate.at = {1.5f, -2};
    const std::string text = ToJsonText(crate);
    EXPECT_EQ(text, R"({"name":"a\"\né","coins":9223372036854775807,"weight":0.1,"open":true,)"
                    R"("best":{"edge":5,"metal":1},"blades":[{"edge":5,"metal":1}],"lock":null,"ore":{"7":2,"1":1},)"
                    R"("tags":["x"],"pair":[0,0],"at":{"x":1.5,"y":-2.0},"inner":[]})");
    // With MissingKeys::Zero a key lost in writing would come back as zero or empty, where the
    // default mode could hide the loss behind the field's own default.
    EXPECT_EQ(ToJsonText(FromJsonText<Crate>(text, "test", MissingKeys::Zero)), text);
}

TEST(Records, WhateverIsWrittenCanBeRead) {
    // The byte C3 opens a two-byte UTF-8 character that never ends, and JSON has no infinity or
    // NaN. The writer has to replace them all: infinity comes back as the largest float and NaN as
    // 0.
    Crate crate;
    crate.name = "cut \xc3";
    crate.weight = std::numeric_limits<float>::infinity();
    crate.at.x = std::numeric_limits<float>::quiet_NaN();
    const auto read = FromJsonText<Crate>(ToJsonText(crate), "test");
    EXPECT_EQ(read.weight, std::numeric_limits<float>::max());
    EXPECT_EQ(read.at.x, 0);
}

TEST(Records, PiecesAreWrittenAsATreeWritesThem) {
    std::string text;
    // Compares what was appended with the dump of the same value as a tree, then empties the text,
    // since the Append functions add to what is there.
    const auto same = [&text](const Json& tree) {
        EXPECT_EQ(text, tree.Dump());
        text.clear();
    };
    for (const char* value : {"plain", "a\"\\\n\xc3\xa9", "cut \xc3", ""}) {
        JsonWriting::AppendString(text, value);
        same(value);
    }
    // The smallest value is the awkward one: its magnitude is one more than an int64 can hold, so
    // it can't simply be negated and printed.
    for (const std::int64_t value : {std::int64_t{0}, std::int64_t{-7}, std::numeric_limits<std::int64_t>::min()}) {
        JsonWriting::AppendInteger(text, value);
        same(value);
    }
    for (const double value : {0.1, -2.0, 1e300, std::numeric_limits<double>::quiet_NaN(), -HUGE_VAL}) {
        JsonWriting::AppendNumber(text, value);
        same(value);
    }
}

struct Odds {
    std::uint64_t large = std::numeric_limits<std::uint64_t>::max();
    std::uint16_t small = 65535;
    double exact = 1e-7;
    Rect area = Rect::FromCorner({1, 2}, {3, 4.25f});
    Color tint{0.1f, 0.2f, 0.3f, 1};
    Curve curve;
    Json any = Json::Object{{"k", Json::Array{1, "two", Json()}}};
    std::map<std::string, std::optional<float>> byName{{"a\"b", 0.3f}, {"none", std::nullopt}};
    std::map<std::uint64_t, bool> byNumber{{std::numeric_limits<std::uint64_t>::max(), true}, {0, false}};
    std::vector<Crate> crates;
};
BOOST_DESCRIBE_STRUCT(Odds, (), (large, small, exact, area, tint, curve, any, byName, byNumber, crates))

TEST(Records, TextIsWrittenAsTheTreeDumpsIt) {
    Odds odds;
    odds.curve.keys = {{0, 1, -0.5f, 2e-9f}, {1e20f, std::numeric_limits<float>::infinity(), 0, 0}};
    odds.crates.resize(2);
    odds.crates[0].name = "cut \xc3 \t";
    odds.crates[0].weight = std::numeric_limits<float>::quiet_NaN();
    odds.crates[1].ore = {{Metal::Gold, -3}};
    odds.crates[1].inner.resize(1);
    odds.crates[1].lock = 0;
    const std::string text = ToJsonText(odds);
    // Text is produced here in two ways, directly and by dumping a tree. Odds gathers the cases
    // where they could drift apart: unsigned values above the int64 range, very small and
    // non-finite numbers, map keys that need escaping, and nested records.
    EXPECT_EQ(text, ToJson(odds).Dump());
    std::string appended = "[";
    AppendJsonText(appended, odds);
    EXPECT_EQ(appended, "[" + text);
}

TEST(Records, MissingKeysFollowTheMode) {
    const Json json = Json::Parse(R"({"best":{"metal":"Gold"},"blades":[{},{}],"name":null,"other":1})", "test");

    // A save is written whole, so a null in it is damage.
    EXPECT_THAT([&] { FromJson<Crate>(json, "test", MissingKeys::Zero); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("test: at name: null")));
    const auto zero = FromJson<Crate>(Json::Parse(R"({"best":{"metal":"Gold"},"blades":[{},{}],"other":1})", "test"),
                                      "test", MissingKeys::Zero);
    // Fields without a key become zero or empty here, also inside nested records and list items,
    // instead of keeping the defaults of their structs.
    EXPECT_EQ(std::tuple(zero.name, zero.coins, zero.best.edge, zero.blades[1].edge), std::tuple("", 0, 0, 0));
    EXPECT_EQ(zero.unlisted, 3);

    // The default mode treats the null name like an absent one, so both keep the struct's default.
    const auto made = FromJson<Crate>(json, "test");
    EXPECT_EQ(std::tuple(made.name, made.coins, made.best.edge, made.blades[1].edge), std::tuple("crate", 9, 5, 5));

    Crate kept;
    kept.coins = 40;
    kept.best.edge = 41;
    kept.blades = {{42}, {43}, {44}};
    // An overlay goes into nested records but replaces lists. best.edge stays 41 because the input
    // names just the metal, while blades becomes two new items with the default edge 5, not the
    // old 42 and 43.
    OverlayJson(kept, json, "test");
    EXPECT_EQ(std::tuple(kept.coins, kept.best.edge, kept.best.metal), std::tuple(40, 41, Metal::Gold));
    EXPECT_EQ(std::tuple(kept.blades.size(), kept.blades[0].edge), std::tuple(2u, 5));
}

TEST(Records, BadInputNamesItsPlaceAndChangesNothing) {
    // The numbers fail at different limits: 9223372036854775808 is one past the largest int64,
    // 1e300 fits a double but not a float, and 1e999 doesn't even fit a double. For metal, 256 is
    // too large for its byte, and 3 fits but has no name.
    const std::pair<std::string, const char*> cases[] = {
        {"", "crate.json: parse error at line 1"},
        {"{\"coins\":1,\n\"name\":", "line 2"},
        {"[]", "crate.json: expected an object, found an array"},
        {R"({"coins":1,"blades":[{},{"edge":"x"}]})", "crate.json: at blades[1].edge: expected a whole number"},
        {R"({"coins":1.5})", "at coins: expected a whole number, found 1.5"},
        {R"({"coins":9223372036854775808})", "at coins"},
        {R"({"weight":1e300})", "at weight"},
        {R"({"weight":1e999})", "overflow"},
        {R"({"best":{"metal":256}})", "at best.metal: 256 is out of range"},
        {R"({"best":{"metal":3}})", "at best.metal: 3 is not one of its members"},
        {R"({"ore":{"Tin":1}})", "at ore.Tin"},
        {R"({"pair":[1,2,3]})", "at most 2 items"},
        {std::string(100'000, '['), "nested more than"},
        {std::string(Json::MaxTextSize + 1, ' '), "larger than"},
    };
    for (const auto& [text, message] : cases) {
        Crate crate;
        EXPECT_THAT([&] { OverlayJson(crate, Json::Parse(text, "crate.json"), "crate.json"); },
                    ThrowsMessage<JsonError>(HasSubstr(message)));
        // Some inputs hold a good value before the bad one, such as coins 1 ahead of a broken
        // blade. Even that value must not have reached the crate.
        EXPECT_EQ(ToJson(crate), ToJson(Crate{})) << message;
    }
}

struct Stock {
    int count = 1;
};
BOOST_DESCRIBE_STRUCT(Stock, (), (count))
VG_DESCRIBE_RANGES(Stock, {"count", 0, 99})

struct Shelf : Stock {
    std::int64_t price = 5;
    float share = 0.5f;
    std::optional<int> spare;
    std::vector<Stock> boxes;
    std::set<int> tags;
    int unbounded = 0;
};
// In the ranges below, a pair bounds the value of a number but the count of items in boxes and
// tags. unbounded has no entry, and count brings its range along from Stock.
BOOST_DESCRIBE_STRUCT(Shelf, (Stock), (price, share, spare, boxes, tags, unbounded))
VG_DESCRIBE_RANGES(Shelf, {"price", 1, 1e12}, {"share", 0, 1}, {"spare", -1, 1}, {"boxes", 0, 2}, {"tags", 0, 1})

TEST(Records, ValuesOutsideTheirRangesAreRefusedOrClampedWhereTheReaderAsks) {
    struct Case {
        const char* json;
        const char* error;
        const char* clamped;
    };
    const Case cases[] = {
        {R"({"count": -1})", "count: -1 is not from 0 to 99", R"("count":0)"},
        {R"({"count": 2147483647})", "count: 2147483647 is not", R"("count":99)"},
        {R"({"price": 0})", "price: 0 is not from 1 to 1000000000000", R"("price":1)"},
        {R"({"price": 9223372036854775807})", "price", R"("price":1000000000000)"},
        {R"({"share": 1.5})", "share: 1.5 is not from 0 to 1", R"("share":1)"},
        {R"({"spare": -2})", "spare: -2", R"("spare":-1)"},
        {R"({"boxes": [{}, {}, {}]})", "boxes: 3 items are not from 0 to 2", R"("boxes":[{"count":1},{"count":1}])"},
        {R"({"boxes": [{"count": 100}]})", "boxes[0].count: 100", R"("boxes":[{"count":99}])"},
        {R"({"tags": [3, 1]})", "tags: 2 items", R"("tags":[1])"},
    };
    // Each input is overlaid twice. Without a list for messages the overlay throws and the shelf
    // stays as it was. With one, the same complaint goes into the list and the value is moved to
    // the nearest bound, so a count of -1 becomes 0. Surplus items are dropped from the end: tags
    // 3 and 1 form the set 1, 3, which keeps 1.
    for (const auto& [json, error, clamped] : cases) {
        Shelf shelf;
        EXPECT_THAT([&] { OverlayJson(shelf, Json::Parse(json, "shelf"), "shelf"); },
                    ThrowsMessage<JsonError>(HasSubstr(error)));
        EXPECT_EQ(ToJson(shelf), ToJson(Shelf{})) << json;

        std::vector<std::string> told;
        OverlayJson(shelf, Json::Parse(json, "shelf"), "shelf", &told);
        EXPECT_THAT(ToJsonText(shelf), HasSubstr(clamped));
        EXPECT_THAT(told, testing::ElementsAre(HasSubstr(error))) << json;
    }
    Shelf shelf;
    // Both ends of a range belong to it, as 99, 1 and 0 show, and a null in an optional field
    // isn't held against the range.
    OverlayJson(shelf, Json::Parse(R"({"count": 99, "price": 1, "share": 0, "spare": null, "unbounded": -7})", "shelf"),
                "shelf");
    EXPECT_EQ(std::tuple(shelf.count, shelf.price, shelf.unbounded), std::tuple(99, 1, -7));
}

TEST(Records, FieldsAreSetByName) {
    Crate crate;
    EXPECT_TRUE(SetField(crate, "name", "box"));
    EXPECT_TRUE(SetField(crate, "at", "3 -4"));
    EXPECT_TRUE(SetField(crate, "tags", "b, a"));
    // Fractions are cut off towards zero, so this gives -2 and not -3.
    EXPECT_TRUE(SetField(crate, "coins", -2.9));
    EXPECT_TRUE(SetField(crate, "open", 0.0));
    // An unknown name is answered with false, while a known field with an unusable value throws.
    EXPECT_FALSE(SetField(crate, "unlisted", "1"));
    EXPECT_THROW(SetField(crate, "weight", "1.5kg"), JsonError);
    // The first blade is fine and the second isn't; the check at the end shows that the list
    // wasn't half replaced.
    EXPECT_THROW(SetField(crate, "blades", R"([{"edge":1},{"edge":true}])"), JsonError);

    EXPECT_EQ(std::tuple(crate.name, crate.at, crate.coins, crate.open), std::tuple("box", Vec2(3, -4), -2, false));
    EXPECT_THAT(crate.tags, testing::ElementsAre("a", "b"));
    EXPECT_EQ(ToJson(crate.blades), ToJson(Crate{}.blades));
}

TEST(Records, DesignersHaveShortForms) {
    // Alpha is the last pair of digits, so this is red with alpha 0. An array of three numbers
    // leaves alpha at 1, a Rect without y starts at 0, and a single key of time 0 and value 2
    // makes a constant curve.
    EXPECT_EQ(FromJsonText<Color>(R"("#ff000000")", "test"), (Color{1, 0, 0, 0}));
    EXPECT_EQ(FromJsonText<Color>("[0, 1, 0]", "test"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(FromJsonText<Rect>(R"({"width":3,"x":1,"height":4})", "test"), Rect::FromCorner({1, 0}, {3, 4}));
    EXPECT_EQ(FromJsonText<Curve>(R"({"keys":[[0, 2]]})", "test"), Curve::Constant(2));
    EXPECT_EQ(FromText<Metal>(" gold ", "test"), Metal::Gold);
}

TEST(Records, EnumsHaveNames) {
    EXPECT_EQ(EnumName(Metal::Gold), "Gold");
    // The enum has a fixed underlying type, so a value without a name is legal C++ and has to be
    // handled: it gives empty text.
    EXPECT_EQ(EnumName(Metal{2}), "");
    EXPECT_EQ(ParseEnum<Metal>("gold"), std::nullopt);
    EXPECT_EQ(ParseEnum<Metal>("gold", LetterCase::Ignore), Metal::Gold);
    EXPECT_THAT(EnumValues<Metal>, testing::ElementsAre(Metal::Iron, Metal::Gold));
}

} // namespace
} // namespace vg
