/*
 * Explores a level state by state: Solve performs the actions of a state one by one and gives each
 * new state key a Node, which keeps its parent and the action that led there. There is only one
 * live level, so it is brought back to the node by snapshot, or by replaying that node's path,
 * before the next action. The first-in, first-out queue makes the parent links spell shortest
 * paths, which PathTo reads out. With prove set, the Edges gathered on the way are walked
 * backwards by CanWin and forwards by WinsWithout once the search is complete.
 */
#include "lockwise/solve/Solver.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>
#include <unordered_map>

#include "lockwise/solve/LevelRun.h"

namespace lockwise::solve {
namespace {

struct Node {
  std::optional<LevelRun::Snapshot> snapshot;  // playing states only
  // -1 marks the root. A parent is numbered before its children, so following the links ends at
  // node 0.
  int parent = -1;
  LevelAction via;
  Outcome outcome = Outcome::Playing;
};

struct Edge {
  int from = 0, to = 0;
  LevelAction via;
  std::vector<int> awarded;
};

ActionPath PathTo(const std::vector<Node>& nodes, int n) {
  ActionPath path;
  for (; nodes[size_t(n)].parent >= 0; n = nodes[size_t(n)].parent) path.push_back(nodes[size_t(n)].via);
  std::reverse(path.begin(), path.end());
  return path;
}

// States that can reach a won one.
std::vector<bool> CanWin(const std::vector<Node>& nodes, const std::vector<Edge>& edges) {
  // Turns the edges round, then spreads from the won states to whatever leads to them. Marking a
  // state when it is queued keeps cycles from running forever.
  std::vector<std::vector<int>> into(nodes.size());
  for (const Edge& e : edges) into[size_t(e.to)].push_back(e.from);
  std::vector<bool> good(nodes.size(), false);
  std::deque<int> todo;
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].outcome == Outcome::Won) good[i] = true, todo.push_back(int(i));
  while (!todo.empty()) {
    const int n = todo.front();
    todo.pop_front();
    for (const int from : into[size_t(n)])
      if (!good[size_t(from)]) good[size_t(from)] = true, todo.push_back(from);
  }
  return good;
}

// A win is reachable from the start without taking an edge that awards `id`.
bool WinsWithout(int id, const std::vector<Node>& nodes, const std::vector<Edge>& edges) {
  std::vector<std::vector<const Edge*>> out(nodes.size());
  for (const Edge& e : edges) out[size_t(e.from)].push_back(&e);
  std::vector<bool> seen(nodes.size(), false);
  std::deque<int> todo{0};
  seen[0] = true;
  while (!todo.empty()) {
    const int n = todo.front();
    todo.pop_front();
    if (nodes[size_t(n)].outcome == Outcome::Won) return true;
    for (const Edge* e : out[size_t(n)]) {
      // A refused edge leaves its target unseen, since another edge without the award may still
      // lead there.
      if (seen[size_t(e->to)] || std::find(e->awarded.begin(), e->awarded.end(), id) != e->awarded.end())
        continue;
      seen[size_t(e->to)] = true;
      todo.push_back(e->to);
    }
  }
  return false;
}

// Groups end states by the last action that led there from a state that
// could still win; the shortest path of each group stands for it.
std::vector<SolveResult::Finding> Group(const std::vector<Node>& nodes, const std::vector<int>& ends) {
  std::vector<SolveResult::Finding> out;
  std::map<std::string, size_t> byAction;
  for (const int n : ends) {
    const std::string last = nodes[size_t(n)].via.Describe();
    // out.size() is the index a new group would get; for a known action the stored index stays.
    // Ends with the last actions A, B, A give groups 0 and 1 with counts 2 and 1. The ends come in
    // rising node order, so the first of a group has its shortest path.
    const auto [it, added] = byAction.try_emplace(last, out.size());
    if (added) out.push_back({PathTo(nodes, n), 0});
    ++out[it->second].count;
  }
  return out;
}

}  // namespace

