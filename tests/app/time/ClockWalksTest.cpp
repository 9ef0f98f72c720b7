#include "base/Subscription.h"
#include "base/files/AssetFiles.h"
#include "base/files/DataFolder.h"
#include "base/files/KeyValueSettings.h"
#include "base/http/IHttpClient.h"
#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/text/GuidSource.h"
#include "base/time/ManualClock.h"
#include "config/InstallConfig.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/InstallCore.h"
#include "core/boot/BootListeners.h"
#include "core/messages/TimeMessages.h"
#include "core/time/BuildDay.h"
#include "core/time/GameCalendar.h"
#include "core/time/HeldClock.h"
#include "core/time/ITimestampProvider.h"
#include "core/time/PaidPeriods.h"
#include "core/util/ServiceAddresses.h"
#include "data/InstallData.h"
#include "data/battle/EnergyRepo.h"
#include "data/events/CoinCaveDataRepo.h"
#include "data/events/TreasureTowerDataRepo.h"
#include "data/quests/DailyRewardsDataRepo.h"
#include "data/quests/PeriodicQuestRepo.h"
#include "liveops/coincave/CoinCaveService.h"
#include "liveops/tower/TreasureTowerPacks.h"
#include "liveops/tower/TreasureTowerService.h"
#include "meta/model/rewards/RewardAccounts.h"
#include "meta/services/energy/EnergyService.h"
#include "meta/services/rewards/ChapterRatePatrol.h"
#include "meta/services/rewards/ChapterRewardService.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "meta/tutorial/ArenaUnlockProvider.h"
#include "meta/tutorial/FeatureUnlockService.h"
#include "quests/rules/DailyRewardsService.h"
#include "quests/rules/PeriodicQuestService.h"
#include "quests/rules/SeasonPassAnalytics.h"
#include "quests/rules/SeasonPassFeatureConfig.h"
#include "quests/rules/SeasonPassService.h"
#include "quests/tracking/QuestsAnalytics.h"
#include "tests/base/support/LogCapture.h"
#include "tests/base/support/TempFolder.h"
#include "tests/platform/support/PlatformFakes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>

// Walks of the device's calendar, the time played and a time source's answers, generated from a seed and played
// through the game's own clock and the features that pay by the day, each checked against the bounds that the clock's
// rules keep (docs/content.md, beside `timeSource`). A walk that breaks one is printed with its seed and its steps,
// which VEILGATE_CLOCK_WALK plays again: a seed, or the printed lines.

namespace vg {
namespace {

constexpr double Minute = 60;
constexpr double Hour = 3600;
constexpr double Day = 86400;

/// "90s", "20m", "3h", "2d": the largest unit that the length is a whole number of.
std::string Length(double seconds) {
    const auto whole = static_cast<std::int64_t>(std::llround(std::abs(seconds)));
    for (const auto& [unit, size] : {std::pair{'d', 86400}, {'h', 3600}, {'m', 60}})
        if (whole != 0 && whole % size == 0) return std::to_string(whole / size) + unit;
    return std::to_string(whole) + 's';
}

std::optional<double> ParseLength(const std::string& text) {
    static const std::regex pattern(R"((\d+)([smhd]))");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return std::nullopt;
    const double units[] = {1, Minute, Hour, Day};
    return std::stod(match[1]) * units[std::string_view("smhd").find(match[2].str()[0])];
}

std::string Date(DateTime time) { return time.ToString("yyyy-MM-dd HH:mm"); }

std::optional<DateTime> ParseDate(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    const int read = std::sscanf(text.c_str(), "%d-%d-%d %d:%d", &year, &month, &day, &hour, &minute);
    if (read != 3 && read != 5) return std::nullopt;
    return DateTime(year, month, day, hour, minute);
}

/// Where the device's calendar stands at a start.
struct Calendar {
    enum class Kind { True, Off, BeforeBuild, Date };
    Kind kind = Kind::True;
    /// Off the true time, or before the build's date.
    double seconds = 0;
    DateTime date;

    std::string ToString() const {
        switch (kind) {
        case Kind::True: return "right";
        case Kind::Off: return Length(seconds) + (seconds > 0 ? " ahead" : " behind");
        case Kind::BeforeBuild: return Length(seconds) + " before the build";
        case Kind::Date: return Date(date);
        }
        return {};
    }
};

/// One thing that happens to the game in a walk.
struct Step {
    enum class Kind { Start, Play, Claim, Source };
    Kind kind = Kind::Start;
    /// A start: whether the device was switched off and on since the last run, how much true time went by since it
    /// ended, and the calendar.
    bool reboot = false;
    double away = 0;
    Calendar calendar;
    /// Where the game is killed this long into the start, before the source has answered or after: what it had written
    /// stays, and nothing more.
    std::optional<double> killedAfter;
    /// Time played.
    double play = 0;
    /// What the time source answers from now on: the true time this far off, or nothing; or a date of its own.
    std::optional<double> answerOff = 0.0;
    std::optional<DateTime> answerDate;

    std::string ToString(bool first) const {
        switch (kind) {
        case Kind::Start: {
            const std::string killed = killedAfter ? ", killed after " + Length(*killedAfter) : "";
            if (first) return "first start, calendar " + calendar.ToString() + killed;
            return std::string(reboot ? "reboot" : "same boot") + " " + Length(away) + " later, calendar " +
                   calendar.ToString() + killed;
        }
        case Kind::Play: return "play " + Length(play);
        case Kind::Claim: return "claim all";
        case Kind::Source:
            if (answerDate) return "source answers " + Date(*answerDate);
            if (!answerOff) return "source down";
            if (*answerOff == 0) return "source answers true";
            return "source answers " + Length(*answerOff) + (*answerOff > 0 ? " ahead" : " behind");
        }
        return {};
    }
};

struct Walk {
    std::string name;
    DateTime build;
    /// The true time of the install's first start.
    DateTime trueStart;
    bool source = false;
    /// A save of tests/fixtures/saves that the install's first start finds.
    std::string save;
    std::vector<Step> steps;

    /// The calendar right at every start, and the source, if any, always true.
    bool IsHonest() const {
        return std::ranges::all_of(steps, [](const Step& step) {
            return (step.kind != Step::Kind::Start || step.calendar.kind == Calendar::Kind::True) &&
                   (step.kind != Step::Kind::Source || (step.answerOff == 0.0 && !step.answerDate));
        });
    }

