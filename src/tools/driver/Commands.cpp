/*
 * A table ties each word of the driver's scripts to a function, a usage and a help text.
 * RunCommand finds the row, holds the number of arguments against the usage and calls the
 * function, which reads its arguments from the line and acts through the Driver. DescribeCommands
 * prints the same table, so the usage is both the help and the rule. A step fails by throwing
 * Error, and those that wait for the screen throw inside Retry until it shows what they want. Many
 * steps that feed input or change the game run frames before they return, so that the next line
 * meets the effect.
 */
#include "tools/driver/Commands.h"

#include "app/App.h"
#include "base/Error.h"
#include "base/container/Scope.h"
#include "base/files/KeyValueSettings.h"
#include "base/text/StringUtils.h"
#include "base/time/DateTime.h"
#include "core/text/Loc.h"
#include "core/text/LocalizationService.h"
#include "engine/ecs/World.h"
#include "engine/host/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Stage.h"
#include "engine/scene/WorkSamples.h"
#include "engine/tween/TweenService.h"
#include "meta/model/rewards/RewardIds.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "tools/driver/BattleCommands.h"
#include "tools/driver/DebugCommands.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Finger.h"
#include "tools/driver/LobbyCommands.h"
#include "tools/driver/LobbySweep.h"
#include "tools/driver/Monkey.h"
#include "tools/driver/PopupSamples.h"
#include "tools/driver/PrefabPreview.h"
#include "tools/driver/PvpCommands.h"
#include "tools/driver/ScriptLine.h"
#include "ui/platform/ConsentBanner.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>

