/*
 * Walks the tree below a node and switches children by name.
 */
#include "ui/widgets/SelectedLook.h"

#include "engine/scene/Node.h"

namespace vg {

void ShowSelected(Node& node, bool selected) {
    for (std::size_t i = 0; i < node.Children().size(); ++i) {
        Node& child = *node.Children()[i];
        // A node with either name is not searched further, so its own children keep their state.
        if (child.Name() == "selected")
            child.SetActive(selected);
        else if (child.Name() == "unselected")
            child.SetActive(!selected);
        else
            ShowSelected(child, selected);
    }
}

} // namespace vg
