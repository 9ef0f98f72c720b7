#include "tools/driver/DebugCommands.h"

#include "app/DeveloperTools.h"
#include "base/Error.h"
#include "base/container/Scope.h"
#include "base/files/DataFolder.h"
#include "base/records/Json.h"
#include "base/tasks/TaskScope.h"
#include "tools/driver/Driver.h"
#include "tools/driver/ScriptLine.h"
#include "ui/popups/PopupLoader.h"

#include <fstream>
#include <sstream>

namespace vg {
namespace {

constexpr float Patience = 30;

/// "Category/Name", with the words of the category and the name joined by spaces in the script's quotes or not.
DebugOption& OptionOf(Driver& driver, std::string_view path) {
    driver.WaitUntilReady();
    DebugOption* option = driver.Root().Get<DebugOptionsPanel>().Find(path);
    if (!option) throw Error("the developer panel has no option '{}'", path);
    return *option;
}

/// Numbers as a person writes them: 1 for 1.0.
std::string TextOf(const Json& json) {
    if (json.IsString()) return json.AsString();
    return json.IsNumber() ? fmt::format("{}", json.AsDouble()) : json.Dump();
}

} // namespace

void RunDebugOption(Driver& driver, const ScriptLine& line) {
    DebugOption& option = OptionOf(driver, line.Word(0));
    if (option.kind != DebugOption::Kind::Button) {
        if (line.ArgumentCount() < 2) throw Error("'{}' is a value: give it one", line.Word(0));
        option.write(line.Rest(1));
        driver.Output() << fmt::format("{} = {}\n", line.Word(0), option.read());
        return;
    }
    const Future<> done = driver.Root().Get<DebugOptionsPanel>().Press(option);
    // An option that opens a popup is done with the driver once the popup is up.
    const PopupLoader& popups = driver.Root().Get<PopupLoader>();
    driver.Retry(Patience, [&] {
        if (!done.IsCompleted() && !popups.FrontShowingPopup()) throw Error("it is still running");
    });
}

void OpenDebugPanel(Driver& driver, const ScriptLine&) {
    driver.WaitUntilReady();
    driver.Root().Get<TaskScope>().Spawn(driver.Root().Get<DebugOptionsPanel>().Open());
    driver.RunFrames();
}

void ExpectSaved(Driver& driver, const ScriptLine& line) {
    const std::string wanted = line.Rest(2);
    driver.Retry(5, [&] {
        const std::string path = driver.Root().Get<DataFolder>().PathOf(line.Word(0));
        std::ifstream file(path);
        if (!file) throw Error("there is no {}", line.Word(0));
        std::stringstream text;
        text << file.rdbuf();
        Json value = Json::Parse(text.str(), path);
        std::string_view key = line.Word(1);
        // A dotted key reads into records: "data.tickets".
        for (std::size_t dot = key.find('.');; dot = key.find('.')) {
            Json inner = value.At(key.substr(0, dot));
            value = std::move(inner);
            if (dot == key.npos) break;
            key.remove_prefix(dot + 1);
        }
        if (TextOf(value) != wanted) throw Error("it holds {}", TextOf(value));
    });
}

} // namespace vg
