/*
 * Gathers the debug options that features register and shows them in a popup where they can be
 * pressed, typed into or stepped. The panel owns the gathered options; the popup works on that
 * same list through a pointer, and its listeners hold references into it. The list must therefore
 * stay unchanged in size and order once gathered.
 */
#include "app/DeveloperTools.h"

#include "base/container/Scope.h"
#include "base/tasks/TaskScope.h"
#include "battle/setup/modes/HeroPreviewDebugOptions.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "inbox/InboxDebugOptions.h"
#include "liveops/race/RushArenaDebugOptions.h"
#include "platform/consent/ConsentDebugOptions.h"
#include "pvp/arena_ui/ArenaDebugOptions.h"
#include "shop/offers/piggy/PiggyBankDebugOptions.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view CategoryOrder[] = {"Consent",   "Hero Preview",      "Inbox",     "Piggy Bank", "PvP Arena",
                                              "PvP Match", "PvP Arena Backend", "Rush Arena"};

// A category missing from the list ranks 8, one past the last index, so it sorts after the listed
// ones. Unlisted categories share that rank and are ordered among themselves by sort alone.
std::size_t RankOf(std::string_view category) {
    return static_cast<std::size_t>(std::ranges::find(CategoryOrder, category) - std::begin(CategoryOrder));
}

} // namespace

void InstallDeveloperTools(Scope& scope) {
    scope.Add<ConsentDebugOptions>().As<IDebugOptionSource>();
    scope.Add<HeroPreviewDebugOptions>().As<IDebugOptionSource>();
    scope.Add<InboxDebugOptions>().As<IDebugOptionSource>();
    scope.Add<PiggyBankDebugOptions>().As<IDebugOptionSource>();
    scope.Add<ArenaDebugOptions>().As<ArenaDebugOptions, IDebugOptionSource>();
    scope.Add<RushArenaDebugOptions>().As<IDebugOptionSource>();
    scope.Add<DebugOptionsPanel>();
    scope.Add<DeveloperBuild>();
}

const std::vector<DebugOption>& DebugOptionsPanel::Options() {
    // The flag is set on the first call, so later calls return the same vector and pointers from
    // Find stay valid.
    if (!std::exchange(_isGathered, true)) {
        for (IDebugOptionSource* source : _deps.sources)
            for (DebugOption& option : source->DebugOptions()) _options.push_back(std::move(option));
        // Stable, so options with equal rank and sort keep the order in which their sources gave
        // them.
        std::ranges::stable_sort(
            _options, {}, [](const DebugOption& option) { return std::pair(RankOf(option.category), option.sort); });
    }
    return _options;
}

DebugOption* DebugOptionsPanel::Find(std::string_view path) {
    Options();
    // Compares in place without joining strings: "Inbox/Clear" must have 5 + 1 + 5 characters. The
    // length test comes first because it keeps the index of the slash in range.
    const auto found = std::ranges::find_if(_options, [path](const DebugOption& option) {
        return path.size() == option.category.size() + 1 + option.name.size() && path.starts_with(option.category) &&
               path[option.category.size()] == '/' && path.ends_with(option.name);
    });
    return found == _options.end() ? nullptr : &*found;
}

Future<> DebugOptionsPanel::Press(DebugOption& option) {
    // An option without a press function still gives the caller a future to wait on.
    return _deps.tasks.Spawn(option.press ? option.press() : detail::Done());
}

Task<bool> DebugOptionsPanel::Open() {
    Options();
    return _deps.popups.ShowUntilClosed<DebugOptionsPopup>({&_options, [this](DebugOption& option) { Press(option); }});
}

void DebugOptionsPanel::Tick() {
    if (_deps.input.KeyWentDown(Key::F12)) _deps.tasks.Spawn(Open());
}

void DebugOptionsPopup::OnShow(const DebugOptionsPopupData& data) {
    Node& list = Find("optionList");
    list.DestroyChildren();
    std::string_view category;
    for (DebugOption& option : *data.options) {
        // The list is sorted by category, so a change of category starts a new group and adds its
        // heading.
        if (option.category != category) {
            category = option.category;
            list.Instantiate("debug/category").Find<Label>("label").SetText(option.category);
        }
        const bool isButton = option.kind == DebugOption::Kind::Button;
        if (option.kind == DebugOption::Kind::Text) {
            Node& row = list.Instantiate("debug/text_option");
            row.Find<Label>("nameText").SetText(option.name);
            auto& input = row.Find<TextInput>("valueInput");
            input.SetText(option.read ? option.read() : "");
            // Attached after the initial text is set, so that filling the field does not write the
            // value back. From then on each change is written at once.
            Listen(input.OnValueChanged, [&option](const std::string& text) {
                if (option.write) option.write(text);
            });
            continue;
        }
        Node& row = list.Instantiate(isButton ? "debug/button_option" : "debug/value_option");
        row.Find<Label>("nameText").SetText(option.name);
        if (isButton) {
            Listen(row.Find<Button>("pressButton").OnClick, [this, &option] {
                if (Data().onPress) Data().onPress(option);
            });
            continue;
        }
        ShowValue(row, option);
        Listen(row.Find<Button>("lessButton").OnClick, [this, &option, &row] { Step(option, row, -1); });
        Listen(row.Find<Button>("moreButton").OnClick, [this, &option, &row] { Step(option, row, 1); });
    }
}

void DebugOptionsPopup::ShowValue(Node& row, const DebugOption& option) {
    row.Find<Label>("valueText").SetText(option.read ? option.read() : "");
    const bool steps = option.kind != DebugOption::Kind::Text;
    row.Find("lessButton").SetActive(steps);
    row.Find("moreButton").SetActive(steps);
}

void DebugOptionsPopup::Step(DebugOption& option, Node& row, int step) {
    if (!option.read || !option.write) return;
    if (option.kind == DebugOption::Kind::Integer) {
        // The text from read must begin with an integer, because stoi throws on anything else.
        option.write(std::to_string(std::stoi(option.read()) + step));
    } else if (option.kind == DebugOption::Kind::Choice && !option.choices.empty()) {
        const auto at = std::ranges::find(option.choices, option.read()) - option.choices.begin();
        const auto count = static_cast<std::ptrdiff_t>(option.choices.size());
        // Wraps at both ends. The count is added because a C++ remainder keeps its sign: with 3
        // choices, stepping back from 0 gives -1, then 2, the last choice. A current value that is
        // not among the choices is found at 3, so stepping back also gives 2, and stepping forward
        // gives 1.
        option.write(option.choices[static_cast<std::size_t>(((at + step) % count + count) % count)]);
    }
    // Reads the option again, so the row shows the value it now reports, not the one that was
    // sent.
    ShowValue(row, option);
}

} // namespace vg