SolveResult Solve(LevelRun& run, const SolveOptions& options) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const auto seconds = [&start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  SolveResult result;
  const long long framesBefore = run.framesRun();

  std::vector<Node> nodes;
  std::vector<Edge> edges;
  std::unordered_map<std::string, int> index;
  std::deque<int> queue;
  Clock::time_point lastProgress = start;

  if (engine::Status s = run.Settle(); !s.ok()) {
    result.error = "at the start: " + s.message();
    return result;
  }
  {
    Node root;
    root.snapshot = run.Take();
    root.outcome = run.outcome();
    // The index holds the snapshot's key here and run.Key() further down, so both must give the
    // same text for the same state.
    index.emplace(root.snapshot->key, 0);
    nodes.push_back(std::move(root));
    queue.push_back(0);
  }
  int current = 0;  // the state the level is in now; -1: unknown
  int winner = -1;

  while (!queue.empty() && winner < 0) {
    const int n = queue.front();
    queue.pop_front();
    // Won and lost states found below are queued without a snapshot, so they must be skipped
    // before restore() reads one.
    if (nodes[size_t(n)].outcome != Outcome::Playing) continue;
    // Back to state n: from its snapshot, or, when an object of it was
    // destroyed since, by playing the way there again from a fresh start.
    const auto restore = [&]() -> bool {
      if (current == n) return true;
      // Set before the attempt, so that a replay that fails halfway is not taken for state n.
      current = -1;
      LevelRun::Snapshot& snapshot = *nodes[size_t(n)].snapshot;
      if (run.Restore(snapshot)) {
        current = n;
        return true;
      }
      ++result.replays;
      const ActionPath path = PathTo(nodes, n);
      engine::Status s = run.Reload();
      for (size_t i = 0; s.ok() && i < path.size(); ++i) s = run.Perform(path[i]);
      // A replay counts only when it ends at the same key. The fresh snapshot then replaces the
      // stored one, which could not be restored.
      if (s.ok() && run.Key() == snapshot.key) {
        snapshot = run.Take();
        current = n;
        return true;
      }
      result.error = "the level could not be put back to an earlier state (after: " +
                     (path.empty() ? std::string("the start") : path.back().Describe()) + ")" +
                     (s.ok() ? std::string() : ": " + s.message());
      return false;
    };
    if (!restore()) break;
    const std::vector<LevelAction> actions = run.Actions();
    ++result.expanded;
    for (const LevelAction& action : actions) {
      if (!restore()) break;
      ++result.actionsTried;
      // Comes after restore(), whose replay performs actions too, so that awarded() below speaks
      // of this action alone.
      run.ClearAwarded();
      if (engine::Status s = run.Perform(action); !s.ok()) {
        ActionPath path = PathTo(nodes, n);
        path.push_back(action);
        result.error = s.message() + " (after: " + DescribeActions(path) + ")";
        break;
      }
      std::string key = run.Key();
      auto found = index.find(key);
      int m;
      if (found == index.end()) {
        // Only a new key meets the limit: with maxStates 3 a fourth state stops the search, while
        // actions leading to the three known ones still go through.
        if (nodes.size() >= options.maxStates) {
          result.error = "more than " + std::to_string(options.maxStates) + " states; the search stopped";
          break;
        }
        m = int(nodes.size());
        Node node;
        node.parent = n;
        node.via = action;
        node.outcome = run.outcome();
        if (node.outcome == Outcome::Playing) node.snapshot = run.Take();
        index.emplace(std::move(key), m);
        nodes.push_back(std::move(node));
        queue.push_back(m);
        if (nodes.back().outcome == Outcome::Won && !options.prove) winner = m;
      } else {
        m = found->second;
      }
      // An ended state has no snapshot, so the level counts as unknown and the next action starts
      // with a real restore. When the action led back to n, the next restore() has nothing to do.
      current = nodes[size_t(m)].outcome == Outcome::Playing ? m : -1;
      if (options.prove && m != n) edges.push_back({n, m, action, run.awarded()});
      if (winner >= 0) break;
    }
    if (!result.error.empty()) break;
    if (options.progress && Clock::now() - lastProgress > std::chrono::milliseconds(250)) {
      lastProgress = Clock::now();
      options.progress({nodes.size(), queue.size(), seconds()});
    }
  }

  result.states = nodes.size();
  result.frames = run.framesRun() - framesBefore;
  // Must be worked out before the scan below, which can set winner after a full search too.
  // Without prove a win ends the search early, so the result is not complete even if the queue has
  // run dry.
  result.complete = result.error.empty() && queue.empty() && winner < 0;
  // Nodes are numbered breadth first: the first won one has a shortest path.
  for (size_t i = 0; winner < 0 && i < nodes.size(); ++i)
    if (nodes[i].outcome == Outcome::Won) winner = int(i);
  result.won = winner >= 0;
  if (result.won) result.solution = PathTo(nodes, winner);

  std::vector<int> lost;
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].outcome == Outcome::Lost) lost.push_back(int(i));
  result.lostStates = lost.size();

  // States not yet expanded have no outgoing edges, so after a search that broke off a state that
  // can still win might look dead.
  if (options.prove && result.complete) {
    const std::vector<bool> good = CanWin(nodes, edges);
    std::vector<int> locks;
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (nodes[i].outcome != Outcome::Playing || good[i]) continue;
      ++result.deadStates;
      // Only the step from winnable to dead is listed. If a winnable A leads to B and B to C, both
      // dead, deadStates is 2 but only B becomes a soft-lock.
      if (nodes[i].parent >= 0 && good[size_t(nodes[i].parent)]) locks.push_back(int(i));
    }
    result.softLocks = Group(nodes, locks);
    for (const Edge& e : edges)
      for (const int id : e.awarded) {
        ActionPath path = PathTo(nodes, e.from);
        path.push_back(e.via);
        const auto it = result.earnable.find(id);
        // The path runs through the edge's own source, because the target may have been found
        // first by another edge. On equal length the earlier path stays.
        if (it == result.earnable.end() || path.size() < it->second.size())
          result.earnable[id] = std::move(path);
      }
    if (result.won)
      for (const auto& [id, path] : result.earnable)
        if (WinsWithout(id, nodes, edges)) result.missable.push_back(id);
  }
  // Lost states are grouped without prove as well, and after an error from what was seen until
  // then.
  result.losses = Group(nodes, lost);
  result.seconds = seconds();
  return result;
}

}  // namespace lockwise::solve
