#include "Figures.h"
#include "base/container/Scope.h"
#include "base/files/DataFolder.h"
#include "base/files/KeyValueSettings.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/text/GuidSource.h"
#include "base/time/ManualClock.h"
#include "core/enums/ChallengeType.h"
#include "data/InstallData.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/quests/QuestsDataRepo.h"
#include "data/quests/SevenDayChallengeDataRepo.h"
#include "data/shop/SGradePityDataRepo.h"
#include "tests/data/support/DataFixture.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace vg {
namespace {

/// What this process has handed to the system to write, files and all.
std::uint64_t BytesWritten() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "wchar:") return value;
    return 0;
}

/// The game's repositories on a folder of their own, which goes with it.
struct SaveBench {
    explicit SaveBench(const std::string& path) : folder(path) {
        scope.AddInstance(folder);
        scope.AddInstance(router);
        scope.AddInstance(guids);
        scope.AddInstance(clock).As<IDeviceClock>();
        scope.AddInstance(time).As<ITimestampProvider>();
        scope.Add<KeyValueSettings>();
        InstallData(scope);
        scope.Start();
    }

    /// One frame, and then everything that it began on the disk.
    void SavePoint() {
        scheduler.BeginFrame(1.f / 60);
        scheduler.ResumeWaiters();
        scope.Tick();
        scheduler.EndFrame();
        scheduler.FinishBackgroundWork();
    }

    /// What buying ten chests changes.
    void BuyChests() {
        scope.Get<InventoryDataRepo>().RemoveGems(1800);
        for (int i = 0; i < 10; ++i) {
            scope.Get<EquipmentDataRepo>().AddItem("eqp_pistol", EquipmentRarity::Normal, 1);
            scope.Get<SGradePityDataRepo>().IncrementOpenCount();
            scope.Get<SevenDayChallengeDataRepo>().AddChestOpened();
        }
        scope.Get<QuestsDataRepo>().AddValue(ChallengeType::SpendGems, 1800);
        scope.Get<QuestsDataRepo>().AddValue(ChallengeType::GetEquipment, 10);
    }

    Scheduler scheduler{Scheduler::Background::Threads};
    DataFolder folder;
    Router router{scheduler};
    ManualClock clock;
    CalendarTime time{clock};
    GuidSource guids{1};
    Scope scope{scheduler};
};

} // namespace

void PrintSaveFigures() {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / fmt::format("veilgate-bench-saves-{}", ::getpid());
    std::vector<double> seconds;
    std::vector<std::uint64_t> bytes;
    {
        SaveBench bench(path.string());
        bench.scope.Get<InventoryDataRepo>().AddGems(1'000'000);
        for (int i = 0; i < 100; ++i) bench.BuyChests();
        bench.SavePoint();
        for (int round = 0; round < 30; ++round) {
            bench.BuyChests();
            const std::uint64_t bytesBefore = BytesWritten();
            // The files are written on the background threads, whose time the process's holds; the waits for the
            // disk are the machine's, not the game's.
            const double start = ProcessCpuSeconds();
            bench.SavePoint();
            seconds.push_back(ProcessCpuSeconds() - start);
            bytes.push_back(BytesWritten() - bytesBefore);
        }
    }
    std::filesystem::remove_all(path);
    std::ranges::sort(seconds);
    std::ranges::sort(bytes);
    fmt::print("save_point_cpu_ms: {:.2f}\nsave_point_bytes: {}\n", seconds[seconds.size() / 2] * 1000,
               bytes[bytes.size() / 2]);
}

} // namespace vg
