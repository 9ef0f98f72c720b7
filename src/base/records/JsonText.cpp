// Json to and from text. The only file that sees the JSON library.

#include "base/records/Json.h"
#include "base/records/JsonWriting.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace vg {
namespace {

/// Builds a Json from the parser's events, and stops at the limits before memory or the stack are in danger.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    // Moves the tree out, so it can be taken just once, after a parse that succeeded.
    Json TakeRoot() { return std::move(_root); }
    const std::string& Problem() const { return _problem; }

    // A false from one of these handlers stops the parser, and sax_parse then returns false too.
    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    // The parser reports whole numbers without a minus sign here, even small ones; Json's
    // constructor makes them signed where they fit.
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return Fail("binary data"); }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& key) override {
        // The key waits here until its value is complete, and Add then moves it into the member. A
        // key only comes inside an object, so _open is not empty.
        _open.back().key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error) override {
        // Drop the library's "[json.exception...] " prefix, and its quote of the input, which may be long or private.
        std::string_view message = error.what();
        // Without a space find gives npos, and npos + 1 wraps to 0, so nothing is removed.
        message.remove_prefix(message.find(' ') + 1);
        message = message.substr(0, std::min<std::size_t>(message.find("; last read"), MaxMessageLength));
        _problem = fmt::format("{} (byte {})", message, position);
        return false;
    }

private:
    static constexpr std::size_t MaxMessageLength = 200;

    // An array or object whose end hasn't come yet. isObject decides which of members and items is
    // filled; key names the member being read.
    struct OpenValue {
        bool isObject = false;
        std::string key;
        Json::Object members;
        Json::Array items;
    };

    bool Add(Json value) {
        // An array or object is counted when it closes, as Close ends in Add: [1, 2] makes three
        // values.
        if (++_valueCount > Json::MaxValueCount) return Fail(fmt::format("more than {} values", Json::MaxValueCount));
        if (_open.empty())
            _root = std::move(value);
        else if (OpenValue& parent = _open.back(); parent.isObject)
            parent.members.push_back({std::move(parent.key), std::move(value)});
        else
            parent.items.push_back(std::move(value));
        return true;
    }

    bool Open(bool isObject) {
        // Tested before the push, so 64 levels pass and the 65th fails. The limit also bounds the
        // recursion of Dump and of the destructor for a parsed value.
        if (_open.size() == Json::MaxDepth) return Fail(fmt::format("nested more than {} deep", Json::MaxDepth));
        _open.emplace_back().isObject = isObject;
        return true;
    }

    bool Close() {
        // Must leave the stack before Add runs, since Add puts the finished value into whatever is
        // then last: its parent, or the root when none is left.
        OpenValue closed = std::move(_open.back());
        _open.pop_back();
        return Add(closed.isObject ? Json(std::move(closed.members)) : Json(std::move(closed.items)));
    }

    bool Fail(std::string_view problem) {
        std::string place;
        // The open values, from the outermost in, spell the path. An array's item count is the
        // index of the item being read, so a failure at b in {"a": [1, {"b": 2}]} is placed at
        // .a[1].b.
        for (const OpenValue& open : _open)
            place += open.isObject ? fmt::format(".{:.40}", open.key) : fmt::format("[{}]", open.items.size());
        _problem = fmt::format("at {}: {}", place, problem);
        return false;
    }

    Json _root;
    std::vector<OpenValue> _open;
    std::size_t _valueCount = 0;
    std::string _problem;
};

} // namespace

void JsonWriting::AppendString(std::string& text, std::string_view value) {
    // Most keys and values are plain ASCII, which goes as it stands, with no copy on the way.
    const bool plain = std::ranges::all_of(value, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
    if (plain) {
        text += '"';
        text += value;
        text += '"';
        return;
    }
    // Bytes that are not UTF-8 are replaced, so that whatever is written can be read again.
    text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonWriting::AppendInteger(std::string& text, std::int64_t value) {
    char digits[24];
    // The longest number, -9223372036854775808, takes 20 characters, so the buffer can't overflow
    // and the error code needs no test.
    text.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

void JsonWriting::AppendNumber(std::string& text, double value) {
    // The library's own shortest form, as its dump writes it, here with no string of its own on the way.
    char digits[64];
    // The trip through Json replaces NaN and the infinities, which have no JSON digits. A whole
    // number keeps its point, 3 coming out as 3.0, so it is read back as a double.
    const double finite = Json(value).AsDouble();
    text.append(digits, nlohmann::detail::to_chars(std::begin(digits), std::end(digits), finite));
}

Json Json::Parse(std::string_view text, std::string_view source) {
    if (text.size() > MaxTextSize) throw JsonError("{}: larger than {} bytes", source, MaxTextSize);
    TreeBuilder builder;
    // Whichever of Fail and parse_error stopped the parser has left its message in Problem.
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder))
        throw JsonError("{}: {}", source, builder.Problem());
    return builder.TakeRoot();
}

std::string Json::Dump() const {
    // Has one overload for each alternative of the variant. Arrays and objects visit their items
    // with this same writer, so everything lands in one string. As a class local to a member
    // function it may use the private _value.
    struct Writer {
        std::string text;

        void operator()(std::monostate) { text += "null"; }
        void operator()(bool value) { text += value ? "true" : "false"; }
        void operator()(std::int64_t value) { JsonWriting::AppendInteger(text, value); }
        void operator()(std::uint64_t value) { text += std::to_string(value); }
        void operator()(double value) { JsonWriting::AppendNumber(text, value); }
        void operator()(const std::string& value) { JsonWriting::AppendString(text, value); }

        void operator()(const Array& items) {
            text += '[';
            for (const Json& item : items) {
                // The first item is known by its address, so commas go only between items and an
                // empty array gives [].
                if (&item != items.data()) text += ',';
                std::visit(*this, item._value);
            }
            text += ']';
        }

        void operator()(const Object& members) {
            text += '{';
            for (const Member& member : members) {
                if (&member != members.data()) text += ',';
                JsonWriting::AppendString(text, member.key);
                text += ':';
                std::visit(*this, member.value._value);
            }
            text += '}';
        }
    } writer;
    std::visit(writer, _value);
    // A member of a local variable is not moved on return by itself, so without std::move the
    // whole text would be copied.
    return std::move(writer.text);
}

} // namespace vg
