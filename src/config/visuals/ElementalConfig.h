#pragma once

#include "config/tables/FindRow.h"
#include "core/enums/ElementalType.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace vg {

/// The look of one element, in whatever form the config holds it.
template <class T> struct ElementalConfigData {
    ElementalType elementType = ElementalType::None;
    T data;

    BOOST_DESCRIBE_CLASS(ElementalConfigData, (), (elementType, data), (), ())
};

/// One look for each element.
template <class T> struct ElementalConfig {
    std::vector<ElementalConfigData<T>> entries;

    [[nodiscard]] const T* TryGet(ElementalType type) const {
        const auto* entry = FindRow(entries, &ElementalConfigData<T>::elementType, type);
        return entry ? &entry->data : nullptr;
    }

    BOOST_DESCRIBE_CLASS(ElementalConfig, (), (entries), (), ())
};

} // namespace vg