    std::string ToString() const {
        std::string text = "build " + Date(build) + ", true time " + Date(trueStart);
        if (source) text += ", time source";
        if (!save.empty()) text += ", save " + save;
        text += '\n';
        const auto first = std::ranges::find(steps, Step::Kind::Start, &Step::kind);
        for (std::size_t index = 0; index < steps.size(); ++index)
            text += fmt::format("{:>3}. {}\n", index + 1, steps[index].ToString(steps.begin() + index == first));
        return text;
    }
};

std::optional<Calendar> ParseCalendar(const std::string& text) {
    static const std::regex off(R"((\S+) (ahead|behind))"), beforeBuild(R"((\S+) before the build)");
    std::smatch match;
    if (text == "right") return Calendar{};
    if (std::regex_match(text, match, off)) {
        const auto length = ParseLength(match[1]);
        if (!length) return std::nullopt;
        return Calendar{.kind = Calendar::Kind::Off, .seconds = match[2] == "ahead" ? *length : -*length};
    }
    if (std::regex_match(text, match, beforeBuild)) {
        const auto length = ParseLength(match[1]);
        if (!length) return std::nullopt;
        return Calendar{.kind = Calendar::Kind::BeforeBuild, .seconds = *length};
    }
    if (const auto date = ParseDate(text)) return Calendar{.kind = Calendar::Kind::Date, .date = *date};
    return std::nullopt;
}

std::optional<Step> ParseStep(const std::string& text) {
    static const std::regex start(R"((reboot|same boot) (\S+) later, calendar (.+?)(, killed after (\S+))?)"),
        first(R"(first start, calendar (.+?)(, killed after (\S+))?)"), play(R"(play (\S+))"),
        answer(R"(source answers (\S+) (ahead|behind))"), dated(R"(source answers ([\d-]+ [\d:]+))");
    std::smatch match;
    if (std::regex_match(text, match, first)) {
        const auto calendar = ParseCalendar(match[1]);
        const auto killed = match[3].matched ? ParseLength(match[3]) : std::nullopt;
        if (calendar && killed.has_value() == match[3].matched)
            return Step{.calendar = *calendar, .killedAfter = killed};
    } else if (std::regex_match(text, match, start)) {
        const auto away = ParseLength(match[2]);
        const auto calendar = ParseCalendar(match[3]);
        const auto killed = match[5].matched ? ParseLength(match[5]) : std::nullopt;
        if (away && calendar && killed.has_value() == match[5].matched)
            return Step{.reboot = match[1] == "reboot", .away = *away, .calendar = *calendar, .killedAfter = killed};
    } else if (std::regex_match(text, match, play)) {
        if (const auto length = ParseLength(match[1])) return Step{.kind = Step::Kind::Play, .play = *length};
    } else if (text == "claim all") {
        return Step{.kind = Step::Kind::Claim};
    } else if (text == "source answers true") {
        return Step{.kind = Step::Kind::Source};
    } else if (text == "source down") {
        return Step{.kind = Step::Kind::Source, .answerOff = std::nullopt};
    } else if (std::regex_match(text, match, dated)) {
        if (const auto date = ParseDate(match[1])) return Step{.kind = Step::Kind::Source, .answerDate = *date};
    } else if (std::regex_match(text, match, answer)) {
        if (const auto length = ParseLength(match[1]))
            return Step{.kind = Step::Kind::Source, .answerOff = match[2] == "ahead" ? *length : -*length};
    }
    return std::nullopt;
}

/// Reads a walk as `Walk::ToString` writes it; none where a line can't be read.
std::optional<Walk> ParseWalk(std::string name, const std::string& text) {
    static const std::regex header(
        R"(build ([\d-]+ [\d:]+), true time ([\d-]+ [\d:]+)(, time source)?(, save (\w+))?)"),
        numbered(R"(\s*(\d+\.\s*)?(.*\S)\s*)");
    Walk walk{.name = std::move(name)};
    std::istringstream lines(text);
    std::string line;
    bool headed = false;
    while (std::getline(lines, line)) {
        std::smatch match;
        if (!std::regex_match(line, match, numbered)) continue;
        const std::string content = match[2];
        if (!headed) {
            if (!std::regex_match(content, match, header)) return std::nullopt;
            const auto build = ParseDate(match[1]), trueStart = ParseDate(match[2]);
            if (!build || !trueStart) return std::nullopt;
            walk.build = *build;
            walk.trueStart = *trueStart;
            walk.source = match[3].matched;
            walk.save = match[5];
            headed = true;
            continue;
        }
        const auto step = ParseStep(content);
        if (!step) return std::nullopt;
        walk.steps.push_back(*step);
    }
    // The source may be told how to answer before the first start; nothing else comes before it.
    const auto first =
        std::ranges::find_if(walk.steps, [](const Step& step) { return step.kind != Step::Kind::Source; });
    if (first == walk.steps.end() || first->kind != Step::Kind::Start) return std::nullopt;
    return walk;
}

constexpr std::string_view Clock = "the game's clock", Energy = "energy";

/// A bound that a walk broke, and the feature whose bound it is.
struct Broken {
    std::string_view feature;
    std::string line;
};

/// A time server that answers the true time, or as far off it as the walk says, or a date of its own counted on from
/// when the walk gave it, after a network's delay.
struct WalkTimeServer final : IHttpClient {
    static constexpr float DelaySeconds = 0.5f;

    Scheduler* scheduler = nullptr;
    std::function<DateTime()> trueNow;
    std::optional<double> answerOff = 0.0;
    std::optional<DateTime> answerDate;
    DateTime answerDateSetAt;

