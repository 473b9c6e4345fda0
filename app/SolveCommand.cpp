// lockwise solve: boots the level headless in a scratch data folder, searches
// it (lockwise/solve), then plays the shortest win once more from a fresh
// start to write it as a replay file.

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "app/Commands.h"
#include "engine/fsm/WorldDigest.h"
#include "engine/loop/Engine.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/replay/ReplayFile.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/state/StateReset.h"
#include "engine/time/Time.h"
#include "framework/director/TBDirector.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/records/AchievementVoCfgMgr.h"
#include "lockwise/records/AnswerVoCfgMgr.h"
#include "lockwise/records/LevelVo.h"
#include "lockwise/solve/LevelRun.h"
#include "lockwise/solve/Solver.h"
#include "lockwise/solve/Walkthrough.h"
#include "services/startup/LWServiceSettings.h"

namespace lockwise::app {
namespace {

using solve::ActionPath;
using solve::LevelRun;
using solve::SolveResult;

// Every Open seeds with this value, so the search, the recorded solution and the walkthrough draw
// the same random numbers. The replay file's header carries it as well.
constexpr uint32_t kSeed = 1;
constexpr int kScreenWidth = 640, kScreenHeight = 1136;
// Frames after the winning action, so that the level's end has played out.
constexpr int kEndFrames = 3;

int Fail(const std::string& message) {
  std::fprintf(stderr, "lockwise solve: %s\n", message.c_str());
  return 1;
}

// A scratch data folder: the search must not touch the player's progress.
class ScratchFolder {
 public:
  // mkdtemp writes the folder's real name over the X characters, so it needs a buffer it may
  // change. When it fails, m_path stays empty, and RunSolve stops on that.
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lockwise-solve-XXXXXX").string();
    if (::mkdtemp(pattern.data())) m_path = pattern;
  }
  ~ScratchFolder() {
    // The error_code form keeps a failed removal from throwing out of a destructor. An empty path
    // means that there is no folder to remove.
    std::error_code ec;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
  }
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

// One headless run of the level's scene.
class LevelSession {
 public:
  // The game's statics go away at exit in an order that suits the game's own
  // run, not a second one: leave the process as it started.
  ~LevelSession() {
    // The engine goes before the statics are reset. A session that was never opened has changed
    // nothing and resets nothing.
    Close();
    if (m_opened) engine::StateReset::ResetAll();
  }

  // Starts the scene in a new engine and may be called again for a further run from the beginning.
  // On failure it returns false with the reason in error; whatever was already created is taken
  // down by the next Open, by Close or by the destructor.
  bool Open(const std::string& resources, const std::string& dataDir, const std::string& scene,
            std::string& error) {
    Close();
    if (m_opened) engine::StateReset::ResetAll();  // a second run starts from a clean process
    // Set before the first step that can fail, so a run that stops halfway is still followed by a
    // reset.
    m_opened = true;
    engine::Random::Seed(kSeed);
    if (!PrepareContent(resources, error)) return false;
    // RunPlay does the same when it records or replays, so the solution is recorded under the
    // conditions in which it will be played back.
    LWServiceSettings::WithoutDesktopAdverts();
    // Settings not assigned here keep their defaults. The language is one of them, and
    // RecordSolution writes it into the replay header.
    m_settings.headless = true;
    m_settings.dataDir = dataDir;
    m_settings.screenWidth = kScreenWidth;
    m_settings.screenHeight = kScreenHeight;
    if (std::string e = engine::Application::Configure(m_settings); !e.empty()) {
      error = e;
      return false;
    }
    auto backend = engine::CreatePlatformBackend(m_settings, &error);
    if (!backend) return false;
    m_engine = std::make_unique<engine::Engine>(std::move(backend), m_settings.fixedDelta);
    if (engine::Status s = m_engine->Start(scene); !s.ok()) {
      error = s.message();
      return false;
    }
    return true;
  }
  // May be called more than once: without an engine it does nothing. The director is shut down
  // while the engine still exists.
  void Close() {
    if (!m_engine) return;
    Tamber::TBDirector::Shutdown();
    m_engine.reset();
  }
  // Needs an open session: after Close there is no engine to refer to. The reference also ends
  // with the next Open, which builds a new engine.
  engine::Engine& engine() { return *m_engine; }
  const engine::PlatformSettings& settings() const { return m_settings; }

