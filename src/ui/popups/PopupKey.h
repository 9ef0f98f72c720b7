#pragma once

#include <concepts>
#include <string_view>

namespace vg {

/// Names a popup's prefab in assets/prefabs/popups/, and its node; the player's saves and the driver's scripts know
/// popups by it. A popup class that always shows one prefab declares it as its `Key`, and is opened with
/// `PopupLoader::GetOrLoad<T>()`. A class that several features dress each their own way, such as the timed events'
/// task list, is opened under a key that the feature declares beside the code that opens it.
using PopupKey = std::string_view;

/// A popup class that names its own prefab.
template <class T>
concept KeyedPopup = requires {
    { T::Key } -> std::convertible_to<PopupKey>;
};

} // namespace vg