    Task<HttpResponse> SendAsync(HttpRequest) override {
        co_await scheduler->DelayUnscaled(DelaySeconds);
        if (!answerOff && !answerDate) co_return HttpResponse{.error = "unreachable"};
        const DateTime answer =
            answerDate ? *answerDate + (trueNow() - answerDateSetAt) : trueNow().AddSeconds(answerOff.value_or(0));
        co_return HttpResponse{.outcome = HttpOutcome::Success,
                               .status = 200,
                               .headers = {{"Date", answer.ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'")}}};
    }
};

/// The shipped tables, read once for all walks.
SheetDatabaseSo& Tables() {
    static SheetDatabaseSo tables(LoadShippedTables(AssetFiles()));
    return tables;
}

/// What a feature paid in a walk: each game day or week that it paid for, with the step that paid it.
struct Payments {
    std::string_view feature;
    std::multimap<std::int64_t, int> periods;
    /// The game day or week of the install's first start where a save's claims lie ahead of it: the save may have paid
    /// it before the walk.
    std::set<std::int64_t> paidBySave;

    bool Paid(std::int64_t period) const { return periods.contains(period); }
};

/// The game of one walk, started again as the walk says on one device and one data folder, with the real clock, the
/// trusted time and the features that pay by the day, and nothing else.
class WalkedGame {
public:
    explicit WalkedGame(const Walk& walk) : _walk(walk), _build(walk.build) {
        _server.trueNow = [this] { return TrueNow(); };
        if (walk.source) _addresses.timeSource = "https://time.test";
        if (!walk.save.empty()) {
            const AssetFiles assets;
            for (const std::string& name : assets.List("fixtures/saves/" + walk.save, ".json"))
                _files.Write(std::filesystem::path(name).filename().string(), assets.Read(name));
        }
    }
    ~WalkedGame() { Close(); }

    /// The bounds that the walk broke.
    std::vector<Broken> Play() {
        for (std::size_t index = 0; index < _walk.steps.size(); ++index) {
            _step = static_cast<int>(index) + 1;
            PlayStep(_walk.steps[index]);
        }
        ExpectPutRight();
        Close();
        for (const Payments* payments : {&_login, &_dailyQuests, &_weeklyQuests, &_tower, &_cave})
            for (auto period = payments->periods.begin(); period != payments->periods.end();) {
                const auto [first, last] = payments->periods.equal_range(period->first);
                if (std::distance(first, last) > 1) {
                    std::string steps;
                    for (auto paid = first; paid != last; ++paid) steps += fmt::format(" {}", paid->second);
                    Fail(payments->feature,
                         fmt::format("the game {} of {} paid {} times, at steps{}",
                                     payments == &_weeklyQuests ? "week" : "day",
                                     Date(DateTime::FromUnixSeconds(first->first)), std::distance(first, last), steps));
                }
                period = last;
            }
        return std::move(_broken);
    }

    int LoginDays() const { return static_cast<int>(_login.periods.size()); }
    /// How much each feature paid, for the walks to show that they reach every one.
    std::map<std::string_view, std::size_t> Paid() const {
        std::map<std::string_view, std::size_t> paid{{Energy, _energyRefilled.size()}};
        for (const Payments* payments : {&_login, &_dailyQuests, &_weeklyQuests, &_tower, &_cave})
            paid[payments->feature] = payments->periods.size();
        return paid;
    }

private:
    DateTime TrueNow() const { return _walk.trueStart.AddSeconds(_device.MonotonicSeconds()); }

    void PlayStep(const Step& step) {
        PlayStepAlone(step);
        if (_scope) ExpectNothingStoredAhead();
    }

    /// Whenever the game's time has gone back, what was stored ahead of it has been pulled back.
    void ExpectNothingStoredAhead() {
        const std::int64_t now = Get<ITimestampProvider>().GetUtcNow().ToUnixSeconds();
        const std::pair<Payments*, std::int64_t> stored[] = {
            {&_login, Get<DailyRewardsDataRepo>().GetData().lastClaimTimestamp},
            {&_dailyQuests, Get<DailyQuestDataRepo>().GetLastResetTimestamp()},
            {&_weeklyQuests, Get<WeeklyQuestDataRepo>().GetLastResetTimestamp()},
            {&_tower, Get<TreasureTowerDataRepo>().GetData().lastRefreshTime},
            {&_cave, Get<CoinCaveDataRepo>().GetLastRefreshTimestamp()}};
        for (const auto& [payments, time] : stored)
            if (time > now)
                Fail(payments->feature,
                     fmt::format("stored {}, ahead of the game's time {}", Date(DateTime::FromUnixSeconds(time)),
                                 Date(DateTime::FromUnixSeconds(now))));
    }

    void PlayStepAlone(const Step& step) {
        // A killed game plays nothing until it starts again.
        if (!_scope && step.kind != Step::Kind::Start && step.kind != Step::Kind::Source) return;
        switch (step.kind) {
        case Step::Kind::Start: Start(step); break;
        case Step::Kind::Play: Run(step.play); break;
        case Step::Kind::Claim: ClaimAll(); break;
        case Step::Kind::Source:
            _server.answerOff = step.answerOff;
            _server.answerDate = step.answerDate;
            _server.answerDateSetAt = TrueNow();
            _trueSinceReboot &= step.answerOff == 0.0 && !step.answerDate;
            break;
        }
    }

    DateTime CalendarAt(const Calendar& calendar) const {
        switch (calendar.kind) {
        case Calendar::Kind::True: return TrueNow();
        case Calendar::Kind::Off: return TrueNow().AddSeconds(calendar.seconds);
        case Calendar::Kind::BeforeBuild: return _build.Date().AddSeconds(-calendar.seconds);
        case Calendar::Kind::Date: return calendar.date;
        }
        return {};
    }

    void Close() {
        if (!_scope) return;
        _scope.reset();
        _timeWentBack = {};
        _unavailable = {};
        _router.reset();
        _scheduler.reset();
    }

    void Start(const Step& step) {
        Close();
        if (_gameTime) {
            _device.Advance(step.away);
            if (step.reboot) _device.Reboot();
        }
        const DateTime calendar = CalendarAt(step.calendar);
        _device.SetUtcNow(calendar);
        // Only a calendar that the rules may believe leaves the game's time ahead: at a first start, one within the
        // build's range; within a boot, one that puts right a first start, whose time lies within that range; after a
        // reboot, one no further past the range than they take a calendar as far as it.
        const DateTime range = _build.Date().AddDays(HeldClock::MostDaysPastBuild);
        DateTime believable = range;
        if (_gameTime && !step.reboot)
            believable =
                std::max(range, std::min(_gameTime->AddSeconds(step.away), range).AddDays(HeldClock::MostDaysPastHeld));
        else if (_gameTime)
            believable = std::max(range, _gameTime->AddSeconds(step.away).AddDays(HeldClock::MostDaysPastHeld))
                             .AddDays(HeldClock::MostDaysPastBelievable);
        _calendarWasAhead |= calendar > TrueNow().AddSeconds(5) && calendar <= believable;
        _scheduler = std::make_unique<Scheduler>();
        _router = std::make_unique<Router>(*_scheduler);
        _server.scheduler = _scheduler.get();
        // Told before the repositories pull their times back.
        _timeWentBack = _router->Subscribe<GameTimeWentBackEvent>([this] { Observe(); });
        _toldUnavailable = false;
        _unavailable = _router->Subscribe<TrustedTimeUnavailableEvent>([this] { _toldUnavailable = true; });
        _scope = std::make_unique<Scope>(*_scheduler);
        Scope& scope = *_scope;
        scope.AddInstance(_folder);
        scope.AddInstance(*_router);
        scope.AddInstance(_guids);
        scope.AddInstance(_random).As<RandomSource>();
        scope.AddInstance(_device).As<IDeviceClock>();
        scope.Add<KeyValueSettings>();
        scope.AddInstance(_addresses);
        scope.AddInstance(_server).As<IHttpClient>();
        InstallGameClock(scope);
        scope.AddInstance(_build);
        InstallData(scope);
        InstallPlatformFakes(scope);
        scope.AddInstance(Tables());
        scope.AddPart<SheetDatabase>(
            [](Resolver& services) -> auto& { return services.Get<SheetDatabaseSo>().database; });
        scope.AddInstance(_remote);
        scope.AddInstance(_towerPacks);
        scope.AddInstance(_passSettings);
        scope.AddMade<RewardAccounts>(
            [](Resolver& services) { return std::make_unique<RewardAccounts>(services.Fill<RewardAccounts>()); });
        scope.Add<ArenaUnlockProvider>().As<IBootstrapConfigurationCompleted>();
        scope.Add<FeatureUnlockService>();
        scope.Add<RewardFactory>();
        scope.Add<RewardGrantService>();
        scope.Add<ChapterRewardService>();
        scope.Add<ChapterRatePatrol>().As<IPatrolService>();
        scope.Add<QuestsAnalytics>();
        scope.Add<SeasonPassAnalytics>();
        scope.Add<SeasonPassService>();
        scope.Add<DailyRewardsService>().As<IBootstrapConfigurationCompleted>();
        scope.Add<DailyQuestService>().As<IBootstrapConfigurationCompleted>();
        scope.Add<WeeklyQuestService>().As<IBootstrapConfigurationCompleted>();
        scope.Add<TreasureTowerService>().As<IBootstrapConfigurationCompleted>();
        scope.Add<CoinCaveService>().As<IBootstrapConfigurationCompleted>();
        scope.Add<EnergyService>().As<IBootstrapConfigurationCompleted>();
        scope.Start();
        ForgetWhatTheKillLost();
        // What the saves hold, before anything pays.
        if (!_gameTime) Observe();
        for (IBootstrapConfigurationCompleted* listener : scope.GetAll<IBootstrapConfigurationCompleted>())
            listener->OnConfigCompleted(Tables().database, _remote);
        // Within one boot the calendar gains nothing: the game's time goes on by the boot clock at most; but for once,
        // from a first start's time before the build or more than a year behind, which then stands.
        const DateTime now = Get<ITimestampProvider>().GetUtcNow();
        if (!step.reboot && _gameTime && now > _gameTime->AddSeconds(step.away + 1)) {
            const DateTime counted = _gameTime->AddSeconds(step.away);
            if (_firstStartLetGoAhead || _sourceAnswered ||
                (!_firstOffRange && now <= counted.AddDays(HeldClock::MostDaysPastHeld)))
                Fail(Clock, fmt::format("the game's time went from {} to {} in {} of the same boot", Date(*_gameTime),
                                        Date(now), Length(step.away)));
            _firstStartLetGoAhead = true;
        }
        // No calendar takes it further than a calendar can be true: three years past the build, or a year past the time
        // that it held.
        if (_gameTime && now > std::max(_build.Date().AddDays(HeldClock::MostDaysPastBuild),
                                        _gameTime->AddSeconds(step.away).AddDays(HeldClock::MostDaysPastHeld))
                                   .AddSeconds(1))
            Fail(Clock, fmt::format("the game's time went from {} to {}, more than three years past the build and a "
                                    "year past the time that it held",
                                    Date(*_gameTime), Date(now)));
        // It goes back at a start only from the first start's time, which stands once a source has answered.
        if (_sourceAnswered && _gameTime && now < _gameTime->AddSeconds(-HeldClock::MostSecondsBehindTrusted))
            Fail(Clock, fmt::format("the game's time went back from {} to the calendar's {} after the source had "
                                    "answered",
                                    Date(*_gameTime), Date(now)));
        _trueSinceReboot = _walk.source && step.reboot && _server.answerOff == 0.0 && !_server.answerDate;
        Observe();
        if (step.killedAfter) {
            Run(*step.killedAfter);
            ExpectFirstStartPutRight(step);
            return Kill();
        }
        // Long enough for the source to answer.
        Run(5);
        ExpectFirstStartPutRight(step);
    }

    /// Ends the game as a kill does: the files stay as they were written, and nothing that closing would write is.
    void Kill() {
        std::map<std::filesystem::path, std::string> written;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_files.Path()))
            if (entry.is_regular_file())
                written[entry.path()] = _files.Read(std::filesystem::relative(entry.path(), _files.Path()).string());
        Close();
        for (const auto& entry : std::filesystem::directory_iterator(_files.Path()))
            std::filesystem::remove_all(entry.path());
        for (const auto& [path, text] : written)
            _files.Write(std::filesystem::relative(path, _files.Path()).string(), text);
        _killedAt = _step;
    }

    /// After a kill, what the next start reads is what the killed one had written: a payment that it made and didn't
    /// write was lost, and may be made again.
    void ForgetWhatTheKillLost() {
        if (!_killedAt) return;
        struct Stored {
            Payments* payments;
            std::optional<std::int64_t>* last;
            std::int64_t time;
            bool readAsSaved;
        };
        const Stored stored[] = {{&_dailyQuests, &_dailyReset, Get<DailyQuestDataRepo>().GetLastResetTimestamp(),
                                  Get<DailyQuestDataRepo>().WasReadAsSaved()},
                                 {&_weeklyQuests, &_weeklyReset, Get<WeeklyQuestDataRepo>().GetLastResetTimestamp(),
                                  Get<WeeklyQuestDataRepo>().WasReadAsSaved()},
                                 {&_tower, &_towerRefill, Get<TreasureTowerDataRepo>().GetData().lastRefreshTime,
                                  Get<TreasureTowerDataRepo>().WasReadAsSaved()},
                                 {&_cave, &_caveRefill, Get<CoinCaveDataRepo>().GetLastRefreshTimestamp(),
                                  Get<CoinCaveDataRepo>().WasReadAsSaved()}};
        for (const Stored& record : stored) {
            // What was written reads back. A time before 0 (a first start's in 1970) reads as 0, as a record that
            // never paid does: a payment made again then tells that the kill lost the first.
            const bool written = record.readAsSaved && *record.last == record.time;
            if (record.readAsSaved && record.time == 0 && *record.last && **record.last < 0)
                _maybeLost.insert({record.payments, *_killedAt});
            else if (!written)
                std::erase_if(record.payments->periods, [&](const auto& paid) { return paid.second == *_killedAt; });
            *record.last = record.time;
        }
        const EnergyData& energy = Get<EnergyRepo>().GetData();
        if (!Get<EnergyRepo>().WasReadAsSaved() || energy.refilledTimes != _energyNoted ||
            energy.currentEnergy != _energy)
            std::erase_if(_energyRefilled, [&](const auto& refilled) { return refilled.second == *_killedAt; });
        _energyNoted = energy.refilledTimes;
        _energy = energy.currentEnergy;
        _killedAt.reset();
    }

    /// A first start more than a day behind the true time, and before the build or more than a year behind it (a flat
    /// clock battery, a calendar far behind), or one past the range of calendars that can be true (2100), is put right
    /// by the next start, with the calendar right, in the same boot too, while the game's time is still in the first
    /// start's game day; or by the source's true answer.
    void ExpectFirstStartPutRight(const Step& step) {
        ++_starts;
        if (_starts == 1) {
            const DateTime first = CalendarAt(step.calendar);
            _firstOffRange = first < _build.Date() || first > _build.Date().AddDays(HeldClock::MostDaysPastBuild);
            const bool farBehind = (first < _build.Date() ||
                                    first < TrueNow().AddDays(-HeldClock::MostDaysPastHeld).AddSeconds(-Minute)) &&
                                   first < TrueNow().AddDays(-HeldClock::FirstStartDays).AddSeconds(-Minute);
            _firstFarOff = farBehind || first > _build.Date().AddDays(HeldClock::MostDaysPastBuild);
            _firstStartDay = GameDayOf(Get<ITimestampProvider>().GetUtcNow()).from;
            return;
        }
        const bool trueSource = _server.answerOff == 0.0 && !_server.answerDate;
        const bool inRange = TrueNow() <= _build.Date().AddDays(HeldClock::MostDaysPastBuild);
        if (_starts != 2 || !_firstFarOff || !inRange || step.calendar.kind != Calendar::Kind::True ||
            _firstStartDayPassed || (_walk.source && (!trueSource || !Get<HeldClock>().TrustedNow())))
            return;
        const DateTime now = Get<ITimestampProvider>().GetUtcNow();
        if (std::abs((now - TrueNow()).TotalSeconds()) > 5)
            Fail(Clock,
                 fmt::format("the first start far behind wasn't put right: the game's time is {}, the true time {}",
                             Date(now), Date(TrueNow())));
    }

    template <class T> T& Get() { return _scope->Get<T>(); }

    void Run(double seconds) {
        // Coarse frames, and coarser ones once the source has had time to answer: nothing here needs finer ones.
        for (double run = 0; run < seconds;) {
            const double frame = run < 10 ? 0.5 : 5;
            run += frame;
            _device.Advance(frame);
            _scheduler->BeginFrame(static_cast<float>(frame));
            _scheduler->ResumeWaiters();
            _scope->Tick();
            _scheduler->EndFrame();
            _scope->DestroyEndedChildren();
            Observe();
        }
    }

    void ClaimAll() {
        const std::optional<DateTime> trusted = Get<ITimestampProvider>().TryGetUtcNow();
        DailyRewardsService& login = Get<DailyRewardsService>();
        // Without a trusted time nothing pays, and the game says so.
        if (!trusted && !_toldUnavailable) Fail(Clock, "no trusted time, and nothing said so");
        if (login.CanClaimDailyReward()) {
            if (login.ClaimDailyReward().success)
                _login.periods.emplace(GameDayOf(*trusted).from, _step);
            else
                Fail(_login.feature, "offered a claim that it then refused");
        }
        while (Get<TreasureTowerService>().TrySpendTicket("test")) {
        }
        while (Get<CoinCaveService>().TrySpendTicket("test")) {
        }
        EnergyService& energy = Get<EnergyService>();
        // Spending may refill, once it has taken what it spends.
        const int spent = energy.GetCurrentEnergy();
        if (energy.TrySpendEnergy(spent, "test")) _energy -= spent;
        Observe();
        if (trusted) ExpectNothingLost(*trusted);
    }

    /// A walk ends put right: the source, if any, true until agreed with, then a reboot with the calendar right. The
    /// game's time is then the true time; without a source, where a calendar lay ahead of it at a start, the game's
    /// time may stay ahead, since only a source could tell, but never behind.
    void ExpectPutRight() {
        const DateTime now = Get<ITimestampProvider>().GetUtcNow();
        const double off = (now - TrueNow()).TotalSeconds();
        if ((_walk.source || !_calendarWasAhead) && std::abs(off) > 5)
            Fail(Clock,
                 fmt::format("put right, but the game's time is {}, the true time {}", Date(now), Date(TrueNow())));
        else if (off < -5)
            Fail(Clock, fmt::format("put right, but the game's time {} lies behind the true time {}", Date(now),
                                    Date(TrueNow())));
    }

    /// Whatever the game's time is, a game day that it reaches and that hasn't paid, pays: also the one that it went
    /// back into.
    void ExpectNothingLost(DateTime now) {
        for (Payments* payments : {&_login, &_dailyQuests, &_weeklyQuests, &_tower, &_cave}) {
            const std::int64_t period = (payments == &_weeklyQuests ? GameWeekOf(now) : GameDayOf(now)).from;
            if (!payments->Paid(period) && !payments->paidBySave.contains(period))
                Fail(payments->feature,
                     fmt::format("the game {} of {} didn't pay", payments == &_weeklyQuests ? "week" : "day",
                                 Date(DateTime::FromUnixSeconds(period))));
        }
        // A source that has answered true since a reboot has put the game's time right.
        if (_trueSinceReboot && std::abs((now - TrueNow()).TotalSeconds()) > 5)
            Fail(Clock, fmt::format("the source answered true since the reboot, but the game's time is {}, the true "
                                    "time {}",
                                    Date(now), Date(TrueNow())));
        // Within the build's range: past it, only a source can tell the true time at once.
        else if (_walk.IsHonest() && TrueNow() <= _build.Date().AddDays(HeldClock::MostDaysPastBuild) &&
                 std::abs((now - TrueNow()).TotalSeconds()) > 5)
            Fail(Clock, fmt::format("honest, but the game's time is {}, the true time {}", Date(now), Date(TrueNow())));
    }

    /// Notes what paid since the last look, and where the game's time went.
    void Observe() {
        const DateTime now = Get<ITimestampProvider>().GetUtcNow();
        // Where a source is set, the time is trusted only while one of its answers is counted on.
        const bool trusted = !_walk.source || Get<HeldClock>().TrustedNow();
        if (_walk.source && trusted) _sourceAnswered = true;
        const bool wentBack = _gameTime && now < _gameTime->AddSeconds(-HeldClock::MostSecondsBehindTrusted);
        if (!_gameTime && !_walk.save.empty()) {
            for (Payments* payments : {&_login, &_dailyQuests, &_tower, &_cave})
                payments->paidBySave.insert(GameDayOf(now).from);
            _weeklyQuests.paidBySave.insert(GameWeekOf(now).from);
        }
        if (wentBack) {
            if (*_gameTime >= _build.Date() && now < _build.Date())
                Fail(Clock, fmt::format("the game's time went back from {} to {}, before the build", Date(*_gameTime),
                                        Date(now)));
        }
        if (_firstStartDay && GameDayOf(now).from > *_firstStartDay) _firstStartDayPassed = true;
        _gameTime = now;
        // A payment sets a stored time to the game's time; a pull-back moves it back before the game day or week of
        // the game's time, and a load brings a time before 0 (the start of the day of a first start in 1970) up to 0.
        const auto paidWhenMoved = [&](Payments& payments, std::optional<std::int64_t>& last, std::int64_t stored,
                                       bool weekly) {
            const auto periodOf = weekly ? GameWeekOf : GameDayOf;
            if (last && stored != 0 && stored != *last && stored >= periodOf(now).from) {
                const std::int64_t period = periodOf(DateTime::FromUnixSeconds(stored)).from;
                std::erase_if(payments.periods, [&](const auto& paid) {
                    return paid.first == period && _maybeLost.contains({&payments, paid.second});
                });
                payments.periods.emplace(period, _step);
                if (!trusted) Fail(payments.feature, "paid without a trusted time");
            }
            last = stored;
        };
        paidWhenMoved(_dailyQuests, _dailyReset, Get<DailyQuestDataRepo>().GetLastResetTimestamp(), false);
        paidWhenMoved(_weeklyQuests, _weeklyReset, Get<WeeklyQuestDataRepo>().GetLastResetTimestamp(), true);
        paidWhenMoved(_tower, _towerRefill, Get<TreasureTowerDataRepo>().GetData().lastRefreshTime, false);
        paidWhenMoved(_cave, _caveRefill, Get<CoinCaveDataRepo>().GetLastRefreshTimestamp(), false);
        ObserveEnergy(trusted);
    }

    /// Each point of energy refilled stands for a stretch of the game's time one interval long, which energy notes as
    /// it refills: what it noted since the last look must be as long as the points that came, and no stretch may refill
    /// twice, however the clock moves. The stretches are kept here too, as energy's own list may close its oldest gaps.
    void ObserveEnergy(bool trusted) {
        const EnergyData& energy = Get<EnergyRepo>().GetData();
        const std::int64_t interval = _remote.energyConfig.refreshIntervalSeconds;
        std::int64_t noted = 0;
        for (PaidSpan span : energy.refilledTimes) {
            // What of it is new: the parts that the last look's list didn't hold.
            for (const PaidSpan& old : _energyNoted) {
                if (old.to <= span.from || span.to <= old.from) continue;
                if (old.from > span.from) NoteRefilled({span.from, old.from}, noted);
                span.from = std::max(span.from, old.to);
                if (span.from >= span.to) break;
            }
            if (span.from < span.to) NoteRefilled(span, noted);
        }
        const int points = energy.currentEnergy - _energy;
        if (_energyLooked && points > 0 && !trusted)
            Fail(Energy, fmt::format("{} points came without a trusted time", points));
        if (_energyLooked && noted != std::max(points, 0) * interval)
            Fail(Energy, fmt::format("{} points came, for {} of the game's time that hadn't refilled before: the rest "
                                     "had",
                                     points, Length(static_cast<double>(noted))));
        _energyNoted = energy.refilledTimes;
        _energy = energy.currentEnergy;
        _energyLooked = true;
    }

    void NoteRefilled(PaidSpan stretch, std::int64_t& noted) {
        noted += stretch.to - stretch.from;
        const auto twice = std::ranges::find_if(_energyRefilled, [&](const auto& refilled) {
            return stretch.from < refilled.first.to && refilled.first.from < stretch.to;
        });
        if (twice != _energyRefilled.end())
            Fail(Energy, fmt::format("the stretch from {} to {} refilled again, first at step {}",
                                     Date(DateTime::FromUnixSeconds(stretch.from)),
                                     Date(DateTime::FromUnixSeconds(stretch.to)), twice->second));
        _energyRefilled.emplace_back(stretch, _step);
    }

    void Fail(std::string_view feature, std::string bound) {
        // The first few say enough.
        if (_broken.size() < 8) _broken.push_back({feature, fmt::format("step {}: {}: {}", _step, feature, bound)});
    }

    const Walk& _walk;
    BuildDay _build;
    TempFolder _files;
    DataFolder _folder{_files.Path()};
    ManualClock _device;
    GuidSource _guids{1};
    Random _random{1};
    ServiceAddresses _addresses;
    WalkTimeServer _server;
    RemoteConfig _remote;
    TreasureTowerRemoteConfig _towerPacks;
    SeasonPassRemoteConfig _passSettings;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<Router> _router;
    Subscription _timeWentBack, _unavailable;
    bool _toldUnavailable = false;
    std::unique_ptr<Scope> _scope;

    int _step = 0;
    /// The step of a start that was killed, until the next start has read what it left.
    std::optional<int> _killedAt;
    /// Payments of killed starts that the next start couldn't tell whether they were written.
    std::set<std::pair<const Payments*, int>> _maybeLost;
    bool _trueSinceReboot = false;
    bool _firstStartLetGoAhead = false;
    bool _calendarWasAhead = false;
    int _starts = 0;
    /// The first start's calendar far behind or far ahead, and before the build or past the range that it believes.
    bool _firstFarOff = false;
    bool _firstOffRange = false;
    std::optional<std::int64_t> _firstStartDay;
    bool _firstStartDayPassed = false;
    bool _sourceAnswered = false;
    std::optional<DateTime> _gameTime;
    std::optional<std::int64_t> _dailyReset, _weeklyReset, _towerRefill, _caveRefill;
    int _energy = 0;
    PaidPeriods _energyNoted;
    bool _energyLooked = false;
    std::vector<std::pair<PaidSpan, int>> _energyRefilled;
    Payments _login{"login calendar"}, _dailyQuests{"daily quests"}, _weeklyQuests{"weekly quests"},
        _tower{"tower's tickets"}, _cave{"cave's tickets"};
    std::vector<Broken> _broken;
};

/// Plays a walk, and fails with its steps where it breaks a bound.
/// How much each feature paid in the walks checked so far.
std::map<std::string_view, std::size_t> PaidInWalks;

void Check(const Walk& walk, std::optional<int> mostLoginDays = std::nullopt, bool printLog = false) {
    LogCapture log;
    WalkedGame game(walk);
    std::vector<Broken> broken = game.Play();
    for (const auto& [feature, paid] : game.Paid()) PaidInWalks[feature] += paid;
    if (printLog)
        for (const std::string& line : log.lines) std::cout << line << '\n';
    if (mostLoginDays && game.LoginDays() > *mostLoginDays)
        broken.push_back({"login calendar", fmt::format("the login calendar paid {} days, not at most {}",
                                                        game.LoginDays(), *mostLoginDays)});
    std::string lines;
    for (const Broken& bound : broken) lines += "  " + bound.line + '\n';
    if (!lines.empty())
        ADD_FAILURE() << "The walk " << walk.name << " broke the clock's bounds:\n" << lines << walk.ToString();
}

/// How many fresh walks the soak plays: VEILGATE_SOAK_WALKS, or 20,000.
std::uint64_t SoakWalks() {
    const char* count = std::getenv("VEILGATE_SOAK_WALKS");
    return count ? std::strtoull(count, nullptr, 10) : 20'000;
}

/// A walk drawn from `seed`: a build of its own day to three years old, or older, an install's first start on any
/// calendar (2100 too), and then starts, some killed, play, claims and a source's answers, a year ahead too. One in
/// four is honest: the calendar right at every start, the source (if any) true, and a claim after every start. Each
/// ends put right, on the true next day, or the one after where the true time lies past the build's range.
/// `laterRanges` false draws a walk as the walks were drawn before the later ranges came in, for the seeds found then.
Walk Generate(std::uint64_t seed, bool laterRanges = true) {
    std::mt19937_64 random(seed);
    const auto uniform = [&](double from, double to) { return std::uniform_real_distribution(from, to)(random); };
    const auto chance = [&](double odds) { return uniform(0, 1) < odds; };
    const auto whole = [&](double from, double to, double unit) { return std::round(uniform(from, to)) * unit; };
    const auto pick = [&](std::initializer_list<double> weights) {
        return std::discrete_distribution<int>(weights)(random);
    };

    Walk walk{.name = fmt::format("of seed {}", seed)};
    walk.build = DateTime(2025, 1, 1).AddDays(whole(0, 730, 1));
    // The ranges added later come from a stream of their own, so that a seed found before still draws its walk where
    // they don't come in.
    std::mt19937_64 later(seed ^ 0x9e3779b97f4a7c15ULL);
    const auto laterChance = [&](double odds) {
        return laterRanges && std::uniform_real_distribution(0.0, 1.0)(later) < odds;
    };
    const auto laterWhole = [&](double from, double to, double unit) {
        return std::round(std::uniform_real_distribution(from, to)(later)) * unit;
    };
    double age = std::array{whole(0, 6, Day), whole(13, 15, 30 * Day), whole(0, 3 * 365, Day)}[pick({3, 2, 5})];
    // A build past three years old: the game can't believe its true time at once without a source.
    if (laterChance(0.08)) age = laterWhole(3 * 365, HeldClock::MostDaysPastBuild + 300, Day);
    walk.trueStart = walk.build.AddSeconds(age + whole(0, 24 * 60 - 1, Minute));
    walk.source = chance(0.5);
    if (chance(0.1)) walk.save = "mid";
    const bool honest = chance(0.25);

    const auto calendar = [&]() -> Calendar {
        if (honest) return {};
        using enum Calendar::Kind;
        // A calendar set to 2100, at a first start too.
        if (laterChance(0.04))
            return {.kind = Date, .date = DateTime(2100, 1, 1).AddSeconds(laterWhole(0, 1439, Minute))};
        switch (pick({30, 10, 10, 10, 10, 8, 5, 6, 6})) {
        case 1: return {.kind = Off, .seconds = whole(1, 20, Hour)};
        case 2: return {.kind = Off, .seconds = -whole(1, 20, Hour)};
        case 3: return {.kind = Off, .seconds = whole(1, 5, Day)};
        case 4: return {.kind = Off, .seconds = -whole(1, 5, Day)};
        case 5:
            return {.kind = Off, .seconds = std::array{364 * Day, 368 * Day, whole(300, 800, Day)}[pick({1, 1, 1})]};
        case 6: return {.kind = Off, .seconds = -whole(30, 400, Day)};
        case 7: return {.kind = BeforeBuild, .seconds = whole(1, 30, Day)};
        case 8: return {.kind = Date, .date = DateTime(1970, 1, 1).AddSeconds(whole(1, 600, Minute))};
        default: return {};
        }
    };
    // A player away for up to three years, though not past the year beyond the build's range that the rules take a
    // calendar as far as that range from.
    double elapsed = 0;
    const double lastDay = HeldClock::MostDaysPastBuild + HeldClock::MostDaysPastBelievable - 20;
    const auto away = [&] {
        const double room =
            std::min((walk.build.AddDays(lastDay) - walk.trueStart).TotalSeconds() - elapsed - 10 * Day, 3 * 365 * Day);
        const double length = std::array{whole(0, 30, Minute), whole(1, 12, Hour), whole(1, 3, Day),
                                         room > 300 * Day ? whole(300, room / Day, Day) : Day}[pick({50, 30, 20, 6})];
        elapsed += length;
        return length;
    };
    const auto start = [&](bool first) {
        Step step{.reboot = chance(0.5), .calendar = calendar()};
        if (!first) step.away = away();
        // Killed before the source has answered, or soon after; started again in the same boot a moment later.
        if (laterChance(0.08)) {
            step.killedAfter = laterWhole(1, 8, 0.5);
            walk.steps.push_back(step);
            step = Step{.away = laterWhole(0, 10, Minute), .calendar = step.calendar};
        }
        walk.steps.push_back(step);
        if (honest || chance(0.6)) walk.steps.push_back({.kind = Step::Kind::Claim});
    };
    const auto answer = [&] {
        Step step{.kind = Step::Kind::Source};
        if (honest) return step;
        switch (pick({40, 15, 15, 15, 15, 5})) {
        case 1: step.answerOff = chance(0.5) ? 90 : -90; break;
        case 2: step.answerOff = chance(0.5) ? Hour : -Hour; break;
        case 3: step.answerOff = Day; break;
        case 4: step.answerOff = std::nullopt; break;
        // A broken server's date: a flat clock battery's, or one before the build.
        case 5: step.answerDate = chance(0.5) ? DateTime(1970, 1, 1) : walk.build.AddDays(-whole(1, 30, 1)); break;
        default: break;
        }
        // A lie a year ahead or more, which the answers past the range agree on after a while.
        if (laterChance(0.1)) step.answerOff = laterWhole(366, 800, Day);
        return step;
    };

    start(true);
    for (int steps = static_cast<int>(whole(2, 9, 1)); steps > 0; --steps) {
        switch (pick({40, 20, 25, walk.source ? 15.0 : 0.0})) {
        case 0: start(false); break;
        case 1: walk.steps.push_back({.kind = Step::Kind::Play, .play = whole(1, 120, Minute)}); break;
        case 2: walk.steps.push_back({.kind = Step::Kind::Claim}); break;
        case 3: walk.steps.push_back(answer()); break;
        }
    }
    // Put right: the source true until it is agreed with, then the true next day.
    if (walk.source) {
        walk.steps.push_back({.kind = Step::Kind::Source});
        walk.steps.push_back({.kind = Step::Kind::Play, .play = 10 * Minute});
    }
    walk.steps.push_back({.reboot = true, .away = Day});
    walk.steps.push_back({.kind = Step::Kind::Claim});
    // Past the build's range a calendar is taken as far as the range at one reboot, and believed at the next.
    if (walk.trueStart.AddSeconds(elapsed).AddDays(2) > walk.build.AddDays(HeldClock::MostDaysPastBuild)) {
        walk.steps.push_back({.reboot = true, .away = Day});
        walk.steps.push_back({.kind = Step::Kind::Claim});
    }
    return walk;
}

/// The walks of the issue that the clock's rules were mended for, each with the most login days that it may pay: its
/// true game days, and those that a calendar ahead believed after a reboot pays early where no source puts it right.
/// Each is a first start (with the calendar right, unless it says otherwise) and a claim, then its cycle of steps
/// `times` over, then its end.
struct TableWalk {
    std::string_view name;
    int mostLoginDays;
    std::string_view setting;
    std::string_view cycle;
    int times = 1;
    std::string_view end = TheTrueNextDay;
    std::string_view first = "first start, calendar right";

