/*
 * Creates a scope's services on demand, drives their life cycle and frees them in reverse order of
 * creation. Registrations are kept as entries, and a table of offers maps each type asked for to
 * the entries that can serve it. A lookup tries the scope's own offers, then its parent's, and has
 * the chosen entry make its service on first use. Making one service may look up others through
 * the same scope, so creation recurses, and a chain shared by the tree records the path for error
 * messages. Registration has to come before creation, and Start before Tick, which calls only what
 * Start gathered.
 */
#include "base/container/Scope.h"

#include "base/Error.h"
#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"

#include <algorithm>
#include <deque>
#include <list>
#include <unordered_map>

namespace vg {
namespace {

constexpr std::string_view Tag = "SCOPE";

// With A and B being created and A asked for again, this gives "A -> B -> A".
std::string Describe(const std::vector<TypeId>& chain, TypeId last) {
    std::string text;
    for (const TypeId type : chain) text += fmt::format("{} -> ", type->name);
    return text.append(last->name);
}

} // namespace

struct Scope::Entry {
    TypeId type;
    std::function<Instance(Resolver&)> make;
    void* service = nullptr;
    bool eager = false;
    bool creating = false;
};

struct Scope::State {
    struct Offer {
        Entry* entry;
        // Turns the entry's service pointer into one to the offered type, whose address may differ
        // under multiple inheritance.
        void* (*cast)(void*);
    };

