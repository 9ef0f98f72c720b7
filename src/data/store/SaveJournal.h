#pragma once

#include "base/files/FileJournal.h"

#include <memory>

namespace vg {

class DataFolder;

/// The journal through which every save file of the player's data is written, so that the changes of a save point
/// reach the disk all together or not at all. It is shared with the commits that run in the background, which may
/// outlast the game.
class SaveJournal final {
public:
    struct Deps {
        DataFolder& folder;
    };
    explicit SaveJournal(Deps deps);

    FileJournal& Journal() const { return *_journal; }
    const std::shared_ptr<FileJournal>& Shared() const { return _journal; }

    /// Ends the saving for good: the last commits are refused too. For an end that comes in the middle of an action.
    void Abandon() { _isAbandoned = true; }
    bool IsAbandoned() const { return _isAbandoned; }

    /// Whether this start has read any record as it was last saved, so far: a start of a played save rather than of a
    /// new player's or of one whose every file was lost.
    bool AnyReadAsSaved() const { return _anyReadAsSaved; }
    void NoteReadAsSaved() { _anyReadAsSaved = true; }

private:
    std::shared_ptr<FileJournal> _journal;
    bool _isAbandoned = false;
    bool _anyReadAsSaved = false;
};

} // namespace vg