 private:
  engine::PlatformSettings m_settings;
  std::unique_ptr<engine::Engine> m_engine;
  bool m_opened = false;
};

// The level's scene: the Path of a level id, else the name as given.
std::string SceneOf(const std::string& level, std::string& levelId) {
  // Read here, not through the level table: the game initialises that once.
  if (auto text = engine::Resources::Load<engine::TextAsset>("Configs/LevelCfg")) {
    // With exceptions turned off, malformed JSON gives a value that is not an array, and the level
    // is then taken as a scene name. Rows match on text: a row whose ID is the number 3 does not
    // match the level "3".
    const nlohmann::json table = nlohmann::json::parse(text->text(), nullptr, false);
    if (table.is_array())
      for (const nlohmann::json& row : table)
        if (row.is_object() && row.value("ID", nlohmann::json()) == level && row.contains("Path") &&
            row["Path"].is_string()) {
          // Set only for a matching row. An empty levelId tells RunSolve that a scene name was
          // given.
          levelId = level;
          return row["Path"].get<std::string>();
        }
  }
  return level;
}

bool Missable(const SolveResult& r, int achievement) {
  return std::find(r.missable.begin(), r.missable.end(), achievement) != r.missable.end();
}

nlohmann::json StepsJson(const ActionPath& path) {
  nlohmann::json steps = nlohmann::json::array();
  for (const solve::LevelAction& a : path) steps.push_back(a.Describe());
  return steps;
}

// Plays `path` from a fresh start; the replay file's lines, or an error.
bool RecordSolution(LevelSession& session, const std::string& scene, const ActionPath& path,
                    std::vector<std::string>& lines, std::string& error) {
  // Expects a session that has just been opened, because the path is only valid from the level's
  // start.
  LevelRun run(session.engine());
  std::vector<engine::ReplayEvent> events;
  // Attached before Settle, so the list covers input from the settling as well as from the
  // actions.
  run.Record(&events);
  // The comma expression stores the message first and then returns false; the failure returns
  // below work the same way.
  if (engine::Status s = run.Settle(); !s.ok()) return error = s.message(), false;
  for (const solve::LevelAction& a : path)
    if (engine::Status s = run.Perform(a); !s.ok()) return error = s.message(), false;
  for (int i = 0; i < kEndFrames; ++i)
    if (engine::Status s = session.engine().Frame(); !s.ok()) return error = s.message(), false;
  // The search found this path in another run of the level, so it is checked again before a replay
  // file is made from it.
  if (run.outcome() != solve::Outcome::Won)
    return error = "the solution did not win when played again", false;
  const engine::PlatformSettings& p = session.settings();
  // The order of the lines is header, events, end. The header repeats the settings this session
  // really ran with.
  lines.push_back(
      engine::ReplayHeaderLine({p.screenWidth, p.screenHeight, p.language, engine::Random::seed(), scene}));
  // An event that gives an empty line is left out of the file.
  for (const engine::ReplayEvent& e : events)
    if (std::string line = engine::ReplayEventLine(e); !line.empty()) lines.push_back(line);
  // Read after the extra end frames. These are the frame number and world digest that a playback
  // has to reach.
  lines.push_back(engine::ReplayEndLine({engine::Time::frameCount(), engine::WorldDigest()}));
  return true;
}

// Plays the level's walkthrough on a fresh start; the findings.
std::vector<std::string> CheckLevelWalkthrough(LevelSession& session, const std::string& levelId) {
  // The resource is loaded by its path without an extension; the name with .json is for messages
  // only.
  const std::string path = solve::WalkthroughPath(levelId);
  const std::string file = path + ".json";
  const auto text = engine::Resources::Load<engine::TextAsset>(path);
  if (!text) return {file + ": no walkthrough for level " + levelId};
  const engine::Result<solve::Walkthrough> walkthrough = solve::ParseWalkthrough(text->text(), file);
  if (!walkthrough.ok()) return {walkthrough.message()};
  // A walkthrough copied from another level is reported here and not played.
  if (walkthrough.value().level != levelId)
    return {file + ": level: \"" + walkthrough.value().level + "\", not " + levelId};
  // Without a current level, or without a group of answers for it, the page count passed on is 0.
  const LevelVo* level = LevelManager::SP()->CurLevelVo();
  const auto* pages = level ? AnswerVoCfgMgr::SP()->GetGroup(level->AnswerID) : nullptr;
  LevelRun run(session.engine());
  return solve::CheckWalkthrough(run, walkthrough.value(), pages ? int(pages->size()) : 0, file);
}

}  // namespace

// Works in stages that share one session: search the level, record the shortest win, check the
// walkthrough, report. Each stage that plays opens the session anew, so none starts from the state
// another left behind. Trouble in setting up, recording or writing returns through Fail at once,
// while findings about the level are gathered and decide the exit code at the end.
int RunSolve(const SolveArgs& args) {
  // Declared before the session and so destroyed after it: the folder is removed only when the
  // engine using it is gone.
  ScratchFolder scratch;
  if (scratch.path().empty()) return Fail("cannot create a scratch data folder");
  std::string error;
  // Needed before the session opens, because SceneOf reads the level table to find out which scene
  // to open. Open prepares the content again for its own run.
  if (!PrepareContent(args.resources, error)) return Fail(error);
  std::string levelId;
  const std::string scene = SceneOf(args.level, levelId);

  LevelSession session;
  if (!session.Open(args.resources, scratch.path(), scene, error)) return Fail(args.level + ": " + error);
  // The level was given as a scene name, so the running level is asked for its id. The id stays
  // empty when there is none.
  if (levelId.empty())
    if (const LevelVo* vo = LevelManager::SP()->CurLevelVo()) levelId = vo->ID;
  // Without such an action no state could count as won, so the search is not begun.
  if (!solve::HasWinAction()) {
    std::printf("%s: cannot be searched: no state machine of scene %s has an LWGameWin action\n",
                args.level.c_str(), scene.c_str());
    return 1;
  }
  LevelRun run(session.engine());
  solve::SolveOptions options;
  options.prove = args.prove || args.stats;  // the figures need every reachable state
  // Progress is drawn over itself with carriage returns, which would only clutter a log, so it is
  // limited to a terminal.
  const bool terminal = ::isatty(STDERR_FILENO);
  if (terminal)
    options.progress = [](const solve::SolveProgress& p) {
      std::fprintf(stderr, "\r%zu states, %zu queued, %.0f states/s   ", p.states, p.queued,
                   p.seconds > 0 ? double(p.states) / p.seconds : 0.0);
    };
  const SolveResult r = solve::Solve(run, options);
  // Prints 60 blanks over the progress line and returns to its start, so the report begins on a
  // clear line.
  if (terminal) std::fprintf(stderr, "\r%60s\r", "");

  // The level's achievements, from the table.
  std::vector<int> achievements, unearned;
  // Read while the session is still open. Without a level id no achievement is listed.
  for (const auto& [id, records] : AchievementVoCfgMgr::SP()->ItemTable())
    if (!levelId.empty() && records.Level == levelId) achievements.push_back(id);
  // Only a complete search can show that an achievement is out of reach; after a partial one it
  // may merely not have been found yet.
  if (args.prove && r.complete)
    for (const int id : achievements)
      if (!r.earnable.contains(id)) unearned.push_back(id);
  session.Close();

  std::vector<std::string> replay;
  // Opened again only for a win, since otherwise there is no solution to record. The replay then
  // stays empty.
  if (r.won && !session.Open(args.resources, scratch.path(), scene, error))
    return Fail(args.level + ": " + error);
  if (r.won && !RecordSolution(session, scene, r.solution, replay, error))
    return Fail(args.level + ": " + error);
  session.Close();
  std::vector<std::string> walkthrough;
  if (args.walkthrough) {
    // Walkthroughs are stored under the level's id, so a scene that belongs to no level has none
    // to check.
    if (levelId.empty()) return Fail(args.level + ": --walkthrough needs a level of Configs/LevelCfg");
    if (!session.Open(args.resources, scratch.path(), scene, error)) return Fail(args.level + ": " + error);
    walkthrough = CheckLevelWalkthrough(session, levelId);
    session.Close();
  }
  // An unsolved level writes nothing, which leaves an existing file at that path as it was.
  if (!args.out.empty() && !replay.empty()) {
    std::ofstream out(args.out, std::ios::binary | std::ios::trunc);
    for (const std::string& line : replay) out << line << '\n';
    if (!out) return Fail("cannot write " + args.out);
  }

  // Decides the exit code. A search error, a missing win or a walkthrough finding counts in every
  // mode; an incomplete search, soft-locks and unearned achievements count only with --prove.
  // Losses do not count: a level that can be lost but has no soft-lock still returns 0.
  const bool findings = !r.error.empty() || !r.won || !walkthrough.empty() ||
                        (args.prove && (!r.complete || !r.softLocks.empty() || !unearned.empty()));
  // Here standard output holds one JSON document and nothing else, so the function returns before
  // the text report. The replay lines are part of the document even when --out has written them to
  // a file.
  if (args.json) {
    nlohmann::json j;
    j["level"] = args.level;
    j["scene"] = scene;
    j["won"] = r.won;
    j["complete"] = r.complete;
    if (!r.error.empty()) j["error"] = r.error;
    j["solution"] = StepsJson(r.solution);
    j["replay"] = replay;
    j["stats"] = {{"solutionLength", r.solution.size()},
                  {"states", r.states},
                  {"deadEnds", r.deadStates},
                  {"lostStates", r.lostStates},
                  {"branching", r.branching()},
                  {"frames", r.frames},
                  {"replays", r.replays},
                  {"seconds", r.seconds}};
    // Turns a list of findings into objects with the path that leads to each and the number of
    // states it stands for.
    const auto findingsJson = [](const std::vector<SolveResult::Finding>& list) {
      nlohmann::json a = nlohmann::json::array();
      for (const SolveResult::Finding& f : list)
        a.push_back({{"path", StepsJson(f.path)}, {"states", f.count}});
      return a;
    };
    if (args.prove) {
      j["softLocks"] = findingsJson(r.softLocks);
      j["losses"] = findingsJson(r.losses);
      nlohmann::json ach = nlohmann::json::array();
      for (const int id : achievements) {
        nlohmann::json a = {{"id", id}, {"earnable", r.earnable.contains(id)}};
        // at throws for a missing key, so the path is read only for an achievement that can be
        // earned.
        if (r.earnable.contains(id)) a["path"] = StepsJson(r.earnable.at(id));
        a["missable"] = Missable(r, id);
        ach.push_back(a);
      }
      j["achievements"] = ach;
    }
    if (args.walkthrough) j["walkthrough"] = walkthrough;
    std::printf("%s\n", j.dump(1).c_str());
    return findings ? 1 : 0;
  }

  // Without --out the replay file is the output; the report goes to stderr.
  FILE* report = args.out.empty() ? stderr : stdout;
  // Printed before the report, and empty when the level was not won.
  if (args.out.empty())
    for (const std::string& line : replay) std::printf("%s\n", line.c_str());
  const char* name = args.level.c_str();
  // A search that ended in an error prints only that. The statement below that the level cannot be
  // won is kept for a search without an error.
  if (!r.error.empty()) std::fprintf(report, "%s: error: %s\n", name, r.error.c_str());
  if (r.won)
    std::fprintf(report, "%s: won in %zu actions: %s\n", name, r.solution.size(),
                 solve::DescribeActions(r.solution).c_str());
  else if (r.error.empty())
    std::fprintf(report, "%s: cannot be won: no reachable state wins (%zu states)\n", name, r.states);
  if (args.prove) {
    // The totals are called proved only when every reachable state was visited. Soft-locks and
    // losses found so far are listed in either case.
    if (r.complete)
      std::fprintf(report, "%s: proved: %zu reachable states, %zu soft-locked, %zu lost\n", name, r.states,
                   r.deadStates, r.lostStates);
    for (const SolveResult::Finding& f : r.softLocks)
      std::fprintf(report, "%s: soft-lock: after %s the level cannot be won (%zu states like it)\n", name,
                   solve::DescribeActions(f.path).c_str(), f.count);
    for (const SolveResult::Finding& f : r.losses)
      std::fprintf(report, "%s: lost: after %s (%zu states like it)\n", name,
                   solve::DescribeActions(f.path).c_str(), f.count);
    for (const int id : achievements) {
      // After a partial search nothing is said about achievements, because a missing one would
      // prove nothing.
      if (!r.complete) break;
      if (!r.earnable.contains(id)) {
        std::fprintf(report, "%s: achievement %d: no reachable state awards it\n", name, id);
        continue;
      }
      std::fprintf(report, "%s: achievement %d: earned by %s%s\n", name, id,
                   solve::DescribeActions(r.earnable.at(id)).c_str(),
                   Missable(r, id) ? "; missable: the level can be won without it" : "");
    }
  }
  // An empty list has two meanings, not asked for and nothing found, so the option is tested too.
  if (args.walkthrough && walkthrough.empty()) std::fprintf(report, "%s: walkthrough: checks\n", name);
  for (const std::string& finding : walkthrough) std::fprintf(report, "%s\n", finding.c_str());
  if (args.stats)
    std::fprintf(report,
                 "%s: stats: solution %zu actions, %zu states, %zu dead ends, %zu lost, branching %.2f, "
                 "%lld frames, %zu replays from the start, %.2f s\n",
                 name, r.solution.size(), r.states, r.deadStates, r.lostStates, r.branching(), r.frames,
                 r.replays, r.seconds);
  // The same verdict as in the JSON branch, so the form of the output does not change the exit
  // code.
  return findings ? 1 : 0;
}

}  // namespace lockwise::app
