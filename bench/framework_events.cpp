// Event delivery against libsigc++ 3, registration churn, and the scheduler
// pass. Each benchmark reports heap allocations per iteration.

#include <benchmark/benchmark.h>

#include <any>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "framework/events/TBEventManager.h"
#include "framework/schedule/TBSchedule.h"

#if LOCKWISE_HAVE_SIGCXX
#include <sigc++/sigc++.h>
#endif

namespace {

using Tamber::TBEventArgs;

// Reports allocations per iteration made between construction and Finish.
class AllocationProbe {
 public:
  // The starting count is taken here, so build the probe after all setup; whatever is allocated
  // earlier, such as listeners and registrations, stays out of the result.
  AllocationProbe() : start_(benchsupport::g_allocations.load()) {}
  void Finish(benchmark::State& state) {
    const double n = static_cast<double>(benchsupport::g_allocations.load() - start_);
    // Divides by the iterations run, so Finish belongs after the benchmark loop, once that number
    // is final.
    state.counters["allocs/iter"] = n / static_cast<double>(state.iterations());
  }

 private:
  long long start_;
};

// The handler's work is one addition of args.size(), which keeps the measured time close to pure
// delivery cost. With the two-element args used below, each delivery adds 2 to hits.
struct Listener {
  long long hits = 0;
  void On(const std::string&, const TBEventArgs& args) { hits += static_cast<long long>(args.size()); }
};

void BM_ExecuteEvent(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Tamber::TBEventManager mgr;
  // Sized once and never resized, because each handler captures the address of its element and a
  // reallocation would leave it dangling.
  std::vector<Listener> listeners(static_cast<size_t>(n));
  for (Listener& l : listeners)
    mgr.AddEvent(
        "LevelWin", [&l](const std::string& t, const TBEventArgs& a) { l.On(t, a); }, &l);
  // Built once outside the loop, so constructing the std::any values is neither timed nor counted.
  const TBEventArgs args{std::any(3), std::any(std::string("s1"))};
  AllocationProbe probe;
  for (auto _ : state) mgr.ExecuteEvent("LevelWin", args);
  probe.Finish(state);
  // kIsRate divides the handler calls by the elapsed time and kInvert flips that into seconds per
  // call: 1000 iterations with n = 10 in 0.5 ms are 10,000 calls, giving 5e-8, or 50 ns.
  state.counters["ns/handler"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  benchmark::DoNotOptimize(listeners.front().hits);
}
// Each argument must be at least 1, since the benchmark reads listeners.front() at the end.
BENCHMARK(BM_ExecuteEvent)->Arg(1)->Arg(10)->Arg(100);

#if LOCKWISE_HAVE_SIGCXX
void BM_SigcEmit(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  sigc::signal<void(const std::string&, const TBEventArgs&)> signal;
  std::vector<Listener> listeners(static_cast<size_t>(n));
  for (Listener& l : listeners) signal.connect(sigc::mem_fun(l, &Listener::On));
  const std::string tag = "LevelWin";
  const TBEventArgs args{std::any(3), std::any(std::string("s1"))};
  AllocationProbe probe;
  for (auto _ : state) signal.emit(tag, args);
  probe.Finish(state);
  state.counters["ns/handler"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  benchmark::DoNotOptimize(listeners.front().hits);
}
BENCHMARK(BM_SigcEmit)->Arg(1)->Arg(10)->Arg(100);

double ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// Both buses deliver the same event to the same handlers in alternating
// batches, each timed in thread CPU time, so one run yields both figures and
// their ratio (event manager time / libsigc++ time). allocs/delivery counts
// the event manager's batches only.
void BM_EventsVsSigc(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  // Only three clock reads are spread over 2000 deliveries per iteration, so the cost of reading
  // the clock hardly shows in either figure.
  constexpr int kBatch = 1000;
  Tamber::TBEventManager mgr;
  sigc::signal<void(const std::string&, const TBEventArgs&)> signal;
  std::vector<Listener> listeners(static_cast<size_t>(n));
  for (Listener& l : listeners) {
    mgr.AddEvent(
        "LevelWin", [&l](const std::string& t, const TBEventArgs& a) { l.On(t, a); }, &l);
    signal.connect(sigc::mem_fun(l, &Listener::On));
  }
  const std::string tag = "LevelWin";
  const TBEventArgs args{std::any(3), std::any(std::string("s1"))};
  double tamberNs = 0, sigcNs = 0;
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = benchsupport::g_allocations.load();
    const double t0 = ThreadCpuNs();
    for (int i = 0; i < kBatch; ++i) mgr.ExecuteEvent("LevelWin", args);
    const double t1 = ThreadCpuNs();
    // Read before the libsigc++ batch starts, otherwise its allocations would be counted too.
    allocations += benchsupport::g_allocations.load() - before;
    for (int i = 0; i < kBatch; ++i) signal.emit(tag, args);
    const double t2 = ThreadCpuNs();
    tamberNs += t1 - t0;
    sigcNs += t2 - t1;
  }
  // Counts events, not handler calls, so tamber_ns and sigc_ns are the cost of reaching all n
  // handlers. With n = 10, 500 ns here corresponds to 50 ns per handler.
  const double deliveries = static_cast<double>(state.iterations()) * kBatch;
  state.counters["tamber_ns"] = tamberNs / deliveries;
  state.counters["sigc_ns"] = sigcNs / deliveries;
  state.counters["ratio"] = sigcNs > 0 ? tamberNs / sigcNs : 0;
  state.counters["allocs/delivery"] = static_cast<double>(allocations) / deliveries;
  benchmark::DoNotOptimize(listeners.front().hits);
}
BENCHMARK(BM_EventsVsSigc)->Arg(10);
#endif

// 100 targets each drop and re-take a tag, then the tick applies the removals.
void BM_AddRemoveChurn(benchmark::State& state) {
  Tamber::TBEventManager mgr;
  std::vector<Listener> listeners(100);
  // Captures nothing and does nothing; the listeners serve only as 100 distinct target addresses.
  auto handler = [](const std::string&, const TBEventArgs&) {};
  for (Listener& l : listeners) mgr.AddEvent("x", handler, &l);
  for (auto _ : state) {
    for (Listener& l : listeners) mgr.RemoveEvent("x", &l);
    // Must stay between the two loops: after the second one, the adds would revive pending
    // removals and this would measure the same case as BM_RemoveReviveTick.
    mgr.Update();
    for (Listener& l : listeners) mgr.AddEvent("x", handler, &l);
  }
  // One item is a remove and add pair for one target.
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_AddRemoveChurn);

// Removal revived before the tick: no entry is freed or created.
void BM_RemoveReviveTick(benchmark::State& state) {
  Tamber::TBEventManager mgr;
  std::vector<Listener> listeners(100);
  auto handler = [](const std::string&, const TBEventArgs&) {};
  for (Listener& l : listeners) mgr.AddEvent("x", handler, &l);
  // Starts after the first registrations, so only the remove, revive and tick cycle is counted.
  AllocationProbe probe;
  for (auto _ : state) {
    for (Listener& l : listeners) mgr.RemoveEvent("x", &l);
    for (Listener& l : listeners) mgr.AddEvent("x", handler, &l);
    mgr.Update();
  }
  probe.Finish(state);
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_RemoveReviveTick);

struct Ticker {
  float total = 0;
  void Tick(float dlt) { total += dlt; }
};

// The pass over `entries` per-frame entries and `timers` timers (every timer
// fires every 10th pass).
void BM_SchedulerPass(benchmark::State& state) {
  const size_t entries = static_cast<size_t>(state.range(0));
  const size_t timers = static_cast<size_t>(state.range(1));
  Tamber::TBSchedule sched;
  std::vector<Ticker> tickers(entries + timers);
  for (size_t i = 0; i < tickers.size(); ++i) {
    // Binds to the element's address, so tickers has its full size before this loop.
    auto h = Tamber::TBLoopHandler::Bind<&Ticker::Tick>(&tickers[i]);
    // The third argument cycles through 0, 100, up to 600 and back to 0 at i = 7, so entries
    // arrive out of order and the sort has real work.
    if (i < entries)
      sched.AddScheduleEntry(h, &tickers[i], static_cast<int>(i % 7) * 100, false);
    else
      sched.AddScheduleTimer(h, &tickers[i], 10.0f / 60, 1000, false);
  }
  sched.Update(1.0f / 60);  // the one sort
  AllocationProbe probe;
  for (auto _ : state) sched.Update(1.0f / 60);
  probe.Finish(state);
  benchmark::DoNotOptimize(tickers.front().total);
}
// The two runs differ only in the 1000 timers, so subtracting the first time from the second gives
// what the timers add.
BENCHMARK(BM_SchedulerPass)->Args({1000, 0})->Args({1000, 1000})->Unit(benchmark::kMicrosecond);

}  // namespace
