#pragma once

#include "base/container/Scope.h"
#include "base/records/Records.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vg {

class AssetFiles;

/// A section of the remote settings that a feature keeps beside its own code, in place of a field of `RemoteConfig`.
/// It ships as `config/RemoteConfig/<key>.json`, and a fetched value is applied to it as to the sections of
/// `RemoteConfig`: whole, or not at all when any of its values is outside the ranges that its record declares.
class IRemoteSection {
public:
    virtual ~IRemoteSection() = default;

    /// The key of the remote service, which is also the name of its shipped file.
    virtual std::string_view Key() const = 0;
    /// The section's record, for the checks that walk every section.
    virtual const TypeInfo& Type() const = 0;
    virtual Json Value() const = 0;
    /// Takes `value` over what it has, or changes nothing and returns each place that is refused (out of its range,
    /// left out or null), after the key and a dot, as a field of `RemoteConfig` would name it. Throws a JsonError for a
    /// value that doesn't fit the record.
    virtual std::vector<std::string> TryApply(const Json& value) = 0;
    /// What `TryApply` would return, changing nothing.
    virtual std::vector<std::string> Refusals(const Json& value) const = 0;
    /// What the log says once a value is applied.
    virtual std::string Summary() const = 0;
};

namespace detail {

/// The shipped value of a section, or null when no file ships for it. Throws when the file can't be read.
Json ShippedSection(const AssetFiles& assets, std::string_view key);
void PrefixPlaces(std::string_view key, std::vector<std::string>& places);

} // namespace detail

/// The record's defaults, overwritten by its shipped file.
template <class Section> Section ReadShippedSection(const AssetFiles& assets, std::string_view key) {
    const Json shipped = detail::ShippedSection(assets, key);
    return shipped.IsNull() ? Section{} : FromJson<Section>(shipped, key, MissingKeys::Keep);
}

template <class Section> class RemoteSection final : public IRemoteSection {
public:
    using Summarise = std::string (*)(const Section&);

    RemoteSection(std::string_view key, Summarise summarise, const AssetFiles& assets)
        : value(ReadShippedSection<Section>(assets, key)), _key(key), _summarise(summarise) {}

    std::string_view Key() const override { return _key; }
    const TypeInfo& Type() const override { return TypeOf<Section>(); }
    Json Value() const override { return ToJson(value); }
    std::vector<std::string> TryApply(const Json& fetched) override {
        auto [candidate, refused] = Read(fetched);
        if (refused.empty()) value = std::move(candidate);
        return refused;
    }
    std::vector<std::string> Refusals(const Json& fetched) const override { return Read(fetched).second; }
    std::string Summary() const override { return _summarise ? _summarise(value) : ToJsonText(value); }

    /// Good for the whole run; final once configuration has completed.
    Section value;

private:
    std::pair<Section, std::vector<std::string>> Read(const Json& fetched) const {
        std::pair<Section, std::vector<std::string>> read{value, {}};
        OverlayFetched(read.first, fetched, "remote settings", read.second);
        detail::PrefixPlaces(_key, read.second);
        return read;
    }

    std::string_view _key;
    Summarise _summarise;
};

/// Registers a feature's section under `key`, and offers its record to the feature's services as `Section&`.
template <class Section>
void AddRemoteSection(Scope& scope, std::string_view key, typename RemoteSection<Section>::Summarise summarise) {
    scope
        .AddMade<RemoteSection<Section>>([key, summarise](Resolver& resolver) {
            return std::make_unique<RemoteSection<Section>>(key, summarise, resolver.Get<AssetFiles>());
        })
        .template As<IRemoteSection>();
    scope.AddPart<Section>([](Resolver& resolver) -> auto& { return resolver.Get<RemoteSection<Section>>().value; });
}

namespace detail {

template <class> struct SectionOf;
template <class Section, class Field> struct SectionOf<Field Section::*> {
    using Type = Section;
};

} // namespace detail

/// The summary of a section by the length of its list `List`, such as `CountEntries<&Section::packs>`.
template <auto List> std::string CountEntries(const typename detail::SectionOf<decltype(List)>::Type& section) {
    return std::to_string((section.*List).size());
}

/// The summary of a section that holds a list of its variants in `features`.
template <class Section> std::string CountFeatures(const Section& section) {
    return std::to_string(section.features.size());
}

} // namespace vg