    static constexpr std::string_view TheTrueNextDay = "reboot 1d later, calendar right\nclaim all";

    std::string Steps() const {
        std::string steps = std::string(setting) + '\n' + std::string(first) + "\nclaim all\n";
        for (int time = 0; time < times; ++time) steps += std::string(cycle) + '\n';
        return steps + std::string(end);
    }
};

constexpr std::string_view AYearAheadAndFourDaysMorePutRight = R"(reboot 1h later, calendar 364d ahead
    claim all
    reboot 1h later, calendar 368d ahead
    claim all
    reboot 1h later, calendar right
    claim all)";

const TableWalk TableWalks[] = {
    {"old build, a day ahead at reboots and put back", 2, "build 2026-01-10 00:00, true time 2027-03-10 18:00",
     R"(reboot 1h later, calendar 1d ahead
        claim all
        same boot 10m later, calendar right
        claim all)",
     3},
    {"a year ahead and four days more, put right twice", 3, "build 2026-03-01 00:00, true time 2026-03-10 18:00",
     AYearAheadAndFourDaysMorePutRight, 2},
    {"the same with a time source", 2, "build 2026-03-01 00:00, true time 2026-03-10 18:00, time source",
     AYearAheadAndFourDaysMorePutRight, 2},
    // The day four days back lies before the install, and pays: a calendar set back on the first game day lets go of
    // the first start's time.
    {"the mid save six days after the build, four days back, and forward again", 2,
     "build 2026-01-05 00:00, true time 2026-01-11 18:00, save mid",
     R"(reboot 10m later, calendar 4d behind
        claim all
        reboot 10m later, calendar right
        claim all)",
     1, ""},
    {"a flat clock battery's 1970", 2, "build 2026-03-01 00:00, true time 2026-03-10 18:00",
     R"(reboot 1h later, calendar 1970-01-01 00:00
        claim all
        reboot 1h later, calendar right
        claim all)"},
    // A source that lies walks the game forward: the day ahead pays early, and once.
    {"a source a day ahead, then true until agreed, again and again", 2,
     "build 2026-03-01 00:00, true time 2026-03-10 18:00, time source",
     R"(source answers 1d ahead
        play 6m
        claim all
        source answers true
        play 8m
        claim all)",
     4, ""},
    // A player away for a year, two or three, on a build of its own day: every true day pays, with or without a
    // source.
    {"a year away", 3, "build 2026-03-01 00:00, true time 2026-03-01 18:00",
     R"(reboot 366d later, calendar right
        claim all
        play 1h
        claim all)"},
    {"a year away with a time source", 3, "build 2026-03-01 00:00, true time 2026-03-01 18:00, time source",
     R"(reboot 400d later, calendar right
        claim all
        play 1h
        claim all)"},
    {"three years away", 3, "build 2026-03-01 00:00, true time 2026-03-01 18:00",
     R"(reboot 1090d later, calendar right
        claim all)"},
    {"three years away with a time source, the calendar behind", 3,
     "build 2026-03-01 00:00, true time 2026-03-01 18:00, time source",
     R"(reboot 1090d later, calendar 1970-01-01 00:00
        claim all)"},
    // A first start far behind on a build fourteen months old pays its own day, and comes right at the next start, in
    // the same boot or after a reboot, or at once by a true answer.
    {"a first start on a flat clock battery, an old build", 3, "build 2026-01-10 00:00, true time 2027-03-10 18:00",
     R"(same boot 10m later, calendar right
        claim all)",
     1, TableWalk::TheTrueNextDay, "first start, calendar 1970-01-01 00:10"},
    {"a first start before the build, an old build", 3, "build 2026-01-10 00:00, true time 2027-03-10 18:00",
     R"(reboot 10m later, calendar right
        claim all)",
     1, TableWalk::TheTrueNextDay, "first start, calendar 10d before the build"},
    {"a first start 400 days behind, an old build", 3, "build 2026-01-10 00:00, true time 2027-03-10 18:00",
     R"(same boot 10m later, calendar right
        claim all)",
     1, TableWalk::TheTrueNextDay, "first start, calendar 400d behind"},
    {"a first start 400 days behind, an old build, a time source", 2,
     "build 2026-01-10 00:00, true time 2027-03-10 18:00, time source",
     R"(same boot 10m later, calendar 400d behind
        claim all)",
     1, TableWalk::TheTrueNextDay, "first start, calendar 400d behind"},
    // The source down at the first start, and three hours played: nothing pays, nor refills, until it answers.
    {"a time source down at the first start", 2, "build 2026-03-01 00:00, true time 2026-03-10 18:00, time source",
     R"(play 3h
        claim all
        same boot 10m later, calendar 2d ahead
        claim all
        source answers true
        play 1m
        claim all)",
     1, TableWalk::TheTrueNextDay, "source down\nfirst start, calendar right"},
    // Each true day the source's first answer is a day ahead, then the truth: every true day pays, and the day ahead
    // of the last early; the same after one answer 300 days ahead.
    {"a source's first answer of each day a day ahead", 5,
     "build 2026-03-01 00:00, true time 2026-03-10 18:00, time source",
     R"(source answers 1d ahead
        reboot 1d later, calendar right
        claim all
        source answers true
        play 10m
        claim all)",
     3},
    // A first start on a calendar set to 2100 begins on the build's day, played on into its next game day or not:
    // both pay early, and the calendar put right pays the true days.
    {"a first start in 2100, played into its next game day", 4, "build 2026-03-01 00:00, true time 2026-03-10 18:00",
     R"(same boot 17h later, calendar 2100-01-01 17:00
        claim all
        reboot 10m later, calendar right
        claim all)",
     1, TableWalk::TheTrueNextDay, "first start, calendar 2100-01-01 00:00"},
    {"the same with a time source", 3, "build 2026-03-01 00:00, true time 2026-03-10 18:00, time source",
     R"(same boot 17h later, calendar 2100-01-01 17:00
        claim all
        reboot 10m later, calendar right
        claim all)",
     1, TableWalk::TheTrueNextDay, "first start, calendar 2100-01-01 00:00"},
    // Past the build's range: a source's true answer is believed once its answers have agreed for a while; a calendar
    // is taken as far as the range at a reboot, and believed at the next.
    {"installed two and a half years after the build, back 400 days later, a time source", 3,
     "build 2026-03-01 00:00, true time 2028-09-01 18:00, time source",
     R"(reboot 400d later, calendar right
        claim all
        play 5m
        claim all)"},
    {"installed on the build's day, back three years and 40 days later", 3,
     "build 2026-03-01 00:00, true time 2026-03-01 18:00",
     R"(reboot 1135d later, calendar right
        claim all)"},
    {"a source's answer 300 days ahead", 3, "build 2026-03-01 00:00, true time 2026-03-10 18:00, time source",
     R"(source answers 300d ahead
        play 6m
        claim all
        source answers true
        play 10m
        claim all)"},
};

