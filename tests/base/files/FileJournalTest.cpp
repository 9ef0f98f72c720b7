/*
 * Checks that a set of files is replaced as one change, through a journal that is written first
 * under a draft name. Its rename into place makes the commit stand. The files follow, and the
 * journal goes once all are replaced. Recover finishes what a cut-off commit left, and sets aside
 * a journal that isn't whole. The tests stage failures by blocking a file's draft, and kills by
 * arranging the files by hand.
 */
#include "base/files/FileJournal.h"

#include "base/files/Files.h"
#include "tests/base/support/LogCapture.h"
#include "tests/base/support/TempFolder.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdint>

namespace vg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view JournalName = "saves.journal";
using Both = std::pair<std::string, std::string>;

class Journal : public testing::Test {
protected:
    // Files a and b exist from the start and c doesn't, so a commit can both replace and create.
    Journal() {
        folder.Write("a", "old a");
        folder.Write("b", "old b");
    }

    FileJournal Open() const { return FileJournal(folder.Path(), JournalName); }
    /// Makes every replacement of the file fail, until `Mend`.
    void Block(std::string_view name) const { folder.Write(std::string(name) + ".tmp/obstacle", ""); }
    void Mend(std::string_view name) const { folder.Remove(std::string(name) + ".tmp"); }

    /// A journal left on the disk by a commit whose files were never replaced, as a kill would leave it.
    std::string LeaveJournal(FileJournal::Contents contents) const {
        Block("a");
        Block("b");
        // The journal is in place before the files are tried, so the commit throws but its journal
        // stays.
        EXPECT_THROW(Open().Commit(std::move(contents)), FileError);
        Mend("a");
        Mend("b");
        return folder.Read(JournalName);
    }

    Both Files() const { return {folder.Read("a"), folder.Read("b")}; }

    TempFolder folder;
    LogCapture log;
};

TEST_F(Journal, ACommitReplacesEveryFileAndKeepsWhatEachHeldBefore) {
    // One file is replaced, one emptied and one created. The line break in the last shows that
    // contents are not cut at line ends.
    EXPECT_TRUE(Open().Commit({{"a", "new a"}, {"b", ""}, {"c", "new c\nwith a line"}}));
    EXPECT_EQ(Files(), Both("new a", ""));
    EXPECT_EQ(folder.Read("c"), "new c\nwith a line");
    EXPECT_EQ(folder.Read("a.previous"), "old a");
    // A new file held nothing before, so there is nothing to keep.
    EXPECT_FALSE(folder.Has("c.previous"));
    for (const char* left : {"saves.journal", "saves.journal.tmp", "a.tmp", "c.tmp"}) EXPECT_FALSE(folder.Has(left));
}

TEST_F(Journal, ACommitThatCannotBeWrittenChangesNothing) {
    // Each write to /dev/full fails for want of space. The draft leads there, so the commit fails
    // before its rename.
    ASSERT_EQ(::symlink("/dev/full", folder.PathOf("saves.journal.tmp").c_str()), 0);
    EXPECT_THAT([&] { Open().Commit({{"a", "new a"}, {"b", "new b"}}); },
                testing::ThrowsMessage<FileError>(HasSubstr("No space left")));
    EXPECT_EQ(Files(), Both("old a", "old b"));
    EXPECT_FALSE(folder.Has(JournalName));
}

// Once the journal is in place the change is made: the files follow, at the latest at the next start.
TEST_F(Journal, TheNextStartFinishesACommitThatWasCutShort) {
    LeaveJournal({{"a", "new a"}, {"b", "new b"}});
    // Laid out as if the kill came halfway: a is replaced, while b has been moved to its previous
    // name and its new text isn't in place.
    folder.Write("a", "new a");
    folder.Write("a.previous", "old a");
    folder.Remove("b");
    folder.Write("b.previous", "old b");

    Open().Recover();
    EXPECT_EQ(Files(), Both("new a", "new b"));
    // Replacing a again would put "new a" over the old text kept beside it.
    EXPECT_EQ(folder.Read("a.previous"), "old a") << "a file that was already replaced is left alone";
    EXPECT_EQ(folder.Read("b.previous"), "old b");
    EXPECT_FALSE(folder.Has(JournalName));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Journal, AFileThatCannotBeReplacedHoldsUpNoOtherAndGoesWithTheNextCommit) {
    FileJournal journal = Open();
    Block("b");
    EXPECT_THROW(journal.Commit({{"a", "new a"}, {"b", "new b"}}), FileError);
    // The error is thrown only after the other file has had its turn.
    EXPECT_EQ(Files(), Both("new a", "old b"));

    Mend("b");
    // The same journal object still holds "new b" and writes it along with this commit.
    journal.Commit({{"a", "newer a"}});
    EXPECT_EQ(Files(), Both("newer a", "new b"));
    EXPECT_FALSE(folder.Has(JournalName));

    // A lone file is written without a thread of its own, and fails the same way.
    Block("a");
    EXPECT_THROW(journal.Commit({{"a", "newest a"}}), FileError);
    EXPECT_EQ(Files(), Both("newer a", "new b"));
    Mend("a");
    // Carries "newest a" along, though this commit names only b.
    journal.Commit({{"b", "newer b"}});
    EXPECT_EQ(Files(), Both("newest a", "newer b"));
    EXPECT_FALSE(folder.Has(JournalName));
}

