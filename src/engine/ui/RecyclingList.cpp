/*
 * Keeps nodes only for the rows in sight of a long list. `_rows` knows where each row lies, and
 * `_views` holds the clones of the templates, each showing one row or marked `Spare`. Whenever the
 * content is placed, views that left the sight are freed, and entering rows take a spare clone of
 * their own template or a new one, are placed and then bound. Changes to rows or padding therefore
 * only need to lead to a layout.
 */
#include "engine/ui/RecyclingList.h"

#include "base/Error.h"
#include "base/Guard.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/LayoutPass.h"

#include <algorithm>

namespace vg {
namespace {

Node& ContentOf(Node& list) {
    for (Node* child : list.Children())
        if (child->Name() == "content") return *child;
    return list.CreateChild("content");
}

} // namespace

RecyclingList::RecyclingList(Node& node, const Settings& settings)
    : ScrollView(node, settings.direction, ContentOf(node)), _settings(settings) {
    for (Node* child : node.Children()) {
        // The base class was given the content node before this loop runs, so it exists by now and
        // must not become a template.
        if (child == &Content()) continue;
        child->SetActive(false);
        _templates.push_back(child);
    }
    // Other methods take `_templates.front()` without a check and rely on this.
    if (_templates.empty()) throw Error("The list '{}' has no row template", node.Path());
}

void RecyclingList::SetRows(int count, BindRow bind, TemplateOf templateOf) {
    // Every row in sight will be bound afresh, while the nodes stay for reuse.
    for (View& view : _views) view.index = Spare;
    _bind = std::move(bind);
    _templateOf = std::move(templateOf);

    const float defaultSize = DefaultRowSize();
    // A negative count gives an empty list.
    std::vector<float> sizes(std::max(count, 0), defaultSize);
    if (_templateOf)
        for (int i = 0; i < count; ++i) sizes[i] = SizeOf(TemplateFor(i));
    _rows.Reset(std::move(sizes), _settings.gap);
    RebuildLayout(GetNode());
}

void RecyclingList::SetPadding(const Insets& padding) {
    _settings.padding = padding;
    RebuildLayout(GetNode());
}

void RecyclingList::Refresh() {
    // Counted by index because binding a row may cause a layout, which can add to `_views` and
    // move its elements.
    for (std::size_t i = 0; i < _views.size(); ++i)
        if (_views[i].index != Spare) _bind(*_views[i].node, _views[i].index);
}

void RecyclingList::SetRowSize(int index, float size) {
    _rows.Resize(index, size);
    Arrange();
}

Node* RecyclingList::RowNode(int index) const {
    const auto view = std::ranges::find(_views, index, &View::index);
    // Searching for `Spare` would find an unused view, so that index is refused.
    return index != Spare && view != _views.end() ? view->node : nullptr;
}

void RecyclingList::ScrollToItem(int index, float viewportShare, float itemShare) {
    SetOffset(OffsetOfItem(index, viewportShare, itemShare));
}

Future<> RecyclingList::SmoothScrollToItem(int index, float duration, float viewportShare, float itemShare,
                                           std::function<void(float)> onProgress) {
    return SmoothScrollTo(OffsetOfItem(index, viewportShare, itemShare), duration, std::move(onProgress));
}

float RecyclingList::OffsetOfItem(int index, float viewportShare, float itemShare) {
    if (RowCount() == 0) return 0;
    // The view's length and the row's place must be up to date before they are used.
    RebuildLayout(GetNode());
    index = Clamp(index, 0, RowCount() - 1);
    // For a row at 500 of size 80 in a view of 400, two shares of 0.5 give 500 + 40 - 200 = 340,
    // which centres the row.
    return RowStart(index) + itemShare * _rows.SizeOf(index) - viewportShare * ViewportLength();
}

float RecyclingList::MeasureWidth() const {
    if (Axis() == 0) return ContentLength();
    // Across the list only the first template counts; other templates and bound rows are not
    // measured.
    return LayoutItem::Of(*_templates.front()).PreferredWidth() + _settings.padding.left + _settings.padding.right;
}

float RecyclingList::MeasureHeight(float) const {
    if (Axis() == 1) return ContentLength();
    const float rowHeight = LayoutItem::Of(*_templates.front()).PreferredHeight(DefaultRowSize());
    return rowHeight + _settings.padding.top + _settings.padding.bottom;
}

float RecyclingList::ContentLength() const {
    return LeadingPadding() + _rows.Length() + (Axis() == 0 ? _settings.padding.right : _settings.padding.bottom);
}

void RecyclingList::OnContentPlaced() {
    if (_placingRows) return; // A row that is being bound may ask for a layout.
    const Guard placing = Guard::Raise(_placingRows);

    // Rows are counted from behind the padding: with an offset of 100, a padding of 20 and a view
    // of 400, those between 80 and 480 are in sight.
    const float from = Offset() - LeadingPadding();
    const RowStack::Range inSight = _rows.Between(from, from + ViewportLength());
    // Freed before any row enters, so that the nodes of leaving rows can serve the entering ones.
    for (View& view : _views)
        if (!inSight.Contains(view.index)) view.index = Spare;

    for (int index = inSight.first; index < inSight.last; ++index) {
        Node* row = RowNode(index);
        const bool entering = !row;
        if (entering) row = &TakeView(index);
        // Rows that stay are placed again too, since sizes before them may have changed. An
        // entering row has its size before it is bound.
        PlaceRow(*row, index);
        if (entering) _bind(*row, index);
    }
    // Hidden only now, so a node that was freed and taken again in this pass is never switched off
    // in between.
    for (const View& view : _views)
        if (view.index == Spare) view.node->SetActive(false);
}

Node& RecyclingList::TemplateFor(int index) const {
    const std::string_view name = _templateOf ? _templateOf(index) : std::string_view();
    if (name.empty()) return *_templates.front();
    const auto found = std::ranges::find(_templates, name, &Node::Name);
    if (found == _templates.end()) throw Error("The list '{}' has no template '{}'", GetNode().Path(), name);
    return **found;
}

float RecyclingList::SizeOf(Node& rowTemplate) const {
    const LayoutItem& item = LayoutItem::Of(rowTemplate);
    const float width = item.PreferredWidth();
    return Axis() == 0 ? width : item.PreferredHeight(width);
}

Node& RecyclingList::TakeView(int index) {
    const Node& source = TemplateFor(index);
    // A clone serves only rows of the template it was made from.
    auto view = std::ranges::find_if(_views, [&](const View& v) { return v.index == Spare && v.source == &source; });
    if (view == _views.end()) view = _views.insert(view, {&source.Clone(Content()), &source});
    view->index = index;
    view->node->SetActive(true);
    return *view->node;
}

void RecyclingList::PlaceRow(Node& row, int index) const {
    const Rect content = Content().LocalRect();
    const Insets& padding = _settings.padding;
    const Rect area{content.min + Vec2{padding.left, padding.bottom}, content.max - Vec2{padding.right, padding.top}};
    const float start = _rows.StartOf(index);
    const float length = _rows.SizeOf(index);

    LayoutItem& item = LayoutItem::Of(row);
    Vec2 size = area.Size();
    const int across = 1 - Axis();
    // A row of fixed size across the list keeps it and is centred; an automatic one fills the
    // area.
    if (!item.IsAutomatic(across)) size[across] = row.Size()[across];
    size[Axis()] = length;

    Vec2 center = area.Center();
    // Vertical rows run down from the top while y grows upwards: with a top of 0, a start of 100
    // and a length of 40, the centre is at -120.
    center[Axis()] = Axis() == 0 ? area.min.x + start + length / 2 : area.max.y - start - length / 2;
    // Otherwise `FitToContent` could replace the size assigned here with the row's preferred one.
    item.fitsContent = false;
    item.Assign(size);
    row.SetPosition(item.PositionFor(Rect::FromCenter(center, size)));
}

} // namespace vg
