/*
 * Exercises the event manager, which maps a tag to a list of registrations, each keyed by a target
 * address. ExecuteEvent walks a tag's list from the last entry to the first, while removal only
 * marks an entry and Update later takes it out. Most rules tested here follow from that split:
 * marked entries are skipped, can be revived by registering again, and must not pass to a new
 * object at the same address. Update does nothing while a delivery is running, so handlers may
 * add, remove and deliver freely.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/events/TBEventManager.h"

namespace Tamber {
namespace {

// Three listeners that log their name when called; each is its own target.
class EventManagerTest : public ::testing::Test {
 protected:
  // The address of a listener serves as its target, and the name only labels its log entries.
  struct Listener {
    std::string name;
  };

  // The handler holds the listener by reference, so the listener has to outlive the registration.
  // It logs this name whatever target it is registered under, which lets a test see whose handler
  // was kept.
  TBEventHandler Logger(const Listener& l) {
    return [this, &l](const std::string& tag, const TBEventArgs&) { log.push_back(l.name + ":" + tag); };
  }
  void AddAll(const char* tag) {
    // Registers in the order A, B, C, giving them positions 0, 1 and 2 in the tag's list.
    for (Listener* l : {&A, &B, &C}) mgr.AddEvent(tag, Logger(*l), l);
  }
  std::vector<std::string> Deliver(const char* tag) {
    // Starts from an empty log, so the result holds this delivery alone.
    log.clear();
    mgr.ExecuteEvent(tag, {});
    return log;
  }

  TBEventManager mgr;
  Listener A{"A"}, B{"B"}, C{"C"};
  std::vector<std::string> log;
};

TEST_F(EventManagerTest, DeliversLastRegistrationFirst) {
  AddAll("x");
  EXPECT_EQ(Deliver("x"), (std::vector<std::string>{"C:x", "B:x", "A:x"}));
}

struct SwapCase {
  const char* removed;
  std::vector<std::string> order;
};
void PrintTo(const SwapCase& c, std::ostream* os) { *os << "remove " << c.removed; }

class SwapRemovalOrder : public EventManagerTest, public ::testing::WithParamInterface<SwapCase> {};

// Traced from [A, B, C]: removing A moves C to the front, [C, B], delivered backwards as B, C.
// Removing B gives [A, C], delivered as C, A. Removing C moves nothing. Delivery order after a
// removal is therefore not simply reversed registration order.
TEST_P(SwapRemovalOrder, LastEntryMovesIntoTheHole) {
  AddAll("x");
  Listener* removed = GetParam().removed == std::string("A")   ? &A
                      : GetParam().removed == std::string("B") ? &B
                                                               : &C;
  mgr.RemoveEvent("x", removed);
  mgr.Update();
  EXPECT_EQ(Deliver("x"), GetParam().order);
  EXPECT_EQ(mgr.tagListSize("x"), 2u);
}

INSTANTIATE_TEST_SUITE_P(ThreeTargets, SwapRemovalOrder,
                         ::testing::Values(SwapCase{"A", {"B:x", "C:x"}},  // C moved to position 0
                                           SwapCase{"B", {"C:x", "A:x"}},  // C moved to position 1
                                           SwapCase{"C", {"B:x", "A:x"}}));

TEST_F(EventManagerTest, RemovalIsDeferredToUpdate) {
  AddAll("x");
  // Only marks the entry and raises the dirty flag; the list is left alone so that a running
  // delivery keeps its positions.
  mgr.RemoveEvent("x", &B);
  EXPECT_TRUE(mgr.isRemoveDirty());
  EXPECT_EQ(mgr.tagListSize("x"), 3u);  // still in place, skipped
  EXPECT_EQ(Deliver("x"), (std::vector<std::string>{"C:x", "A:x"}));
  mgr.Update();
  EXPECT_FALSE(mgr.isRemoveDirty());
  EXPECT_EQ(mgr.pendingRemovals(), 0u);
  EXPECT_EQ(mgr.tagListSize("x"), 2u);
}

TEST_F(EventManagerTest, HandlerRemovingItselfIsNotCalledAgain) {
  int calls = 0;
  mgr.AddEvent(
      "x",
      [&](const std::string&, const TBEventArgs&) {
        ++calls;
        // Here the entry being removed is the one whose handler is running, so it must stay in
        // place until the call returns.
        mgr.RemoveEvent("x", &A);
      },
      &A);
  mgr.ExecuteEvent("x", {});
  mgr.ExecuteEvent("x", {});  // before the tick: dirty, skipped
  mgr.Update();
  mgr.ExecuteEvent("x", {});
  EXPECT_EQ(calls, 1);
  // With its last registration gone, the target's own record is dropped as well.
  EXPECT_EQ(mgr.targetCount(), 0u);
  EXPECT_EQ(mgr.tagListSize("x"), 0u);  // the tag's list stays, empty
}

TEST_F(EventManagerTest, RegistrationRemovedBeforeItsTurnIsSkippedInThatDelivery) {
  mgr.AddEvent("x", Logger(A), &A);
  mgr.AddEvent("x", Logger(B), &B);
  mgr.AddEvent(
      "x",
      [&](const std::string&, const TBEventArgs&) {
        log.push_back("C:x");
        // A sits at position 0 and is reached last. The mark is checked just before each call, so
        // a removal made earlier in the same delivery still counts.
        mgr.RemoveEvent("x", &A);
      },
      &C);
  EXPECT_EQ(Deliver("x"), (std::vector<std::string>{"C:x", "B:x"}));
}

TEST_F(EventManagerTest, RevivalBeforeTheTickKeepsTheFirstHandler) {
  mgr.AddEvent("x", Logger(A), &A);
  mgr.RemoveEvent("x", &A);
  // Registering a marked entry again only clears its mark. The handler passed here is dropped, and
  // the first one stays.
  mgr.AddEvent(
      "x", [&](const std::string&, const TBEventArgs&) { log.push_back("second"); }, &A);
  EXPECT_EQ(mgr.pendingRemovals(), 0u);
  // The flag may thus be set with nothing pending, and Update has to cope with that.
  EXPECT_TRUE(mgr.isRemoveDirty());  // unchanged by the revival
  mgr.Update();
  EXPECT_EQ(Deliver("x"), (std::vector<std::string>{"A:x"}));
}

// An engine object destroyed with a removal pending, and a new one created at
// the same address before the tick: the new one gets its own registration.
struct OwnerReuseCase {
  const char* name;
  // The way of removing is a parameter because both calls must detach the old registration from
  // the address.
  std::function<void(TBEventManager&, const engine::Object*)> remove;
};
void PrintTo(const OwnerReuseCase& c, std::ostream* os) { *os << c.name; }

class OwnerAddressReuse : public EventManagerTest, public ::testing::WithParamInterface<OwnerReuseCase> {};

TEST_P(OwnerAddressReuse, NeverRevivesTheDeadOwnersHandler) {
  struct Owner : engine::Object {};
  // Raw storage with placement new makes both objects share one address, which the heap would not
  // guarantee. Destructors then have to be called by hand.
  alignas(Owner) unsigned char place[sizeof(Owner)];
  Owner* dead = new (place) Owner;
  mgr.AddEvent(
      "x", [&](const std::string&, const TBEventArgs&) { log.push_back("dead"); }, dead);
  // The removal is still pending when the owner dies; no Update comes in between.
  GetParam().remove(mgr, dead);
  dead->~Owner();
  Owner* born = new (place) Owner;
  ASSERT_EQ(static_cast<void*>(born), static_cast<void*>(place));
  mgr.AddEvent(
      "x", [&](const std::string&, const TBEventArgs&) { log.push_back("born"); }, born);
  // Before the tick the dead owner's entry may still be in the list, but it must be neither called
  // nor revived.
  EXPECT_EQ(Deliver("x"), (std::vector<std::string>{"born"}));
  mgr.Update();
  // Applying the pending removal must take out the old entry and not the new one, although both
  // carry the same address.
  EXPECT_EQ(Deliver("x"), (std::vector<std::string>{"born"}));
  EXPECT_TRUE(mgr.HasEvent("x", born));
  EXPECT_EQ(mgr.targetCount(), 1u);
  born->~Owner();
}

INSTANTIATE_TEST_SUITE_P(
    Removals, OwnerAddressReuse,
    ::testing::Values(OwnerReuseCase{"RemoveEvent", [](TBEventManager& m,
                                                       const engine::Object* o) { m.RemoveEvent("x", o); }},
                      OwnerReuseCase{"RemoveAllEvent", [](TBEventManager& m,
                                                          const engine::Object* o) { m.RemoveAllEvent(o); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventManagerTest, SecondRegistrationOfTheSameTagIsIgnored) {
  mgr.AddEvent("x", Logger(A), &A);
  // An active registration wins over a later one for the same tag and target; to change a handler,
  // remove it and let Update run first.
  mgr.AddEvent(
      "x", [&](const std::string&, const TBEventArgs&) { log.push_back("second"); }, &A);
  EXPECT_EQ(Deliver("x"), (std::vector<std::string>{"A:x"}));
  EXPECT_EQ(mgr.tagListSize("x"), 1u);
}

TEST_F(EventManagerTest, RemoveAllOnUnknownTargetLeavesNothingPending) {
  // Neither call finds anything to mark, so the dirty flag stays down and the next Update has no
  // work.
  mgr.RemoveAllEvent(&A);
  mgr.RemoveEvent("x", &A);
  EXPECT_FALSE(mgr.isRemoveDirty());
}

TEST_F(EventManagerTest, RemoveAllDropsEveryTagOfTheTarget) {
  for (const char* tag : {"x", "y", "z"}) mgr.AddEvent(tag, Logger(A), &A);
  // A second target on one of the tags shows that only A's entry leaves the shared list.
  mgr.AddEvent("y", Logger(B), &B);
  mgr.RemoveAllEvent(&A);
  mgr.Update();
  EXPECT_TRUE(Deliver("x").empty());
  EXPECT_EQ(Deliver("y"), (std::vector<std::string>{"B:y"}));
  EXPECT_FALSE(mgr.HasEvent("z", &A));
  EXPECT_EQ(mgr.targetCount(), 1u);
}

TEST_F(EventManagerTest, RegistrationAddedDuringDeliveryIsFirstCalledNextTime) {
  mgr.AddEvent(
      "x",
      [&](const std::string&, const TBEventArgs&) {
        log.push_back("A:x");
        // B is appended at position 1 while the walk is at position 0 and moving down, so it is
        // not reached. In the second delivery B comes first, and this call, now a duplicate, is
        // ignored.
        mgr.AddEvent("x", Logger(B), &B);
      },
      &A);
  EXPECT_EQ(Deliver("x"), (std::vector<std::string>{"A:x"}));
  EXPECT_EQ(Deliver("x"), (std::vector<std::string>{"B:x", "A:x"}));
}

TEST_F(EventManagerTest, RegistrationRevivedDuringDeliveryIsCalledIfNotReached) {
  mgr.AddEvent("x", Logger(A), &A);
  mgr.AddEvent(
      "x",
      [&](const std::string&, const TBEventArgs&) {
        log.push_back("B:x");
        // A is marked at position 0 while B runs at position 1, so clearing the mark here is in
        // time for this walk. The log shows A:x rather than C:x because the new handler is
        // dropped.
        mgr.AddEvent("x", Logger(C), &A);  // revives A's first handler
      },
      &B);
  mgr.RemoveEvent("x", &A);
  EXPECT_EQ(Deliver("x"), (std::vector<std::string>{"B:x", "A:x"}));
}

TEST_F(EventManagerTest, DeliveriesNest) {
  mgr.AddEvent(
      "outer",
      [&](const std::string& tag, const TBEventArgs&) {
        log.push_back("A:" + tag);
        mgr.ExecuteEvent("inner", {});
        // Nobody listens to this tag, so the nested delivery adds nothing to the log.
        mgr.ExecuteEvent("outer2", {});
      },
      &A);
  mgr.AddEvent("inner", Logger(B), &B);
  mgr.AddEvent("outer", Logger(C), &C);
  EXPECT_EQ(Deliver("outer"), (std::vector<std::string>{"C:outer", "A:outer", "B:inner"}));
}

TEST_F(EventManagerTest, HandlerErrorEndsTheDeliveryAndLeavesTheManagerUsable) {
  AddAll("x");
  // Any address can be a target; log's is used to get a fourth one. Being registered last, this
  // handler runs first and throws before the others are reached.
  mgr.AddEvent(
      "x", [](const std::string&, const TBEventArgs&) { throw std::runtime_error("boom"); }, &log);
  log.clear();
  EXPECT_THROW(mgr.ExecuteEvent("x", {}), std::runtime_error);
  EXPECT_TRUE(log.empty());
  mgr.RemoveAllEvent(&log);
  // The running-delivery state has to be undone when the exception unwinds. If it were not, this
  // Update would still hold back and the list would stay at 4.
  mgr.Update();  // not blocked by the aborted delivery
  EXPECT_EQ(mgr.tagListSize("x"), 3u);
  EXPECT_EQ(Deliver("x"), (std::vector<std::string>{"C:x", "B:x", "A:x"}));
}

TEST_F(EventManagerTest, UpdateInsideADeliveryWaitsForTheTick) {
  AddAll("x");
  mgr.AddEvent(
      "y",
      [&](const std::string&, const TBEventArgs&) {
        mgr.RemoveEvent("x", &A);
        // Update holds back during any delivery, not just one of the tag affected: y is being
        // delivered while the marked entry belongs to x.
        mgr.Update();
        EXPECT_EQ(mgr.tagListSize("x"), 3u);
      },
      &B);
  mgr.ExecuteEvent("y", {});
  mgr.Update();
  EXPECT_EQ(mgr.tagListSize("x"), 2u);
}

// Counts copies, to show that delivery hands every handler the caller's array.
struct CopyCounter {
  static inline int copies = 0;
  CopyCounter() = default;
  // Declaring a copy constructor suppresses the implicit move constructor, so a move of this type
  // is counted as a copy too.
  CopyCounter(const CopyCounter&) { ++copies; }
  CopyCounter& operator=(const CopyCounter&) {
    ++copies;
    return *this;
  }
};

TEST_F(EventManagerTest, HandlersReceiveTheCallersArgumentsWithoutCopies) {
  const TBEventArgs args{std::any(7), std::any(std::string("s1")), std::any(CopyCounter{})};
  std::vector<const TBEventArgs*> seen;
  for (Listener* l : {&A, &B, &C})
    mgr.AddEvent(
        "x",
        [&](const std::string&, const TBEventArgs& a) {
          seen.push_back(&a);
          EXPECT_EQ(std::any_cast<int>(a[0]), 7);
          // Casting to a const reference reads the string inside the any without copying it.
          EXPECT_EQ(std::any_cast<const std::string&>(a[1]), "s1");
        },
        l);
  // Building the array has already copied the counter object into its any, so counting starts
  // after that.
  CopyCounter::copies = 0;
  mgr.ExecuteEvent("x", args);
  EXPECT_EQ(CopyCounter::copies, 0);
  ASSERT_EQ(seen.size(), 3u);
  // Equal addresses show that each handler saw the caller's own array, not merely equal contents.
  for (const TBEventArgs* p : seen) EXPECT_EQ(p, &args);
}

TEST_F(EventManagerTest, ManyTagsEachReachOnlyTheirOwnHandler) {
  std::vector<std::string> tags;
  // Lengths 4 to 18, so whole words and tails of every size are hashed.
  for (int i = 0; i < 200; ++i)
    tags.push_back("Tag" + std::string(static_cast<size_t>(i % 13), 'x') + std::to_string(i));
  for (const std::string& tag : tags) {
    // The registered tag is captured by value and logged next to the delivered one, so a mix-up
    // between two tags would show as an unequal pair. All 200 registrations share target A.
    auto handler = [&, tag](const std::string& t, const TBEventArgs&) { log.push_back(tag + "=" + t); };
    mgr.AddEvent(tag, handler, &A);
  }
  for (const std::string& tag : tags) {
    log.clear();
    mgr.ExecuteEvent(tag, {});
    EXPECT_EQ(log, (std::vector<std::string>{tag + "=" + tag}));
  }
  // A prefix of every registered tag but not itself registered, so lookup must compare whole tags.
  EXPECT_EQ(mgr.tagListSize("Tag"), 0u);
}

TEST_F(EventManagerTest, UnknownTagsAndTargetsDoNothing) {
  mgr.ExecuteEvent("nobody", {});
  mgr.RemoveEvent("nobody", &A);
  mgr.Update();
  EXPECT_EQ(mgr.targetCount(), 0u);
}

}  // namespace
}  // namespace Tamber