TEST_F(Journal, WhatAStartCannotReplaceIsServedFromTheJournal) {
    LeaveJournal({{"b", "new b"}});
    Block("b");
    FileJournal journal = Open();
    // Unlike a commit, a recovery logs the failure and doesn't throw, so the program can start.
    journal.Recover();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("b.tmp")));
    EXPECT_EQ(journal.Pending("a"), nullptr);
    ASSERT_NE(journal.Pending("b"), nullptr);
    // The disk still has the old text, so a reader must ask Pending first. Null means that the
    // file itself is up to date.
    EXPECT_EQ(*journal.Pending("b"), "new b");
    EXPECT_EQ(folder.Read("b"), "old b");
}

// Ends a body with its 64-bit FNV-1a hash, which covers all but the end line itself. The cast
// keeps bytes above 127 from being widened as negative numbers.
std::string WithChecksum(std::string body) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : body) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return body + fmt::format("end 1 {:016x}\n", hash);
}

// Only a journal that was renamed into place whole counts: the last whole commit stands.
TEST_F(Journal, AJournalThatIsNotWholeIsSetAside) {
    const std::string whole = LeaveJournal({{"a", "new a"}, {"b", "new b"}});
    std::vector<std::string> damaged;
    // Cut to nothing, within the first line, in half, and by just its last line break.
    for (const std::size_t length : {std::size_t{0}, std::size_t{5}, whole.size() / 2, whole.size() - 1})
        damaged.push_back(whole.substr(0, length));
    std::string flipped = whole;
    // The length stays the same, so only the checksum can tell.
    flipped[whole.find("new b")] = 'N';
    damaged.push_back(flipped);
    damaged.push_back(whole + "more");
    // Its checksum is right, but its name leads out of the folder. The 5 is the length of "new a".
    damaged.push_back(WithChecksum("veilgate journal 1\n../a\n5\nnew a\n"));

    for (const std::string& journal : damaged) {
        folder.Write(JournalName, journal);
        // Each round must give exactly one warning of its own.
        log.warnings.clear();
        Open().Recover();
        EXPECT_EQ(Files(), Both("old a", "old b")) << journal;
        EXPECT_EQ(folder.Read("saves.journal.unreadable"), journal);
        EXPECT_FALSE(folder.Has(JournalName));
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("damaged save journal")));
    }
    EXPECT_FALSE(folder.Has("../a"));

    // The same body with a plain name is taken, so the one above was refused for its name and not
    // for a wrong checksum.
    folder.Write(JournalName, WithChecksum("veilgate journal 1\na\n5\nnew a\n"));
    Open().Recover();
    EXPECT_EQ(folder.Read("a"), "new a") << "the checksum is what it seems";
}

TEST_F(Journal, ADraftThatWasNeverRenamedIntoPlaceIsNoCommit) {
    const std::string journal = LeaveJournal({{"a", "new a"}});
    folder.Remove(JournalName);
    // The text is whole, but it has only the draft's name, so it is removed and not carried out.
    folder.Write("saves.journal.tmp", journal);
    Open().Recover();
    EXPECT_EQ(folder.Read("a"), "old a");
    EXPECT_FALSE(folder.Has("saves.journal.tmp"));
}

TEST_F(Journal, OnceClosedItTakesOnlyTheLastCommits) {
    FileJournal journal = Open();
    journal.Close();
    // Refused by returning false, without an error, and the file stays as it was.
    EXPECT_FALSE(journal.Commit({{"a", "late a"}}));
    journal.CommitLast({{"b", "last b"}});
    EXPECT_EQ(Files(), Both("old a", "last b"));
}

} // namespace
} // namespace vg