    Scope* parent;
    /// What is being created right now, outermost first. Shared by the whole tree of scopes.
    std::shared_ptr<std::vector<TypeId>> chain;
    TaskScope tasks;
    // A deque, because offers hold pointers to entries and appending must not move them.
    std::deque<Entry> entries;
    std::unordered_map<TypeId, std::vector<Offer>> offers;
    // In the order in which construction finished, so a service comes after those it looked up
    // while being made.
    std::vector<Instance> created;
    std::vector<ITickable*> tickables;
    std::list<std::unique_ptr<Scope>> children;
};

Scope::Scope(Scheduler& scheduler) : Scope(scheduler, nullptr) {}

Scope::Scope(Scheduler& scheduler, Scope* parent)
    : _state(new State{.parent = parent,
                       .chain = parent ? parent->_state->chain : std::make_shared<std::vector<TypeId>>(),
                       .tasks = TaskScope(scheduler, parent ? parent->Tasks().GetLifetime() : nullptr)}) {
    AddInstance(*this).As<Resolver>();
    AddInstance(scheduler);
    AddInstance(_state->tasks);
}

Scope::~Scope() {
    // Tasks go first, so that their guards run while the services still live.
    End();
    Tasks().GetScheduler().EndFrame();
    while (!_state->children.empty()) _state->children.pop_back();
    // The children are gone by now and no created service has been freed yet, so a Dispose can
    // still reach the services it refers to.
    DisposeCreated();
    while (!_state->created.empty()) {
        const Instance last = std::move(_state->created.back());
        _state->created.pop_back();
    }
}

TaskScope& Scope::Tasks() { return _state->tasks; }
void Scope::End() { Tasks().End(); }

Scope& Scope::CreateChild() { return *_state->children.emplace_back(new Scope(Tasks().GetScheduler(), this)); }

// An ended child keeps its services until this runs; the survivors are then searched in turn.
void Scope::DestroyEndedChildren() {
    _state->children.remove_if([](const auto& child) { return child->Tasks().IsEnded(); });
    for (const auto& child : _state->children) child->DestroyEndedChildren();
}

// Doesn't fall back to the parent as GetAll does; otherwise a child would initialise and tick its
// parent's services again.
template <class T> std::vector<T*> Scope::Own() {
    std::vector<T*> services;
    for (void* service : ResolveOwn(TypeIdOf<T>())) services.push_back(static_cast<T*>(service));
    return services;
}

void Scope::Start() {
    for (Entry& entry : _state->entries)
        if (entry.eager) Instantiate(entry);
    // Gathering creates the services, so a constructor that throws leaves Start before anything
    // has been initialised.
    const auto initializables = Own<IInitializable>();
    const auto startables = Own<IStartable>();
    _state->tickables = Own<ITickable>();
    for (IInitializable* service : initializables) RunLogged(Tag, [service] { service->Initialize(); });
    for (IStartable* service : startables) RunLogged(Tag, [service] { service->Start(); });
}

void Scope::Tick() {
    // Asked before each service, since one tick may end the scope and the rest must then not run.
    for (ITickable* service : _state->tickables)
        if (!Tasks().IsEnded()) RunLogged(Tag, [service] { service->Tick(); });
    for (const auto& child : _state->children) child->Tick();
}

Scope::Entry& Scope::AddEntry(TypeId type, std::function<Instance(Resolver&)> make) {
    const auto earlier = std::ranges::find(_state->entries, type, &Entry::type);
    if (earlier == _state->entries.end()) return _state->entries.emplace_back(Entry{type, std::move(make)});
    if (earlier->service) throw Error("{} was registered again after it had been created", type->name);
    // The entry keeps its place and its offers, so a replacement starts in the original's turn.
    earlier->make = std::move(make);
    return *earlier;
}

Scope::Entry& Scope::FindEntry(TypeId type) {
    const auto entry = std::ranges::find(_state->entries, type, &Entry::type);
    if (entry == _state->entries.end()) throw Error("{} is not registered in this scope", type->name);
    return *entry;
}

void Scope::Expose(Entry& entry, TypeId type, void* (*cast)(void*)) {
    auto& offers = _state->offers[type];
    if (std::ranges::find(offers, &entry, &State::Offer::entry) == offers.end()) offers.push_back({&entry, cast});
}

// Moves an existing offer to the back, where Resolve picks it; Expose leaves it where it was.
void Scope::ExposeLast(Entry& entry, TypeId type, void* (*cast)(void*)) {
    auto& offers = _state->offers[type];
    std::erase_if(offers, [&entry](const State::Offer& offer) { return offer.entry == &entry; });
    offers.push_back({&entry, cast});
}

void Scope::MarkEager(Entry& entry) { entry.eager = true; }

void* Scope::Instantiate(Entry& entry) {
    if (entry.service) return entry.service;
    std::vector<TypeId>& chain = *_state->chain;
    if (entry.creating) throw Error("Services depend on each other in a cycle: {}", Describe(chain, entry.type));

    // Both guards also run when `make` throws, so the entry can be tried again and the chain stays
    // right.
    const Guard creating = Guard::Raise(entry.creating);
    chain.push_back(entry.type);
    const Guard leaveChain([&chain] { chain.pop_back(); });
    Instance instance = entry.make(*this);
    entry.service = instance.get();
    _state->created.push_back(std::move(instance));
    return entry.service;
}

void Scope::DisposeCreated() {
    const auto offers = _state->offers.find(TypeIdOf<IDisposable>());
    if (offers == _state->offers.end()) return;
    std::vector<std::pair<std::size_t, IDisposable*>> disposables;
    for (const State::Offer& offer : offers->second) {
        if (!offer.entry->service) continue;
        const auto created = std::ranges::find(_state->created, offer.entry->service, &Instance::get);
        disposables.emplace_back(created - _state->created.begin(),
                                 static_cast<IDisposable*>(offer.cast(offer.entry->service)));
    }
    // Sorts by position in `created`, highest first: services at 0, 2 and 5 are disposed as 5, 2,
    // 0.
    std::ranges::sort(disposables, std::greater{});
    for (const auto& [order, service] : disposables) RunLogged(Tag, [service] { service->Dispose(); });
}

void* Scope::Resolve(TypeId type, bool required) {
    if (const auto offers = _state->offers.find(type); offers != _state->offers.end()) {
        const State::Offer offer = offers->second.back();
        return offer.cast(Instantiate(*offer.entry));
    }
    // The parent creates the service with itself as the resolver, so a child's registrations never
    // reach into a parent's service.
    if (_state->parent) return _state->parent->Resolve(type, required);
    if (!required) return nullptr;
    throw Error("{} is not registered: {}", type->name, Describe(*_state->chain, type));
}

std::vector<void*> Scope::ResolveOwn(TypeId type) {
    std::vector<void*> services;
    if (const auto offers = _state->offers.find(type); offers != _state->offers.end())
        for (const State::Offer& offer : offers->second) services.push_back(offer.cast(Instantiate(*offer.entry)));
    return services;
}

std::vector<void*> Scope::ResolveAll(TypeId type) {
    // Lists aren't merged: a single offer here hides all of the parent's.
    return _state->offers.contains(type) || !_state->parent ? ResolveOwn(type) : _state->parent->ResolveAll(type);
}

} // namespace vg