namespace vg {
namespace {

/// How long a step waits for an animation to get out of its way, as a player would.
constexpr float Patience = 3;
constexpr float DefaultTimeout = 10;
/// As large a window as `--size` takes.
constexpr int MostWindowPixels = 4096;

// The control is looked up anew on each try, together with its tap point, so one that is late,
// moving or covered at first still gives a fresh point once it can be tapped.
Vec2 TapPointOf(Driver& driver, const std::string& query) {
    Vec2 point;
    driver.Retry(Patience, [&] { point = driver.Reader().TapPoint(driver.Reader().Find(query)); });
    return point;
}

void Wait(Driver& driver, const ScriptLine& line) { driver.RunSeconds(line.Number(0)); }

void WaitFor(Driver& driver, const ScriptLine& line) {
    // An empty result is turned into an Error because a throw is what asks Retry for another try.
    driver.Retry(line.Number(1, DefaultTimeout), [&] {
        if (driver.Reader().FindAll(line.Word(0)).empty()) throw Error("it never came in sight");
    });
}

void WaitGone(Driver& driver, const ScriptLine& line) {
    // This passes on the first try when the name was never in sight, so it proves that the thing
    // is absent now, not that it was there before.
    driver.Retry(line.Number(1, DefaultTimeout), [&] {
        if (!driver.Reader().FindAll(line.Word(0)).empty()) throw Error("it is still in sight");
    });
}

void Tap(Driver& driver, const ScriptLine& line) { Finger(driver).Tap(TapPointOf(driver, line.Word(0))); }

// A player's try at a button that may be asleep: it is tapped if it takes a tap now, and otherwise the script goes on,
// saying why not.
void TryTap(Driver& driver, const ScriptLine& line) {
    // The screen is asked once, without the patience of TapPointOf. An Error from finding, aiming
    // or tapping ends up in the output instead of failing the script.
    try {
        const Vec2 point = driver.Reader().TapPoint(driver.Reader().Find(line.Word(0)));
        Finger(driver).Tap(point);
    } catch (const Error& refused) {
        driver.Output() << fmt::format("not tapped: {}\n", refused.what());
    }
}
// Each step makes its own Finger, so a finger put down here is lifted by a later step through
// another one.
void Press(Driver& driver, const ScriptLine& line) { Finger(driver).Press(TapPointOf(driver, line.Word(0))); }
void Release(Driver& driver, const ScriptLine&) { Finger(driver).Release(); }

void Drag(Driver& driver, const ScriptLine& line) {
    const Vec2 offset{line.Number(1), line.Number(2)};
    Finger(driver).Drag(TapPointOf(driver, line.Word(0)), offset);
}

void PressKey(Driver& driver, const ScriptLine& line) {
    const auto key = ParseKey(line.Word(0));
    if (!key) throw Error("there is no key '{}'", line.Word(0));
    // One step feeds one half of a keystroke, so a full stroke takes two lines: `key space down`,
    // then `key space up`.
    driver.GetHost().input.FeedKey(*key, line.Switch(1, "down", "up"));
    driver.RunFrames();
}

void Type(Driver& driver, const ScriptLine& line) {
    driver.GetHost().input.FeedText(line.Rest(0));
    driver.RunFrames();
}

void Expect(Driver& driver, const ScriptLine& line) {
    // Scripts are written in English. In another language, words can't match, and something must show; numbers still
    // must, digit for digit, whatever marks and signs the language sets around them (0,99 $ for $0.99).
    const std::string wanted = line.Rest(1);
    // The letter is taken as unsigned char because isalpha and isdigit are undefined for negative
    // values, which the bytes of text beyond ASCII can be as plain char.
    const bool isInWords = std::ranges::any_of(wanted, [](unsigned char letter) { return std::isalpha(letter) != 0; });
    // Both "$0.99" and "0,99 $" come down to "099" here, which makes them comparable across
    // languages.
    const auto digits = [](const std::string& text) {
        std::string kept;
        std::ranges::copy_if(text, std::back_inserter(kept), [](unsigned char c) { return std::isdigit(c) != 0; });
        return kept;
    };
    // The text is read again on each try, so a label that is still counting up has time to reach
    // the wanted value.
    driver.Retry(Patience, [&] {
        const std::string text = ScreenReader::TextOf(driver.Reader().Find(line.Word(0)));
        const bool isTranslated = Loc::LocaleCode() != Loc::SourceLocaleCode;
        // In another language "Level 3" passes with any text at all, since it has letters, while
        // "3/5" needs 35 among the digits shown. A lone "+" is looked for as it stands, because
        // its empty string of digits would be found in every text. Contains asks for a part and
        // not the whole, so 12 is also found in 312.
        const bool matches = !isTranslated            ? StringUtils::Contains(text, wanted)
                             : isInWords              ? !text.empty()
                             : digits(wanted).empty() ? StringUtils::Contains(text, wanted)
                                                      : StringUtils::Contains(digits(text), digits(wanted));
        if (!matches) throw Error("it says \"{}\"", text);
    });
}

void Locate(Driver& driver, const ScriptLine& line) {
    const Vec2 point = TapPointOf(driver, line.Word(0));
    driver.Output() << fmt::format("{:.0f} {:.0f}\n", point.x, point.y);
}

void ListSights(Driver& driver, const ScriptLine&) { driver.Output() << driver.Reader().Describe(); }
void Screenshot(Driver& driver, const ScriptLine& line) {
    driver.Game().GetEngine().Screenshot().SavePng(line.Word(0));
}

// A phone turned on its side, or a desktop window dragged wider: the game goes on in the new shape.
void ResizeWindow(Driver& driver, const ScriptLine& line) {
    PixelSize size;
    char separator = 0;
    std::istringstream words(line.Word(0));
    // Reading the last number runs into the end of the word, which sets eof. In "1920x1080p" the p
    // stops the reading short of the end, and the size is refused.
    if (!(words >> size.width >> separator >> size.height) || separator != 'x' || !words.eof() || size.IsEmpty() ||
        size.width > MostWindowPixels || size.height > MostWindowPixels)
        throw Error("'{}' is not a window size such as 1920x1080", line.Word(0));
    driver.GetHost().screen.Resize(size);
    driver.RunFrames();
}

void SkipTime(Driver& driver, const ScriptLine& line) {
    // The seconds pass in one jump and frames are run only afterwards, so the game meets the new
    // time without having played what lies between.
    driver.GetHost().Clock().Advance(line.Count(0));
    driver.RunFrames();
}

void Fidget(Driver& driver, const ScriptLine& line) {
    for (int taps = line.Count(0); taps > 0; --taps) Monkey(driver).Fidget();
}

void GoHome(Driver& driver, const ScriptLine&) { Monkey(driver).GoHome(); }

// "90m", "3h" or "1d12h": days, hours, minutes and seconds, each a whole number.
TimeSpan ReadSpan(std::string_view text) {
    TimeSpan span;
    std::size_t at = 0;
    // Each turn takes one run of digits and the letter after it: "1d12h" gives 86400 seconds, then
    // 12 * 3600 = 43200 more, 129600 in all. The units may come in any order and more than once,
    // and they add up.
    while (at < text.size()) {
        const std::size_t unit = text.find_first_not_of("0123456789", at);
        // A letter with no digits before it, as in "h", makes unit equal to at, and digits with no
        // letter after them, as in "90", make it npos. Both leave the count empty, as does a
        // number that ParseInt64 can't read.
        const std::optional<std::int64_t> count = unit == at || unit == std::string_view::npos
                                                      ? std::nullopt
                                                      : StringUtils::ParseInt64(text.substr(at, unit - at));
        const std::string_view units = "dhms";
        // The count is tested first because it is empty whenever unit is npos, so text[unit] is
        // read only at a real place.
        if (!count || units.find(text[unit]) == std::string_view::npos)
            throw Error("'{}' is not a span such as 90m, 3h or 1d12h", text);
        // The place of a letter in `units` is its index here, so the two lists must keep the same
        // order.
        const double seconds[] = {86400, 3600, 60, 1};
        span += TimeSpan::FromSeconds(static_cast<double>(*count) * seconds[units.find(text[unit])]);
        at = unit + 1;
    }
    // Only an empty text leaves `at` at zero, since each turn of the loop either moves it on or
    // throws.
    if (at == 0) throw Error("'{}' is not a span such as 90m, 3h or 1d12h", text);
    return span;
}

// A date set back between two runs is the way a player turns back the device's calendar to get another day. The time
// that passes while the game is closed moves the calendar and the boot clock alike, and a reboot starts the latter
// again; the date, when given, is set last.
void Restart(Driver& driver, const ScriptLine& line) {
    std::optional<TimeSpan> elapsed;
    bool reboots = false;
    std::optional<DateTime> date;
    // The whole line is read before the game is closed, so a wrong word fails the step with the
    // game still running. The options and the date may come in any order.
    for (std::size_t index = 0; index < line.ArgumentCount(); ++index) {
        const std::string& word = line.Word(index);
        if (word == "--elapsed") {
            if (index + 1 >= line.ArgumentCount()) throw Error("--elapsed needs a span such as 3h");
            // The index moves on to the span here, so the next turn doesn't take it for a date.
            elapsed = ReadSpan(line.Word(++index));
        } else if (word == "--new-boot") {
            reboots = true;
        } else if (!(date = DateTime::Parse(word))) {
            // A word that does parse has already been kept in `date` by the condition above, and
            // of two dates the later word counts.
            throw Error("'{}' is not a date such as 2026-03-09T16:00", word);
        }
    }
    // The game is closed first, so that what it writes down as it ends is of the run that ends.
    driver.Restart([&clock = driver.GetHost().Clock(), elapsed, reboots, date] {
        if (elapsed) clock.Advance(*elapsed);
        // The reboot follows the advance; the other way round, the time gone by would show on the
        // fresh boot clock as if the device had been up for it.
        if (reboots) clock.Reboot();
        if (date) clock.SetUtcNow(*date);
    });
}

// A player who has never answered the banner, from this start on.
void AskForConsent(Driver& driver, const ScriptLine&) {
    driver.AskForConsent();
    // The stored answer is dropped through the running game's settings, so this has to come before
    // the restart that is to find none.
    ConsentBanner::Forget(driver.Root().Get<KeyValueSettings>());
    driver.Restart();
}

// The same as a choice in the settings before this start, whatever language the run was started in.
void SwitchLanguage(Driver& driver, const ScriptLine& line) {
    auto& texts = driver.Root().Get<LocalizationService>();
    // This is checked before the locale is set, so an unknown code changes nothing and causes no
    // restart.
    if (!texts.IsAvailable(line.Word(0))) throw Error("the game has no texts in '{}'", line.Word(0));
    Loc::SetLocale(line.Word(0));
    driver.Restart();
}

void UseSaves(Driver& driver, const ScriptLine& line) {
    const auto folder = driver.GetHost().assets.PathOf("fixtures/saves/" + line.Word(0));
    if (!folder) throw Error("tests/fixtures/saves has no such folder");
    driver.UseSaves(*folder);
}

void Show(Driver& driver, const ScriptLine& line) {
    driver.WaitUntilReady();
    ShowPrefab(driver.Root(), line.Word(0), line.Number(1, 0));
    // Frames are run so that a screenshot on the next line has the prefab in it.
    driver.RunFrames();
}

void ShowPopup(Driver& driver, const ScriptLine& line) {
    driver.WaitUntilReady();
    ShowPopupSample(driver.Root(), line.Word(0));
    driver.RunFrames();
}

Reward RewardOf(const ScriptLine& line) {
    const auto reward = ParseRewardId(line.Word(0), line.Count(1, 1));
    // The id and the amount are parsed together, and the amount is 1 when the line gives none.
    if (!reward) throw Error("there is no reward '{}'", line.Word(0));
    return *reward;
}

void Give(Driver& driver, const ScriptLine& line) {
    // The battle has the first say: an id that it takes is never credited as a reward. With no
    // battle running, or with an id that the battle doesn't take, the same words are read as a
    // reward for the player.
    if (GiveInBattle(driver, line)) return;
    driver.WaitUntilReady();
    // An empty answer means that nothing was credited, and it fails the step so that the script
    // doesn't go on as if the player had the reward. An unknown id has already thrown in RewardOf.
    if (driver.Root().Get<RewardGrantService>().Grant({RewardOf(line)}, RewardSource::Cheat).empty())
        throw Error("nothing was given");
    driver.RunFrames();
}

/// The resident memory of this process in kilobytes, or 0 where the system doesn't say. The address sanitizer keeps
/// freed memory aside for a while, so a sanitized build says nothing either.
long ResidentKilobytes() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return 0;
#endif
#endif
    std::ifstream status("/proc/self/status");
    // Linux writes the line as "VmRSS:   51234 kB". Dropping the six characters of the label
    // leaves blanks, which stol skips, and it stops at the unit, giving 51234.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    // Where the file can't be opened the loop gets no lines, and the answer is 0.
    return 0;
}

void Census(Driver& driver, const ScriptLine&) {
    const Stage& stage = driver.Root().Get<Stage>();
    std::size_t nodes = 0;
    for (const auto& scene : stage.Scenes()) scene->Root().ForEachInTree([&nodes](const Node&) { ++nodes; });
    // Entities are counted in the battle's own world. With no battle running the field is printed
    // as 0, so the line keeps the same shape.
    Scope* battle = FindBattle(driver.Root());
    driver.Output() << fmt::format("nodes {} tasks {} tweens {} entities {} memory {}\n", nodes,
                                   stage.GetScheduler().TaskCount(), driver.Root().Get<TweenService>().Count(),
                                   battle ? battle->Get<World>().EntityCount() : 0, ResidentKilobytes());
    // The named pieces of work, timed since the driver started.
    for (const WorkSamples::Total& total : WorkSamples::Totals())
        driver.Output() << fmt::format("sample {} count {} ms {:.3f}\n", total.name, total.count,
                                       std::chrono::duration<double, std::milli>(total.time).count());
}

void SetServerWeather(Driver& driver, const ScriptLine& line) {
    using enum LocalGameServer::Trouble::Kind;
    constexpr std::pair<std::string_view, LocalGameServer::Trouble::Kind> Kinds[]{
        {"well", None}, {"offline", Offline}, {"slow", Slow}, {"failing", Failing}};
    // The word is compared with the first half of each pair, and one that matches none leaves
    // `kind` at the end of the table.
    const auto* kind = std::ranges::find(Kinds, std::string_view(line.Word(0)),
                                         &std::pair<std::string_view, LocalGameServer::Trouble::Kind>::first);
    if (kind == std::end(Kinds)) throw Error("write well, offline, slow or failing");
    // Without CALLS the count is 0 and the trouble starts with the first call, while `server
    // offline 2` lets two go well before it.
    driver.SetServerTrouble({kind->second, line.Count(1, 0)});
}

void ExpectError(Driver& driver, const ScriptLine& line) { driver.ExpectError(line.Rest(0)); }

// One row of the table. The usage is read by code as well as by people: the name ends at the first
// space, and each space stands for one argument. It must therefore have single spaces, none at the
// end, and TEXT only as its last word.
struct Command {
    /// The name and the arguments. Optional ones are in brackets, and TEXT takes the rest of the line.
    std::string_view usage;
    std::string_view help;
    void (*run)(Driver&, const ScriptLine&);

