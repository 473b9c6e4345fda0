/*
 * Checks delegates bound to a function and an object, and the multicast list built from them.
 * Equality is what the list rests on: Remove gets a newly bound delegate and finds the entry equal
 * to it. The probes append to a log or count calls, so order and repetition can be read
 * afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/events/Delegate.h"
#include "framework/events/TBMulticastDelegate.h"

namespace Tamber {
namespace {

struct Base {
  // Null is enough for the equality cases, which never call the delegate; Tick and Other
  // dereference it.
  std::vector<int>* log = nullptr;
  int id = 0;
  void Tick(float) { log->push_back(id); }
  void Other(float) { log->push_back(-id); }
};
// Binding through this type must yield the same object address as binding through Base, or a
// handler could not be removed through the other pointer type.
struct Derived : Base {};

int g_freeCalls = 0;
void FreeTick(float) { ++g_freeCalls; }
void FreeOther(float) {}

using D = Delegate<void(float)>;

TEST(DelegateTest, EqualForTheSameFunctionOnTheSameObject) {
  Base a, b;
  Derived d;
  struct Case {
    const char* what;
    D x, y;
    bool equal;
  } cases[] = {
      {"same method, same object", D::Bind<&Base::Tick>(&a), D::Bind<&Base::Tick>(&a), true},
      {"same method, other object", D::Bind<&Base::Tick>(&a), D::Bind<&Base::Tick>(&b), false},
      {"other method, same object", D::Bind<&Base::Tick>(&a), D::Bind<&Base::Other>(&a), false},
      {"through a derived pointer", D::Bind<&Base::Tick>(&d), D::Bind<&Base::Tick>(static_cast<Base*>(&d)),
       true},
      {"free functions", D::Bind<&FreeTick>(), D::Bind<&FreeTick>(), true},
      {"different free functions", D::Bind<&FreeTick>(), D::Bind<&FreeOther>(), false},
      {"empty", D{}, D{}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.x == c.y, c.equal) << c.what;
}

TEST(DelegateTest, CallsTheBoundFunction) {
  std::vector<int> log;
  Base a;
  a.log = &log;
  a.id = 3;
  D::Bind<&Base::Tick> (&a)(0.5f);
  D::Bind<&Base::Other> (&a)(0.5f);
  g_freeCalls = 0;
  D::Bind<&FreeTick>()(1);
  EXPECT_EQ(log, (std::vector<int>{3, -3}));
  EXPECT_EQ(g_freeCalls, 1);
  EXPECT_FALSE(static_cast<bool>(D{}));
}

struct Counter {
  std::vector<int>* log;
  int id;
  void Fire() { log->push_back(id); }
};

TEST(MulticastDelegateTest, CallsInOrderAndRemovesTheLastOccurrence) {
  std::vector<int> log;
  Counter one{&log, 1}, two{&log, 2};
  TBMulticastDelegate<> list;
  using H = TBMulticastDelegate<>::Handler;
  list.Add(H::Bind<&Counter::Fire>(&one));
  list.Add(H::Bind<&Counter::Fire>(&two));
  list.Add(H::Bind<&Counter::Fire>(&one));
  list.Invoke();
  // The list is 1, 2, 1 and the last match goes, leaving 1, 2. Removing the first match instead
  // would leave 2, 1 and change the log.
  list.Remove(H::Bind<&Counter::Fire>(&one));
  list.Invoke();
  list.Remove(H::Bind<&Counter::Fire>(&two));
  list.Remove(H::Bind<&Counter::Fire>(&two));  // not there: nothing
  list.Invoke();
  // Three passes: 1, 2, 1, then 1, 2, then 1.
  EXPECT_EQ(log, (std::vector<int>{1, 2, 1, 1, 2, 1}));
  EXPECT_EQ(list.size(), 1u);
}

struct SelfRemover {
  TBMulticastDelegate<>* list;
  int calls = 0;
  void Fire() {
    ++calls;
    // Taking itself out and back in leaves the size at 1 but changes the list while Invoke is
    // walking it. An index loop over the live list could reach the new entry in the same call.
    list->Remove(TBMulticastDelegate<>::Handler::Bind<&SelfRemover::Fire>(this));
    list->Add(TBMulticastDelegate<>::Handler::Bind<&SelfRemover::Fire>(this));
  }
};

TEST(MulticastDelegateTest, ACallWalksTheListItStartedWith) {
  TBMulticastDelegate<> list;
  SelfRemover r{&list};
  list.Add(TBMulticastDelegate<>::Handler::Bind<&SelfRemover::Fire>(&r));
  list.Invoke();  // re-adding during the call does not run it twice
  EXPECT_EQ(r.calls, 1);
  EXPECT_EQ(list.size(), 1u);
}

}  // namespace
}  // namespace Tamber
