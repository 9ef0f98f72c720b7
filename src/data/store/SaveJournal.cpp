/*
 * Builds the shared journal at the data folder's path, as saves.journal.
 */
#include "data/store/SaveJournal.h"

#include "base/files/DataFolder.h"

namespace vg {

SaveJournal::SaveJournal(Deps deps) : _journal(std::make_shared<FileJournal>(deps.folder.Path(), "saves.journal")) {}

} // namespace vg
