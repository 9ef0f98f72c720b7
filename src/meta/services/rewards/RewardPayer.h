#pragma once

#include "base/container/Scope.h"
#include "core/enums/RewardKind.h"
#include "meta/model/rewards/Reward.h"

#include <memory>
#include <utility>
#include <vector>

namespace vg {

/// Credits the kinds of reward that a feature keeps in a record of its own, whose rows in the table of kinds credit
/// nothing themselves. The feature registers it from its own installer (`AddRewardPayer`), and `RewardGrantService`
/// asks every one in turn.
class IRewardPayer {
public:
    virtual ~IRewardPayer() = default;

    /// False, with nothing credited, for a kind that this payer doesn't keep.
    virtual bool TryPay(const Reward& reward) = 0;
};

/// Adds each of its kinds to one record, by one of the record's own functions.
template <class Record> class RecordPayer final : public IRewardPayer {
public:
    struct Account {
        RewardKind kind;
        void (*add)(Record& record, int amount);
    };
    /// The `add` of an account, for a function of the record that takes the amount.
    template <auto Add> static void By(Record& record, int amount) { (record.*Add)(amount); }

    RecordPayer(Record& record, std::vector<Account> accounts) : _record(record), _accounts(std::move(accounts)) {}

    bool TryPay(const Reward& reward) override {
        for (const Account& account : _accounts) {
            if (account.kind != reward.kind) continue;
            account.add(_record, reward.amount);
            return true;
        }
        return false;
    }

private:
    Record& _record;
    std::vector<Account> _accounts;
};

/// Registers the payer of the kinds that `Record` keeps.
template <class Record> void AddRewardPayer(Scope& scope, std::vector<typename RecordPayer<Record>::Account> accounts) {
    scope
        .AddMade<RecordPayer<Record>>([accounts](Resolver& resolver) {
            return std::make_unique<RecordPayer<Record>>(resolver.Get<Record>(), accounts);
        })
        .template As<IRewardPayer>();
}

} // namespace vg
