#pragma once

#include "base/math/Math.h"
#include "base/signals/Signal.h"
#include "data/store/RepeatedKeys.h"
#include "data/store/Repository.h"

#include <concepts>
#include <utility>

namespace vg {

/// A record that is saved: a described struct whose first field is `dataVersion`. A new record has the current
/// version and a new player's values. To change its meaning, raise the version and override `ApplyMigrations`.
template <class T>
concept VersionedData = std::same_as<decltype(T::dataVersion), int>;

/// Owns one record of the player's save for the whole run. Change it in place, then `Commit`.
template <VersionedData T> class DataRepo : public Repository {
public:
    using Record = T;

    explicit DataRepo(SaveSlot slot) : Repository(std::move(slot)) {}
    /// Saves what came after the persistence service's last commit, so that no way of ending the game loses a commit.
    ~DataRepo() override { Close(); }

    T& GetData() { return _runtimeData; }
    const T& GetData() const { return _runtimeData; }

    /// Comes once, at the tick after any number of commits, with a copy of the record.
    Signal<T> OnDataChanged;

protected:
    // The usual changes to a field, each with its commit. Those that return false have changed nothing.

    bool CommitIf(bool changed) {
        if (changed) Commit();
        return changed;
    }

    template <class Field> void Store(Field& field, std::type_identity_t<Field> value) {
        field = std::move(value);
        Commit();
    }

    template <class Field> bool StoreIfChanged(Field& field, std::type_identity_t<Field> value) {
        return CommitIf(std::exchange(field, value) != value);
    }

    template <class Count> bool StoreIfHigher(Count& best, std::type_identity_t<Count> value) {
        return value > best && StoreIfChanged(best, value);
    }

    /// Stops at the limits of the type.
    template <class Count> void Increase(Count& count, std::type_identity_t<Count> amount = 1) {
        Store(count, SaturatingAdd(count, amount));
    }

    /// Refuses a negative amount, which would otherwise add to the stock.
    template <class Count> bool TryTake(Count& stock, std::type_identity_t<Count> amount = 1) {
        if (amount < 0 || stock < amount) return false;
        Increase(stock, SaturatingMultiply(amount, -1));
        return true;
    }

    T _runtimeData;

private:
    const void* RecordAddress() const final { return &_runtimeData; }
    int& DataVersion() final { return _runtimeData.dataVersion; }

    void ReplaceRecord(const std::function<void(void*)>& fill) final {
        T record;
        fill(&record);
        _runtimeData = std::move(record);
    }

    bool MergeRepeatedKeys() final {
        bool merged = false;
        std::string place;
        MergeRepeatedKeysWithin(
            _runtimeData,
            [&](std::string_view list, std::size_t copies, std::string_view rule) {
                WarnMerged(list, copies, rule);
                merged = true;
            },
            place);
        return merged;
    }

    void EmitChange() final {
        if (OnDataChanged.HasListeners()) OnDataChanged.Emit(T(_runtimeData));
    }
};

} // namespace vg
