/*
 * Exercises saving against real files in a TempFolder: single files, a locked data folder,
 * settings and a log. Failures are provoked through the operating system, and the outcome is then
 * read back from the folder. A restart or a second copy of the game is played by building another
 * object on the same path, so the scopes in the tests decide when a lock, a write hold or a
 * settings object ends.
 */
#include "base/files/Files.h"

#include "base/files/DataFolder.h"
#include "base/files/KeyValueSettings.h"
#include "base/files/LogFile.h"
#include "tests/base/support/LogCapture.h"
#include "tests/base/support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace vg {
namespace {

TEST(Files, ReplacedFilesAreForTheOwnerOnly) {
    const TempFolder folder;
    ReplaceFile(folder.PathOf("save"), "one");
    struct stat status{};
    ASSERT_EQ(::stat(folder.PathOf("save").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(Files, AFullDiskLeavesBothCopiesWhole) {
    const TempFolder folder;
    const SafeFile file(folder.PathOf("save"));
    file.Write("one");
    file.Write("two");
    // A write puts its text into save.tmp first. As a link to /dev/full that name opens but takes
    // no data, so the third write fails while both finished copies are still in place.
    ASSERT_EQ(::symlink("/dev/full", folder.PathOf("save.tmp").c_str()), 0);

    EXPECT_THAT([&] { file.Write("three"); }, testing::ThrowsMessage<FileError>(testing::HasSubstr("No space left")));
    EXPECT_EQ(folder.Read("save"), "two");
    EXPECT_EQ(folder.Read("save.previous"), "one");
    EXPECT_FALSE(folder.Has("save.tmp"));
}

TEST(DataFolder, IsCreatedAndServesOneGameAtATime) {
    const TempFolder parent;
    const std::string path = parent.PathOf("share/veilgate");
    {
        const DataFolder first(path);
        EXPECT_THAT([&] { DataFolder second(path); },
                    testing::ThrowsMessage<DataFolderInUse>(testing::HasSubstr("Another copy of the game")));
        // Nor does a lock file that was deleted, or put back, let one in.
        std::filesystem::remove(first.PathOf(".lock"));
        // The first try after the removal may put a lock file back, so the second try checks that
        // a fresh file doesn't let one in either.
        EXPECT_THROW(DataFolder{path}, DataFolderInUse);
        EXPECT_THROW(DataFolder{path}, DataFolderInUse);
    }
    EXPECT_NO_THROW(DataFolder{path});
}

TEST(KeyValueSettings, OutliveARestartAndADamagedFile) {
    const TempFolder temp;
    DataFolder folder(temp.Path());
    {
        KeyValueSettings settings({folder});
        settings.SetString("id", "abc");
        settings.SetBool("music", false);
    }
    const KeyValueSettings restarted({folder});
    EXPECT_FALSE(restarted.GetBool("music", true));
    EXPECT_EQ(restarted.GetInt("id", 7), 7);

    // An array is sound JSON but no settings object, so the previous copy is read instead. Storing
    // music had left it behind, when id was already saved and music wasn't yet, so id comes back
    // and music is unknown.
    temp.Write("settings.json", "[]");
    const KeyValueSettings recovered({folder});
    EXPECT_EQ(recovered.GetString("id"), "abc");
    EXPECT_FALSE(recovered.HasKey("music"));
}

TEST(KeyValueSettings, SayOnceWhichSettingIsOfTheWrongKindAndWhatStandsIn) {
    const TempFolder temp;
    DataFolder folder(temp.Path());
    temp.Write("settings.json", R"({"music": true, "volume": "loud", "name": 3, "level": 2})");
    const LogCapture log;
    const KeyValueSettings settings({folder});
    // The list below is exact and in reading order: the second read of music adds no warning, and
    // level, a proper number, gives none.
    EXPECT_TRUE(settings.GetBool("music", true));
    EXPECT_TRUE(settings.GetBool("music", true));
    EXPECT_EQ(settings.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(settings.GetString("name", "Hero"), "Hero");
    EXPECT_EQ(settings.GetInt("level"), 2);
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("'music' can't be read (expected a whole number, "
                                                                      "found true), so 1 stands in"),
                                                   testing::HasSubstr("'volume'"), testing::HasSubstr("'name'")));
}

TEST(KeyValueSettings, WriteOnceWhenTheLastHoldEnds) {
    const TempFolder temp;
    DataFolder folder(temp.Path());
    KeyValueSettings settings({folder});
    // Reads the file through new settings, so it doesn't see what is still held in memory; -1
    // means that no price was written.
    const auto stored = [&] { return KeyValueSettings({folder}).GetInt("price", -1); };
    {
        const Guard outer = settings.HoldWrites();
        {
            const Guard inner = settings.HoldWrites();
            settings.SetInt("price", 1);
        }
        settings.SetInt("price", 2);
        EXPECT_EQ(settings.GetInt("price"), 2);
        EXPECT_EQ(stored(), -1);
    }
    EXPECT_EQ(stored(), 2);
    settings.SetInt("price", 3);
    EXPECT_EQ(stored(), 3);
}

TEST(LogFile, StartsAgainAtItsLimit) {
    const TempFolder folder;
    // With newlines, one and two take 8 bytes. Adding three would make 14, past the limit of 12,
    // so the log moves to log.old. three and four then fill 11 bytes, and the last line pushes
    // them out in turn. It is cut to 11 characters, which leaves room for its newline.
    for (const char* line : {"one", "two", "three", "four", "a line that is too long"})
        LogFile(folder.PathOf("log"), 12).Append(line);
    EXPECT_EQ(folder.Read("log.old"), "three\nfour\n");
    EXPECT_EQ(folder.Read("log"), "a line that\n");
}

TEST(LogFile, ALineThatFindsTheDiskFullLeavesNothingOfItself) {
    const TempFolder folder;
    LogFile log(folder.PathOf("log"));
    ASSERT_TRUE(log.Append("first"));
    {
        // Room for three more bytes, as on a disk that is about to be full.
        rlimit limit{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit unlimited = limit;
        // "first" and its newline take 6 bytes, so "second" can get three bytes in before the
        // write fails, and Append has to remove them. Only the soft limit is lowered, because a
        // process may raise that one back.
        limit.rlim_cur = 9;
        // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // leaves just a failed write.
        const auto signalHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_FALSE(log.Append("second"));
        ::setrlimit(RLIMIT_FSIZE, &unlimited);
        std::signal(SIGXFSZ, signalHandler);
    }
    EXPECT_TRUE(log.Append("third"));
    EXPECT_EQ(folder.Read("log"), "first\nthird\n");
}

} // namespace
} // namespace vg
