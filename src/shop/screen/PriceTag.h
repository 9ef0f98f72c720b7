#pragma once

#include <string>

namespace vg {

class Node;

/// What a price button says.
struct PriceTag {
    std::string icon; ///< Empty for none.
    std::string text;
};

/// Writes it on the kit's `<price-button>`.
void ShowPrice(Node& button, const PriceTag& price);

} // namespace vg