    // A usage of one word, such as "release", has no space, so find gives npos and substr takes
    // the whole of it.
    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }

    // Worked from the spaces of the usage: "drag NAME DX DY" has three, none optional, and takes
    // exactly three arguments. "wait-for NAME [SECONDS]" has two, one of them optional, and takes
    // one or two. "pvp [FILE] [--seed N]" has three, all optional, and takes from none to three.
    bool Accepts(std::size_t arguments) const {
        const auto most = static_cast<std::size_t>(std::ranges::count(usage, ' '));
        // Every word inside brackets may be left out, as "[--seed N]" is.
        std::size_t optional = 0;
        bool inBrackets = false;
        for (std::size_t index = 0; index < usage.size(); ++index) {
            if (usage[index] == '[') inBrackets = true;
            if (usage[index] == ']') inBrackets = false;
            // A space is optional inside brackets or right before one opens. Between "[FILE]" and
            // "[--seed N]" the first bracket is already closed, so only the look at the next
            // character finds that space. The bound keeps this look inside the text.
            if (usage[index] == ' ' && (inBrackets || (index + 1 < usage.size() && usage[index + 1] == '[')))
                ++optional;
        }
        // A usage that ends in TEXT has no upper limit, as the text may be many words, but still
        // needs its least number: two for "expect NAME TEXT". Optional spaces are some of the
        // counted ones, so the subtraction can't go below zero. Only the number is checked here,
        // so "pvp --seed" passes and is left to the command itself.
        return arguments >= most - optional && (arguments <= most || usage.ends_with("TEXT"));
    }
};

