#pragma once

#include "base/container/Scope.h"

#include <memory>
#include <string>
#include <vector>

namespace vg {

/// The store's ids that an offer sells, as its own remote section names them, so that the store asks their prices too.
class IStoreSkus {
public:
    virtual ~IStoreSkus() = default;
    /// May hold empty ids and repeats, which the store leaves out.
    virtual std::vector<std::string> Skus() const = 0;
};

template <class Section> class SectionSkus final : public IStoreSkus {
public:
    using Lister = std::vector<std::string> (*)(const Section&);

    SectionSkus(const Section& section, Lister list) : _section(section), _list(list) {}
    std::vector<std::string> Skus() const override { return _list(_section); }

private:
    const Section& _section;
    Lister _list;
};

/// The `sku` of each of `rows`.
template <class Row> std::vector<std::string> SkusOf(const std::vector<Row>& rows) {
    std::vector<std::string> skus;
    skus.reserve(rows.size());
    for (const Row& row : rows) skus.push_back(row.sku);
    return skus;
}

/// Offers the store the ids that `list` reads from the feature's registered `Section`, once configuration completes.
template <class Section> void AddStoreSkus(Scope& scope, typename SectionSkus<Section>::Lister list) {
    scope
        .AddMade<SectionSkus<Section>>([list](Resolver& resolver) {
            return std::make_unique<SectionSkus<Section>>(resolver.Get<Section>(), list);
        })
        .template As<IStoreSkus>();
}

} // namespace vg
