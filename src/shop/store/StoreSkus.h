#pragma once

#include "base/container/Scope.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// The store's ids that an offer sells, as its own remote section names them, so that the store asks their prices too.
class IStoreSkus {
public:
    virtual ~IStoreSkus() = default;
    /// May hold empty ids and repeats, which the store leaves out.
    virtual std::vector<std::string> Skus() const = 0;
    /// What the log calls the ids when it counts those that the offer added, as "chapter pack"; empty for no count.
    virtual std::string_view CountedAs() const { return {}; }
};

template <class Section> class SectionSkus final : public IStoreSkus {
public:
    using Lister = std::vector<std::string> (*)(const Section&);

    SectionSkus(const Section& section, Lister list, std::string_view countedAs)
        : _section(section), _list(list), _countedAs(countedAs) {}
    std::vector<std::string> Skus() const override { return _list(_section); }
    std::string_view CountedAs() const override { return _countedAs; }

private:
    const Section& _section;
    Lister _list;
    std::string_view _countedAs;
};

/// The `sku` of each of `rows`.
template <class Row> std::vector<std::string> SkusOf(const std::vector<Row>& rows) {
    std::vector<std::string> skus;
    skus.reserve(rows.size());
    for (const Row& row : rows) skus.push_back(row.sku);
    return skus;
}

/// Offers the store the ids that `list` reads from the feature's registered `Section`, once configuration completes.
/// With `countedAs`, the log says how many of them were new to the store's list.
template <class Section>
void AddStoreSkus(Scope& scope, typename SectionSkus<Section>::Lister list, std::string_view countedAs = {}) {
    scope
        .AddMade<SectionSkus<Section>>([list, countedAs](Resolver& resolver) {
            return std::make_unique<SectionSkus<Section>>(resolver.Get<Section>(), list, countedAs);
        })
        .template As<IStoreSkus>();
}

} // namespace vg