// The order of the rows is the order of the printed help. Names must differ, because the lookup
// stops at the first match. A row is all that a new function needs to be found, checked and
// listed.
constexpr Command Commands[]{
    {"wait SECONDS", "let the game run", Wait},
    {"wait-for NAME [SECONDS]", "until it is in sight", WaitFor},
    {"wait-gone NAME [SECONDS]", "until it is out of sight", WaitGone},
    {"tap NAME", "fails when something else is on top", Tap},
    {"try-tap NAME", "tap it if it takes a tap now, and go on if not", TryTap},
    {"press NAME", "put the finger down and keep it there", Press},
    {"release", "lift the finger", Release},
    {"drag NAME DX DY", "in canvas units, y up", Drag},
    {"key KEY down|up", "w, a, s, d, up, left, down, right, space, esc, enter, backspace...", PressKey},
    {"type TEXT", "into the field that has the focus", Type},
    {"expect NAME TEXT", "it, or something in it, says this", Expect},
    {"list", "print the controls and texts in sight", ListSights},
    {"locate NAME", "print where a tap on it would land, in canvas units", Locate},
    {"screenshot FILE.png", "save a picture of the screen", Screenshot},
    {"window WIDTHxHEIGHT", "give the window other pixels, such as 1920x1080 for a landscape one", ResizeWindow},
    {"battle CHAPTER [GROUP]", "start that chapter, past the tutorial, and perhaps in a later wave group", StartBattle},
    {"battle-alone CHAPTER [GROUP]",
     "before the game starts: open the battle scene by itself, with no menu, as a developer does, and start that "
     "chapter",
     StartBattleAlone},
    {"pvp [FILE] [--seed N]", "play a match of the arena: the shipped record, or FILE among the shipped files",
     StartPvp},
    {"pvp-end round|match win|lose", "in a match, win or lose the round or the match at once", EndPvp},
    {"autoplay on|off", "let the game play every battle, up to its result", SwitchAutoPlay},
    {"follow-lobby", "tap what the lobby puts up or points at, until it lets go", FollowLobby},
    {"play-until CHAPTER RUNS",
     "play from the lobby, evolving between runs, until that chapter opens; autoplay is then as it was before",
     PlayUntilChapter},
    {"sweep [DAYS] [today|fullest]",
     "on DAYS days in a row from today, or from the first of the fullest days that the schedule holds, open each tab "
     "and every popup that a button of the lobby opens, and check them all",
     SweepLobby},
    {"skip-time SECONDS", "move the clocks on without playing", SkipTime},
    {"give ID [N]", "credit a reward, such as gem, basicKey or eqp_pistol_epic", Give},
    {"monkey TAPS", "tap, drag, scroll and type at random", Fidget},
    {"go-home", "find a way from anywhere back to the lobby's play button", GoHome},
    {"restart [DATE] [--elapsed SPAN] [--new-boot]",
     "close the game and start it again: the calendar set to DATE, SPAN such as 3h gone by, and the device rebooted",
     Restart},
    {"language CODE", "start the game again in that language, such as en, as if it had been chosen before",
     SwitchLanguage},
    {"consent-banner", "start the game again as one whose consent banner was never answered, and let it ask",
     AskForConsent},
    {"server WEATHER [CALLS]", "the game server is well, offline, slow or failing, after CALLS calls that go well",
     SetServerWeather},
    {"expect-error TEXT",
     "from now on an error that says this is no fault, but one must come before the next expect-error or the end",
     ExpectError},
    {"saves FIXTURE", "as the first step: start from tests/fixtures/saves/FIXTURE", UseSaves},
    {"debug OPTION [VALUE]", "press an option of the developer panel, \"Category/Name\", or set its value",
     RunDebugOption},
    {"debug-panel", "open the developer panel", OpenDebugPanel},
    {"expect-saved FILE KEY TEXT", "a saved record of the data folder holds this at KEY, which may be dotted",
     ExpectSaved},
    {"census", "print the live nodes, tasks, tweens, battle entities and resident kilobytes, and the timed samples",
     Census},
    {"show PREFAB [HALF-HEIGHT]", "cover the game with one prefab, to look at it", Show},
    {"popup SAMPLE", "open a shared popup with made-up contents: confirm, alert, tooltip, event-info...", ShowPopup},
};

} // namespace

