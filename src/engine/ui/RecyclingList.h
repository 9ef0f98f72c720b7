#pragma once

#include "engine/scene/PrefabElement.h"
#include "engine/ui/RowStack.h"
#include "engine/ui/ScrollView.h"

namespace vg {

/// A scroll view for long lists: only the rows in sight have nodes, which are reused as it scrolls. The node's children
/// are the row templates, apart from one named "content", whose own children scroll along behind the rows.
///
///     list.SetRows(count, [this](Node& row, int index) { row.GetOrAdd<QuestRow>().Show(_quests[index]); });
class RecyclingList : public ScrollView {
public:
    /// Fills a row in completely: it may have shown any other row of the same template before.
    using BindRow = std::function<void(Node& row, int index)>;
    /// The name of the template for a row; empty for the first one.
    using TemplateOf = std::function<std::string_view(int index)>;

    struct Settings {
        Direction direction = Direction::Vertical;
        Insets padding;
        float gap = 0;
    };
    RecyclingList(Node& node, const Settings& settings);

    /// Replaces all rows, each at its template's size. The view stays where it is, as far as the new rows allow.
    void SetRows(int count, BindRow bind, TemplateOf templateOf = {});
    /// Binds the rows in sight again.
    void Refresh();

    int RowCount() const { return _rows.Count(); }
    /// The room before the first row, after the last one, and between two rows.
    const Settings& GetSettings() const { return _settings; }
    /// Moves the rows in from the content's edges; the view keeps its offset as far as the new length allows.
    void SetPadding(const Insets& padding);
    /// The first template's size along the list.
    float DefaultRowSize() const { return SizeOf(*_templates.front()); }
    /// The row's leading edge stays, and the rows after it move at once.
    void SetRowSize(int index, float size);
    /// The distance of the row's leading edge from that of the content.
    float RowStart(int index) const { return LeadingPadding() + _rows.StartOf(index); }
    /// Null while the row is out of sight.
    Node* RowNode(int index) const;

    /// Puts the point `itemShare` of the way along the row at `viewportShare` of the way along the view.
    void ScrollToItem(int index, float viewportShare = 0, float itemShare = 0);
    Future<> SmoothScrollToItem(int index, float duration, float viewportShare = 0, float itemShare = 0,
                                std::function<void(float progress)> onProgress = {});

    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;

private:
    static constexpr int Spare = -1;

    struct View {
        Node* node = nullptr;
        const Node* source = nullptr;
        int index = Spare;
    };

    float ContentLength() const override;
    void OnContentPlaced() override;

    Node& TemplateFor(int index) const;
    float SizeOf(Node& rowTemplate) const;
    float LeadingPadding() const { return Axis() == 0 ? _settings.padding.left : _settings.padding.top; }
    float OffsetOfItem(int index, float viewportShare, float itemShare);
    Node& TakeView(int index);
    void PlaceRow(Node& row, int index) const;

    Settings _settings;
    std::vector<Node*> _templates;
    std::vector<View> _views;
    RowStack _rows;
    BindRow _bind;
    TemplateOf _templateOf;
    bool _placingRows = false;
};

} // namespace vg
