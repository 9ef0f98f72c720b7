/*
 * Tells the record system how to handle the basic value types: how to write each as Json or
 * straight to text, read it back, zero it and turn loose text into Json. The TypeOf
 * specialisations at the end hand out one shared constant object per type. Field tables hold the
 * address of a TypeOf function, not the type object, so the tables can be compile-time constants.
 * Values travel as untyped pointers, so a pointer must lead to the very type whose TypeOf was
 * asked.
 */
#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "base/math/Rect.h"
#include "base/records/Json.h"
#include "base/records/JsonWriting.h"
#include "base/records/Reflect.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vg {
namespace {

using detail::As;
using detail::FieldInfo;
using detail::TrimBlanks;

/// A type that is one JSON value, taken out by `Get`.
template <class T, auto Get> class ScalarType : public TypeInfo {
public:
    Json Write(const void* value) const override { return As<T>(value); }
    // The getter throws before anything is assigned, so a Json of the wrong kind leaves the value
    // as it was.
    void Read(const Json& json, void* value, ReadContext&) const override { As<T>(value) = (json.*Get)(); }
    void Zero(void* value) const override { As<T>(value) = T{}; }
};

class BoolType final : public ScalarType<bool, &Json::AsBool> {
public:
    void WriteText(const void* value, std::string& text) const override { text += As<bool>(value) ? "true" : "false"; }
    // Only a number above 0 is true: 0 and -1 both give false.
    Json NumberToJson(double number) const override { return number > 0; }

    Json TextToJson(std::string_view text) const override {
        static constexpr EnumEntry Words[] = {{"true", 1}, {"false", 0}, {"1", 1}, {"0", 0}};
        // The second member of each entry carries the meaning, so "True" and "1" both yield 1, and
        // "0" yields 0.
        const auto value = detail::FindEnumValue(Words, TrimBlanks(text), LetterCase::Ignore);
        if (!value) throw JsonError("\"{:.40}\" is neither true nor false", text);
        return *value == 1;
    }
};

template <class T, auto Get> class RealType final : public ScalarType<T, Get> {
public:
    void WriteText(const void* value, std::string& text) const override {
        // As a Json holds it: a float by its shortest decimal form.
        JsonWriting::AppendNumber(text, Json(As<T>(value)).AsDouble());
    }

    Json TextToJson(std::string_view text) const override {
        text = TrimBlanks(text);
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it can't use, so its end must be checked too:
        // "1.5m" parses as 1.5 with the "m" left over. It also accepts "inf" and "nan", which only
        // the last test turns away.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            throw JsonError("\"{:.40}\" is not a number", text);
        return value;
    }

    std::optional<double> Measure(const void* value) const override { return static_cast<double>(As<T>(value)); }
    void Clamp(void* value, const FieldRange& range) const override {
        const double number = As<T>(value);
        // std::clamp would hand NaN back, since every comparison with it is false, so NaN goes to
        // the low end instead. The range must have min no greater than max, as std::clamp
        // requires.
        As<T>(value) = static_cast<T>(std::isnan(number) ? range.min : std::clamp(number, range.min, range.max));
    }
};

class StringType final : public ScalarType<std::string, &Json::AsString> {
public:
    void WriteText(const void* value, std::string& text) const override {
        JsonWriting::AppendString(text, As<std::string>(value));
    }
    // Any text is a valid string, so nothing is trimmed or refused.
    Json TextToJson(std::string_view text) const override { return text; }
};

// A field of this type holds a Json of whatever kind, so reading and writing pass it on whole,
// with no check.
class AnyJsonType final : public TypeInfo {
public:
    Json Write(const void* value) const override { return As<Json>(value); }
    void WriteText(const void* value, std::string& text) const override { text += As<Json>(value).Dump(); }
    void Read(const Json& json, void* value, ReadContext&) const override { As<Json>(value) = json; }
    void Zero(void* value) const override { As<Json>(value) = {}; }
};

/// A record of a few floats, which a designer may also give in order, without their names.
class FloatsType : public detail::RecordType {
public:
    using RecordType::RecordType;

    void Read(const Json& json, void* value, ReadContext& context) const override {
        // Text is first turned into Json, then read again by this same method. TextToJson is
        // virtual, so a subclass adds its own text forms without a Read of its own.
        if (json.IsString()) return Read(TextToJson(json.AsString()), value, context);
        if (!json.IsArray()) return RecordType::Read(json, value, context);
        const Json::Array& items = json.AsArray();
        // A list may be shorter than the record: [1, 2] for four fields sets the first two and
        // leaves the others as they were.
        if (items.size() < 2 || items.size() > Fields().size())
            throw JsonError("expected 2 to {} numbers, found {}", Fields().size(), items.size());
        // Each address is used as a float whatever type the field declares, so a FloatsType may
        // only be given fields that are floats.
        for (std::size_t i = 0; i < items.size(); ++i) As<float>(Fields()[i].access(value)) = items[i].AsFloat();
    }

