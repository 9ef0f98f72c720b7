#include "base/records/Records.h"

namespace vg::detail {
namespace {

/// Runs `read`, and adds the source and the place to the error that it throws.
void ReadFrom(std::string_view source, MissingKeys missingKeys, const auto& read,
              std::vector<std::string>* outOfRange = nullptr, bool gapsRefused = false,
              std::vector<std::string>* setAside = nullptr) {
    ReadContext context{missingKeys, {}, outOfRange, gapsRefused && outOfRange};
    context.setAside = setAside;
    try {
        read(context);
    } catch (const JsonError& error) {
        if (context.place.empty()) throw JsonError("{}: {}", source, error.what());
        throw JsonError("{}: at {}: {}", source, context.place, error.what());
    }
}

bool SetFieldFrom(const RecordType& type, void* record, std::string_view name, const auto& toJson) {
    const FieldInfo* field = type.FindField(name);
    if (!field) return false;
    const TypeInfo& fieldType = field->type();
    void* value = field->access(record);
    const Json before = fieldType.Write(value);
    try {
        ReadFrom(name, MissingKeys::Keep,
                 [&](ReadContext& context) { fieldType.Read(toJson(fieldType), value, context); });
    } catch (const JsonError&) {
        // A list or a nested record may have failed half-way.
        ReadRoot(fieldType, before, value, MissingKeys::Keep, name);
        throw;
    }
    return true;
}

} // namespace

void ReadRoot(const TypeInfo& type, const Json& json, void* value, MissingKeys missingKeys, std::string_view source,
              std::vector<std::string>* outOfRange, bool gapsRefused, std::vector<std::string>* setAside) {
    ReadFrom(
        source, missingKeys, [&](ReadContext& context) { ReadFresh(type, json, value, context); }, outOfRange,
        gapsRefused, setAside);
}

void ReadText(const TypeInfo& type, std::string_view text, void* value, std::string_view source) {
    ReadFrom(source, MissingKeys::Default,
             [&](ReadContext& context) { type.Read(type.TextToJson(text), value, context); });
}

bool SetField(const RecordType& type, void* record, std::string_view name, std::string_view text) {
    return SetFieldFrom(type, record, name, [text](const TypeInfo& field) { return field.TextToJson(text); });
}

bool SetField(const RecordType& type, void* record, std::string_view name, double number) {
    return SetFieldFrom(type, record, name, [number](const TypeInfo& field) { return field.NumberToJson(number); });
}

} // namespace vg::detail