void RunCommand(Driver& driver, const ScriptLine& line) {
    // Name is applied to each row, so the whole word has to match: "tap" doesn't find "try-tap".
    const auto* command = std::ranges::find(Commands, line.Command(), &Command::Name);
    if (command == std::end(Commands)) throw Error("there is no such command");
    // The number of arguments is settled before the function runs, so a function may read its
    // required words without counting them, and a wrong line has no effect on the game.
    if (!command->Accepts(line.ArgumentCount())) throw Error("write '{}'", command->usage);
    command->run(driver, line);
}

std::string DescribeCommands() {
    std::string text;
    constexpr std::size_t UsageWidth = 28;
    // A usage as wide as its column has its help on the next line.
    for (const Command& command : Commands) {
        // A usage of 27 characters still leaves one blank before its help, while one of 28 would
        // touch it.
        const bool fits = command.usage.size() < UsageWidth;
        // The width pads a short usage but never cuts a long one. After a long one come a new line
        // and 30 blanks, the indent of 2 and the column of 28, so the help starts in the same
        // column either way.
        text += fmt::format("  {:<{}}{}{}\n", command.usage, UsageWidth,
                            fits ? "" : fmt::format("\n{:{}}", "", UsageWidth + 2), command.help);
    }
    return text;
}

} // namespace vg
