/*
 * Drives a World by hand to pin down when its changes become visible. Entities are created,
 * changed and destroyed through handles; filters lose them at once but gain them at Commit, so a
 * test that expects new rows has to commit first. Requests go from Publish to Consume and events
 * from Raise to Events, and a SystemGroup's Update and LateUpdate decide how long unread ones
 * last. Expected values are compared in sequence, so a change in iteration order breaks tests here
 * even if the same entities are found.
 */
#include "engine/ecs/System.h"
#include "engine/ecs/SystemGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vg {
namespace {

struct Number {
    int value = 0;
};
struct Marked {};
struct Witness {
    std::shared_ptr<int> life;
};

// Keeps the filter's own order, so a comparison checks the sequence as well as the membership.
std::vector<int> Values(const Filter<Number>& filter) {
    std::vector<int> values;
    for (auto [entity, number] : filter) values.push_back(number.value);
    return values;
}

// Runs the given function on each update, which lets a test read events and requests from inside a
// phase of a SystemGroup.
class StepSystem final : public System {
public:
    StepSystem(World& world, std::function<void()> step) : System(world), _step(std::move(step)) {}
    void OnUpdate(float) override { _step(); }

private:
    std::function<void()> _step;
};

TEST(World, StaleHandlesNeverReachTheEntityThatReusesTheirIndex) {
    World world;
    const Entity first = world.CreateWith(Number{1});
    const Entity second = world.CreateWith(Number{2});
    // The order of these two calls matters: `first` gives up its index before `second` does, so
    // that index is the next to be handed out.
    world.Destroy(first);
    world.Destroy(second);
    world.Commit();
    const Entity heir = world.CreateWith(Number{3});

    EXPECT_EQ(heir.index, first.index) << "the index that has rested longest";
    EXPECT_FALSE(world.IsAlive(Entity{}));
    EXPECT_FALSE(world.Has<Number>(first));
    EXPECT_THROW((void)world.Get<Number>(first), std::logic_error);
    // This handle is live, but its entity has no Marked. Get throws for that just as it does for a
    // stale handle.
    EXPECT_THROW((void)world.Get<Marked>(heir), std::logic_error);
    EXPECT_THROW(world.Add<Marked>(first), std::logic_error);
    // The index belongs to `heir` by now, so destroying through the old handle must leave the
    // value 3 untouched.
    world.Destroy(first);
    EXPECT_EQ(world.Get<Number>(heir).value, 3);
}

// What an entity holds, read at once, agrees with Has and Find, and a stale handle holds nothing of the entity that
// took its index.
TEST(World, HoldingsShowAddsAndRemovesAtOnceAndNothingForAStaleHandle) {
    World world;
    const Entity entity = world.CreateWith(Number{1}, Marked{});
    world.Remove<Marked>(entity);
    // No commit comes between the removal and this read, so the holdings have to leave out Marked
    // by themselves.
    const Holdings held = world.HoldingsOf(entity);
    EXPECT_TRUE(held.Has<Number>());
    EXPECT_EQ(held.Find<Number>(), &world.Get<Number>(entity));
    EXPECT_FALSE(held.Has<Marked>());
    EXPECT_EQ(held.Find<Marked>(), nullptr);
    // No entity in this world was given a Witness; asking for such a type has to answer false and
    // not fail.
    EXPECT_FALSE(held.Has<Witness>());

    world.Destroy(entity);
    world.Commit();
    const Entity heir = world.CreateWith(Number{2}, Marked{});
    // Ends the test if the index was not reused, as the checks below would then say nothing about
    // stale handles.
    ASSERT_EQ(heir.index, entity.index);
    EXPECT_FALSE(world.HoldingsOf(entity).Has<Number>());
    EXPECT_EQ(world.HoldingsOf(entity).Find<Marked>(), nullptr);
    EXPECT_TRUE(world.HoldingsOf(heir).Has<Marked>());
}

TEST(World, ComponentsStayPutAndOutliveTheirRemovalUntilTheCommit) {
    World world;
    const Entity entity = world.CreateWith(Witness{std::make_shared<int>()});
    const Witness& witness = world.Get<Witness>(entity);
    // A weak pointer sees the component's value die without keeping it alive.
    const std::weak_ptr<int> life = witness.life;
    // So many additions make the store grow; if growth moved its elements, the address compared
    // below would change.
    for (int i = 0; i < 5000; ++i) world.CreateWith(Witness{});
    EXPECT_EQ(&world.Get<Witness>(entity), &witness);

    // Has answers false from here on, yet the component is destroyed only by the commit, so
    // references taken earlier hold until then.
    world.Remove<Witness>(entity);
    EXPECT_FALSE(world.Has<Witness>(entity));
    EXPECT_FALSE(life.expired());
    world.Commit();
    EXPECT_TRUE(life.expired());
}

TEST(Filter, LosesAtOnceGainsAtTheCommitAndKeepsItsOrder) {
    World world;
    const Filter<Number> unmarked{world, Without<Marked>};
    std::vector<Entity> entities;
    for (int value = 0; value < 5; ++value) entities.push_back(world.CreateWith(Number{value}));
    EXPECT_TRUE(unmarked.IsEmpty());
    world.Commit();
    // Newest first: the entity created last leads the list.
    EXPECT_EQ(Values(unmarked), (std::vector{4, 3, 2, 1, 0}));

    // Four changes before one commit. Entity 3 gains the excluded type and 0 is destroyed, so both
    // leave at once. Entity 2 loses its Number and gets a new one, which keeps its place with the
    // value 20. The entity with 9 is gone before any commit and never shows. That leaves 4, 20, 1.
    world.Add<Marked>(entities[3]);
    world.Destroy(entities[0]);
    world.Remove<Number>(entities[2]);
    world.Set(entities[2], Number{20});
    world.Destroy(world.CreateWith(Number{9}));
    EXPECT_EQ(Values(unmarked), (std::vector{4, 20, 1}));
    world.Commit();
    // Losing Marked makes entity 3 fit again, but it enters at the commit as a newcomer, ahead of
    // 4.
    world.Remove<Marked>(entities[3]);
    world.Commit();
    EXPECT_EQ(Values(unmarked), (std::vector{3, 4, 20, 1}));
    EXPECT_EQ(unmarked.Count(), 4);
    // This filter is built after 3 came back and knows nothing of that, so 3 stands between 4 and
    // 20 and not in front.
    EXPECT_EQ(Values(Filter<Number>{world}), (std::vector{4, 3, 20, 1})) << "a late filter goes by age";
}

TEST(Filter, InABigTableTooOneThatComesBackIsTheNewestAndTheRestKeepTheirOrder) {
    World world;
    const Filter<Number> unmarked{world, Without<Marked>};
    std::vector<Entity> entities;
    for (int value = 0; value < 100; ++value) entities.push_back(world.CreateWith(Number{value}));
    world.Commit();

    world.Add<Marked>(entities[10]);
    world.Destroy(entities[20]);
    world.Commit();
    world.Remove<Marked>(entities[10]);
    world.Commit();
    // Entity 10 left and came back, so it leads; 20 is gone, and the others still run from 99 down
    // to 0.
    std::vector<int> expected{10};
    for (int value = 99; value >= 0; --value)
        if (value != 10 && value != 20) expected.push_back(value);
    EXPECT_EQ(Values(unmarked), expected);

    // This takes 10 from the front and many rows from between the others. It also passes the
    // handle of entity 20, destroyed earlier, which must do no harm. The 50 odd values stay, and
    // the new 100 makes 51.
    for (int value = 0; value < 100; value += 2) world.Destroy(entities[value]);
    world.Commit();
    world.CreateWith(Number{100});
    world.Commit();
    expected = {100};
    for (int value = 99; value > 0; value -= 2) expected.push_back(value);
    EXPECT_EQ(Values(unmarked), expected);
    EXPECT_EQ(unmarked.Count(), 51);
}

TEST(Filter, FollowsEachTypeThatItNamesOnTheWayInAndOut) {
    World world;
    const Filter<Number> marked{world, With<Marked>, Without<Witness>};
    const Entity kept = world.CreateWith(Number{1}, Marked{});
    const Entity unmarked = world.CreateWith(Number{2}, Marked{});
    const Entity witnessed = world.CreateWith(Number{3}, Marked{});
    const Entity destroyed = world.CreateWith(Number{4}, Marked{});
    // Has no Number, so it must stay out although it is Marked.
    world.CreateWith(Marked{});
    world.Commit();
    EXPECT_EQ(Values(marked), (std::vector{4, 3, 2, 1}));

    // Each entity is put to a different test: one loses a required type, one gains the excluded
    // type, one is destroyed, and `kept` loses its Number and regains it before the commit. Only
    // `kept` stays, with a fresh Number whose value is 0 and no longer 1.
    world.Remove<Marked>(unmarked);
    world.Add<Witness>(witnessed);
    world.Destroy(destroyed);
    world.Remove<Number>(kept);
    world.Add<Number>(kept);
    EXPECT_EQ(Values(marked), (std::vector{0}));
    world.Commit();
    world.Add<Marked>(unmarked);
    world.Commit();
    EXPECT_EQ(Values(marked), (std::vector{2, 0}));
}

// Each filter hears of an entity's end at one of the types that it requires, whether that is a column or not.
TEST(Filter, LosesADestroyedEntityWhicheverOfItsTypesItTakesItBy) {
    World world;
    // Names no column, so both types are required through With alone and there are no values to
    // read, only a count.
    const Filter<> tagged{world, With<Marked, Number>};
    const Filter<Number, Witness> witnessed{world};
    const Filter<Number> unwitnessed{world, With<Marked>, Without<Witness>};
    const Entity first = world.CreateWith(Number{1}, Marked{}, Witness{});
    const Entity second = world.CreateWith(Number{2}, Marked{});
    world.CreateWith(Number{3}, Marked{}, Witness{});
    world.Commit();

    world.Destroy(first);
    world.Destroy(second);
    world.Commit();
    // `tagged` held all three entities and keeps the third; `witnessed` held the first and third
    // and keeps the third; `unwitnessed` held only the second and is left empty.
    EXPECT_EQ(tagged.Count(), 1);
    EXPECT_EQ(witnessed.Count(), 1);
    EXPECT_EQ(unwitnessed.Count(), 0);
    // A filter that has been emptied must still take in what comes later.
    world.CreateWith(Number{4}, Marked{});
    world.Commit();
    EXPECT_EQ(Values(unwitnessed), (std::vector{4}));
}

// It would hold entities that have none of its types, and so never hear of their end.
TEST(Filter, MustRequireSomeType) {
    World world;
    world.CreateWith(Number{1});
    EXPECT_THROW((Filter<>{world, Without<Marked>}), std::logic_error);
}

TEST(Filter, SkipsWhatTheLoopItselfRemoves) {
    World world;
    const Entity oldest = world.CreateWith(Number{0});
    world.CreateWith(Number{1});
    int visits = 0;
    // Built after both entities, the filter holds them without a commit. It begins with the
    // newest, value 1; `oldest` is destroyed before its turn, and the entity created in the body
    // is not visited. So there is one visit.
    for (auto [entity, number] : Filter<Number>{world}) {
        world.Destroy(oldest);
        world.CreateWith(Number{number.value + 1});
        ++visits;
    }
    EXPECT_EQ(visits, 1);
}

TEST(Filter, HoldsStillWhileTheLoopGrowsTheStoresOfItsTypes) {
    World world;
    const Filter<Number> numbers{world};
    for (int value = 0; value < 3; ++value) world.CreateWith(Number{value});
    world.Commit();
    std::vector<int> seen;
    for (auto [entity, number] : numbers) {
        seen.push_back(number.value);
        // Grows the store while `number` still refers into it and the loop is under way. The new
        // rows join at the commit: 3 + 3 * 1000 = 3003.
        for (int i = 0; i < 1000; ++i) world.CreateWith(Number{-1});
    }
    EXPECT_EQ(seen, (std::vector{2, 1, 0}));
    world.Commit();
    EXPECT_EQ(numbers.Count(), 3003);
}

TEST(Filter, LookingAheadVisitsAsTheLoopDoesAndFetchesRowsAheadNeverPastTheEnd) {
    World world;
    const Filter<Number> unmarked{world, Without<Marked>};
    std::vector<std::string> log;
    const auto walk = [&] {
        log.clear();
        const auto fetch = [&](const Number* next) { log.push_back("fetch " + std::to_string(next->value)); };
        for (auto [entity, number] : unmarked.Ahead<2>(fetch)) log.push_back("visit " + std::to_string(number.value));
    };
    walk();
    // With no rows there is nothing to fetch either, so the log stays empty.
    EXPECT_TRUE(log.empty());

    std::vector<Entity> entities;
    for (int value = 0; value < 5; ++value) entities.push_back(world.CreateWith(Number{value}));
    world.Commit();
    world.Add<Marked>(entities[2]);
    walk();
    // The rows are 4, 3, 2, 1, 0 with 2 hidden. Two ahead of 4 is the hidden 2, which is fetched
    // all the same; two ahead of 3 is 1. Row 0 would be fetched on the turn of row 2, but that
    // turn is skipped together with its fetch.
    EXPECT_EQ(log, (std::vector<std::string>{"fetch 2", "visit 4", "fetch 1", "visit 3", "visit 1", "visit 0"}))
        << "a hidden row counts towards the lead, and is never visited";
}

TEST(SystemGroup, RequestsWaitForAWholeUpdateAndEventsShowForExactlyOne) {
    World world;
    bool isReading = false;
    std::vector<int> requests;
    std::vector<int> events;
    StepSystem reader(world, [&] {
        for (const Number& event : world.Events<Number>()) events.push_back(event.value);
        if (!isReading) return;
        for (const Number& request : world.Consume<Number>()) {
            requests.push_back(request.value);
            if (request.value == 2) world.Publish(Number{3});
        }
    });
    SystemGroup group(world);
    group.Add(reader);

    world.Publish(Number{1});
    world.Raise(Number{7});
    // A whole update goes by with nobody consuming, so request 1 is gone before the reader starts.
    // Event 7 is read here, once.
    group.Update(0.1f);
    group.LateUpdate(0.1f);
    world.Publish(Number{2});
    group.Update(0.1f); // A pause cuts this one short, so it drops nothing.
    isReading = true;
    // Two frames, so that request 3, published while 2 is handled, still has an update in which it
    // can be read.
    for (int frame = 0; frame < 2; ++frame) {
        group.Update(0.1f);
        group.LateUpdate(0.1f);
    }
    EXPECT_EQ(requests, (std::vector{2, 3}));
    EXPECT_EQ(events, (std::vector{7}));
}

TEST(World, ReadingUntilEmptyTakesWhatItsOwnHandlingPublishes) {
    World world(World::UnreadRequests::Keep);
    world.Publish(Number{1});
    world.Publish(Number{10});
    std::vector<int> seen;
    // Request 1 publishes 2, which queues up behind 10; 2 publishes 3, and 3 publishes nothing.
    // The limit in the handler is what lets this call end.
    world.ConsumeUntilEmpty<Number>([&](const Number& request) {
        seen.push_back(request.value);
        if (request.value < 3) world.Publish(Number{request.value + 1});
    });
    EXPECT_EQ(seen, (std::vector{1, 10, 2, 3}));
    EXPECT_TRUE(world.Consume<Number>().empty());
}

TEST(SystemGroup, APassRunsItsPhaseWithoutAgingEventsOrDroppingRequests) {
    World world;
    std::vector<int> seen;
    StepSystem reader(world, [&] {
        for (const Number& event : world.Events<Number>()) seen.push_back(event.value);
    });
    StepSystem late(world, [&] { seen.push_back(-1); });
    SystemGroup group(world);
    group.Add(reader);
    group.Add(late, SystemPhase::LateUpdate);

    world.Raise(Number{7});
    world.Publish(Number{1});
    group.Update(0.1f);
    // Each pass shows event 7 to the reader again, so it is seen 1 + 3 = 4 times, while the frame
    // count stays at 1.
    for (int pass = 0; pass < 3; ++pass) group.Pass(SystemPhase::Update, 0);
    // Runs only the late system, and its 0.5 seconds are not added to the world's time.
    group.Pass(SystemPhase::LateUpdate, 0.5f);
    EXPECT_EQ(seen, (std::vector{7, 7, 7, 7, -1}));
    EXPECT_EQ(world.Frame(), 1);
    EXPECT_FLOAT_EQ(world.Time(), 0.1f);
    EXPECT_EQ(world.Consume<Number>().size(), 1U) << "no pass ends the update, so nothing is dropped";
}

TEST(World, WhatIsBuiltInItsQueueKeepsItsPlaceAndItsLastTouches) {
    World world;
    world.Publish(Number{1});
    // The returned reference is to the element in the queue, so multiplying it afterwards turns
    // the 2 into 20 without losing its place between 1 and 3.
    world.PublishInPlace<Number>(2).value *= 10;
    world.Publish(Number{3});
    world.Raise(Number{4});
    world.RaiseInPlace<Number>().value = 5;
    world.BeginUpdate(0.1f);

    std::vector<int> seen;
    for (const Number& request : world.Consume<Number>()) seen.push_back(request.value);
    for (const Number& event : world.Events<Number>()) seen.push_back(event.value);
    EXPECT_EQ(seen, (std::vector{1, 20, 3, 4, 5}));
}

} // namespace
} // namespace vg