    Json TextToJson(std::string_view text) const override {
        Json::Array numbers;
        // Spaces and commas both separate, and a run of them counts as one: "1, 2,,3" gives 1, 2
        // and 3. After the last number find_first_of gives npos, and substr cuts that excess
        // length at the end of the text.
        for (std::size_t start = 0; (start = text.find_first_not_of(" ,", start)) != text.npos;) {
            const std::string_view number = text.substr(start, text.find_first_of(" ,", start) - start);
            numbers.push_back(TypeOf<float>().TextToJson(number));
            start += number.size();
        }
        return numbers;
    }
};

class ColorType final : public FloatsType {
public:
    using FloatsType::FloatsType;

    Json TextToJson(std::string_view text) const override {
        text = TrimBlanks(text);
        // Without a leading # the text is a list of numbers, taken in the order of the fields: r,
        // g, b, a.
        if (!text.starts_with('#')) return FloatsType::TextToJson(text);
        const std::optional<Color> color = Color::Parse(text);
        if (!color) throw JsonError("\"{:.40}\" is not a colour", text);
        // Goes out through the record's own Write, so a colour from text has the same Json as a
        // stored one.
        return Write(&*color);
    }
};

// The member is a template argument, so each field gets an accessor function of its own, and the
// table needs only its address.
template <class T, auto Member> constexpr FieldInfo Float(std::string_view name) {
    return {name, &TypeOf<float>, &detail::AccessField<T, Member>};
}

/// A Rect is kept as two corners, but written as a corner and a size.
class RectType final : public TypeInfo {
public:
    Json Write(const void* value) const override {
        const Box box = BoxOf(As<Rect>(value));
        return BoxType.Write(&box);
    }

    void WriteText(const void* value, std::string& text) const override {
        const Box box = BoxOf(As<Rect>(value));
        BoxType.WriteText(&box, text);
    }

    void Read(const Json& json, void* value, ReadContext& context) const override {
        // Starts from the present value, so that parts left out of a list are kept: reading [5, 6]
        // into (0, 0)-(2, 3) moves it to (5, 6)-(7, 9), its size unchanged.
        Box box = BoxOf(As<Rect>(value));
        BoxType.Read(json, &box, context);
        // The rectangle is set only once the whole box has been read, so a throw on the way leaves
        // it untouched.
        As<Rect>(value) = Rect::FromCorner({box.x, box.y}, {box.width, box.height});
    }

    void Zero(void* value) const override { As<Rect>(value) = {}; }
    Json TextToJson(std::string_view text) const override { return BoxType.TextToJson(text); }

private:
    struct Box {
        float x, y, width, height;
    };
    // This order is also the order of the list form: x, y, width, height.
    static constexpr FieldInfo BoxFields[] = {Float<Box, &Box::x>("x"), Float<Box, &Box::y>("y"),
                                              Float<Box, &Box::width>("width"), Float<Box, &Box::height>("height")};
    static constexpr FloatsType BoxType{BoxFields};

    static Box BoxOf(const Rect& rect) { return {rect.min.x, rect.min.y, rect.Width(), rect.Height()}; }
};

// Constant-initialised, so these objects are ready even for code that runs before main.
template <class Type> constexpr Type Instance;

} // namespace

template <> const TypeInfo& TypeOf<bool>() { return Instance<BoolType>; }
template <> const TypeInfo& TypeOf<float>() { return Instance<RealType<float, &Json::AsFloat>>; }
template <> const TypeInfo& TypeOf<double>() { return Instance<RealType<double, &Json::AsDouble>>; }
template <> const TypeInfo& TypeOf<std::string>() { return Instance<StringType>; }
template <> const TypeInfo& TypeOf<Json>() { return Instance<AnyJsonType>; }
template <> const TypeInfo& TypeOf<Rect>() { return Instance<RectType>; }

template <> const TypeInfo& TypeOf<Vec2>() {
    // A lambda without captures turns into a plain function pointer, which lets the table stay
    // constexpr.
    static constexpr FieldInfo Fields[] = {{"x", &TypeOf<float>, [](void* v) -> void* { return &As<Vec2>(v).x; }},
                                           {"y", &TypeOf<float>, [](void* v) -> void* { return &As<Vec2>(v).y; }}};
    static constexpr FloatsType Type(Fields);
    return Type;
}

template <> const TypeInfo& TypeOf<Color>() {
    static constexpr FieldInfo Fields[] = {Float<Color, &Color::r>("r"), Float<Color, &Color::g>("g"),
                                           Float<Color, &Color::b>("b"), Float<Color, &Color::a>("a")};
    static constexpr ColorType Type(Fields);
    return Type;
}

template <> const TypeInfo& TypeOf<Curve::Key>() {
    using Key = Curve::Key;
    // The order matters for the list form: [0.5, 1] sets time and value, and leaves both tangents
    // alone.
    static constexpr FieldInfo Fields[] = {Float<Key, &Key::time>("time"), Float<Key, &Key::value>("value"),
                                           Float<Key, &Key::inTangent>("inTangent"),
                                           Float<Key, &Key::outTangent>("outTangent")};
    static constexpr FloatsType Type(Fields);
    return Type;
}

template <> const TypeInfo& TypeOf<Curve>() {
    static constexpr FieldInfo Fields[] = {
        {"keys", &TypeOf<std::vector<Curve::Key>>, &detail::AccessField<Curve, &Curve::keys>}};
    // A plain RecordType: the list and text forms that FloatsType adds are for the keys, not for
    // the curve.
    static constexpr detail::RecordType Type(Fields);
    return Type;
}

} // namespace vg
