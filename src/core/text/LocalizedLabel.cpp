#include "core/text/LocalizedLabel.h"

#include "core/text/Loc.h"
#include "core/text/LocalizationService.h"
#include "engine/ui/Label.h"

namespace vg {

LocalizedLabel::LocalizedLabel(Node& node, Deps deps, std::string key, float minSizeRatio)
    : Behaviour(node),
      _deps(deps),
      _label(node.Get<Label>()),
      _key(std::move(key)),
      _minSizeRatio(minSizeRatio),
      _authored(_label.Style()),
      _shownText(_label.Text()) {
    Listen(_deps.localization.LocaleChanged, this, &LocalizedLabel::Refresh);
    Refresh();
}

void LocalizedLabel::Refresh() {
    if (_label.Text() != _shownText) return;
    _shownText = Loc::Get(_key);
    _label.SetText(_shownText);
    const bool shrinksByItself = _authored.minSize > 0 && _authored.minSize < _authored.size;
    if (!shrinksByItself) Fit();
}

void LocalizedLabel::OnSizeChanged() {
    if (_waitsForWidth) Refresh();
}

void LocalizedLabel::Fit() {
    const float width = GetNode().Size().x;
    _waitsForWidth = width <= 0;

    const std::string_view sourceText = _deps.localization.SourceText(_key);
    TextStyle style = _label.Style();
    style.size = style.minSize =
        sourceText == _shownText
            ? _authored.size
            : LabelFit(_deps.typesetter, _authored, width).FitToSourceLines(sourceText, _shownText, _minSizeRatio);
    _label.SetStyle(style);
}

} // namespace vg