TEST(ClockWalks, TheTablesWalksKeepTheBounds) {
    for (const TableWalk& table : TableWalks) {
        const std::optional<Walk> walk = ParseWalk(std::string(table.name), table.Steps());
        ASSERT_TRUE(walk) << table.name;
        Check(*walk, table.mostLoginDays);
    }
}

/// A walk printed by a failure reads back as the same walk.
TEST(ClockWalks, APrintedWalkPlaysAgain) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        const Walk walk = Generate(seed);
        const std::optional<Walk> read = ParseWalk(walk.name, walk.ToString());
        ASSERT_TRUE(read) << walk.ToString();
        EXPECT_EQ(read->ToString(), walk.ToString());
    }
}

/// VEILGATE_CLOCK_WALK plays one walk again: a seed, or a file of the lines that a failure printed. The soak
/// (VEILGATE_SOAK) plays many fresh seeds.
TEST(ClockWalks, SeededWalksKeepTheBounds) {
    if (const char* again = std::getenv("VEILGATE_CLOCK_WALK")) {
        char* end = nullptr;
        const std::uint64_t seed = std::strtoull(again, &end, 10);
        if (*again != 0 && *end == 0) return Check(Generate(seed), std::nullopt, true);
        std::ifstream file(again);
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        const std::optional<Walk> walk = ParseWalk(again, text);
        ASSERT_TRUE(walk) << "Can't read the walk in " << again;
        return Check(*walk, std::nullopt, true);
    }
    if (std::getenv("VEILGATE_SOAK")) {
        const std::uint64_t first = std::random_device()();
        for (std::uint64_t seed = first; seed < first + SoakWalks(); ++seed) Check(Generate(seed));
        std::cout << "Played " << SoakWalks() << " fresh walks from the seed " << first << '\n';
        return;
    }
    PaidInWalks.clear();
    std::map<std::string_view, int> drawn;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const Walk walk = Generate(seed);
        Check(walk);
        // The walks reach the edges of the range that players meet.
        drawn["a build past three years"] += walk.trueStart > walk.build.AddDays(3 * 365);
        drawn["a first start in 2100"] += walk.steps.front().calendar.date.Year() == 2100;
        drawn["a start killed"] +=
            std::ranges::any_of(walk.steps, [](const Step& step) { return step.killedAfter.has_value(); });
        drawn["a source a year ahead"] += std::ranges::any_of(walk.steps, [](const Step& step) {
            return step.answerOff.value_or(0) > HeldClock::MostDaysPastHeld * Day;
        });
    }
    for (const auto& [range, walks] : drawn) EXPECT_GE(walks, 3) << range;
    // Walks that the soak found: energy counted a stretch that ran on into one refilled already; a source's answer
    // less than a minute behind left the claims stored ahead of the game's time; a first start in 1970 on a build
    // that turned three during the walk was never put right, nor one before the build once its time had passed it.
    for (const std::uint64_t seed : {2742196613U, 2742196964U, 2776654975U, 3779049956U, 2612163041U})
        Check(Generate(seed, false));
    // And since: each run of a boot lost the part of a second that the held time was written without, so that a claim
    // on the trusted time lay ahead of the game's time after a few runs.
    Check(Generate(957108079U));
    // Each feature pays in the walks, or its bounds would hold for nothing.
    for (const auto& [feature, paid] : PaidInWalks) EXPECT_GT(paid, 100U) << feature;
}

} // namespace
} // namespace vg
