/*
 * Reads, writes and plays back a level's written solution. ParseWalkthrough checks the JSON
 * strictly and stops at the first error; it hands each entry to ParseStep, where the action's kind
 * decides which members must be there and which must not. WalkthroughJson chooses members by the
 * same kinds, so that the parser accepts what it writes. CheckWalkthrough takes the parsed steps
 * to a running level, compares each with the actions possible at that point and performs it,
 * following the answer pages alongside.
 */
#include "lockwise/solve/Walkthrough.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/resources/JsonParse.h"
#include "lockwise/solve/LevelRun.h"

namespace lockwise::solve {
namespace {

using Json = nlohmann::json;
using Kind = LevelAction::Kind;

// ParseStep finds an action word by comparing it with KindName of these, and WalkthroughJson
// writes KindName, so a kind left out here could be written but not read back. The error texts
// spell the words out and have to follow a change.
constexpr std::array<Kind, 5> kKinds = {Kind::Tap, Kind::Confirm, Kind::Drag, Kind::NextStage,
                                        Kind::PreviousStage};
constexpr int kMaxPage = 1000;
constexpr int kMaxItem = 1 << 30;

bool NeedsObject(Kind k) { return k == Kind::Tap || k == Kind::Drag; }

engine::Status Fail(std::string_view file, const std::string& where, const std::string& why) {
  return engine::Status::Error(std::string(file) + ": " + where + ": " + why);
}

// Members other than these are refused, so that a misspelt one is not lost.
engine::Status OnlyMembers(std::string_view file, const std::string& where, const Json& j,
                           std::initializer_list<const char*> names) {
  for (const auto& item : j.items()) {
    const std::string& key = item.key();
    if (std::none_of(names.begin(), names.end(), [&key](const char* n) { return key == n; }))
      return Fail(file, where, "unknown member \"" + key + "\"");
  }
  return engine::Status::Ok();
}

engine::Result<int> WholeNumber(std::string_view file, const std::string& where, const Json& j, int min,
                                int max) {
  // 3.0 is refused because the JSON library stores it as floating point. Unsigned values are
  // compared as unsigned first, since a huge one turned into int64_t could come out negative. max
  // must not be negative, or its cast to uint64_t would make that test useless.
  if (!j.is_number_integer() || (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(max)) ||
      j.get<int64_t>() < min || j.get<int64_t>() > max)
    return Fail(file, where,
                "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
  return int(j.get<int64_t>());
}

engine::Result<Walkthrough::Step> ParseStep(std::string_view file, size_t index, const Json& j) {
  // Counts from 0 like the JSON array, while CheckWalkthrough counts from 1: steps[2] here is step
  // 3 there.
  const std::string where = "steps[" + std::to_string(index) + "]";
  if (!j.is_object()) return Fail(file, where, "must be an object");
  ENGINE_TRY(OnlyMembers(file, where, j, {"action", "object", "item", "page"}));
  Walkthrough::Step step;
  // contains comes before [] because j is const, and the JSON library does not allow [] with a
  // missing key on a const object.
  if (!j.contains("action") || !j["action"].is_string())
    return Fail(file, where + ".action", "must be one of tap, confirm, drag, next, previous");
  const std::string name = j["action"].get<std::string>();
  const auto kind = std::find_if(kKinds.begin(), kKinds.end(),
                                 [&name](Kind k) { return name == LevelAction::KindName(k); });
  if (kind == kKinds.end())
    return Fail(file, where + ".action", "\"" + name + "\" is not one of tap, confirm, drag, next, previous");
  step.action.kind = *kind;
  // A member the action has no use for is an error rather than ignored, so a confirm with an
  // object or a tap with an item is reported.
  if (NeedsObject(*kind)) {
    if (!j.contains("object") || !j["object"].is_string() || j["object"].get<std::string>().empty())
      return Fail(file, where + ".object", name + " needs the name of a scene object");
    step.action.target = j["object"].get<std::string>();
  } else if (j.contains("object")) {
    return Fail(file, where + ".object", name + " names no object");
  }
  if (*kind == Kind::Drag) {
    if (!j.contains("item")) return Fail(file, where + ".item", "drag needs the item's id");
    const engine::Result<int> item = WholeNumber(file, where + ".item", j["item"], 1, kMaxItem);
    if (!item.ok()) return item.status();
    step.action.item = item.value();
  } else if (j.contains("item")) {
    return Fail(file, where + ".item", name + " takes no item");
  }
  // The default page of Step never stands in for a missing member. The upper limit here is only a
  // broad one; CheckWalkthrough compares with the answer's real page count.
  if (!j.contains("page")) return Fail(file, where + ".page", "missing: the answer page that shows the step");
  const engine::Result<int> page = WholeNumber(file, where + ".page", j["page"], 1, kMaxPage);
  if (!page.ok()) return page.status();
  step.page = page.value();
  return step;
}

}  // namespace

engine::Result<Walkthrough> ParseWalkthrough(std::string_view text, std::string_view file) {
  engine::Result<Json> parsed = engine::ParseJson(text, file);
  if (!parsed.ok()) return parsed.status();
  const Json& j = parsed.value();
  if (!j.is_object()) return engine::Status::Error(std::string(file) + ": must be a JSON object");
  ENGINE_TRY(OnlyMembers(file, "walkthrough", j, {"level", "steps"}));
  Walkthrough w;
  if (!j.contains("level") || !j["level"].is_string() || j["level"].get<std::string>().empty())
    return Fail(file, "level", "must be the level's id");
  w.level = j["level"].get<std::string>();
  if (!j.contains("steps") || !j["steps"].is_array() || j["steps"].empty())
    return Fail(file, "steps", "must be a list of one step or more");
  // Tested before the loop, so that an oversized list is turned away without parsing a step.
  if (j["steps"].size() > kMaxWalkthroughSteps)
    return Fail(file, "steps", "more than " + std::to_string(kMaxWalkthroughSteps) + " steps");
  for (size_t i = 0; i < j["steps"].size(); ++i) {
    engine::Result<Walkthrough::Step> step = ParseStep(file, i, j["steps"][i]);
    if (!step.ok()) return step.status();
    w.steps.push_back(step.value());
  }
  return w;
}

std::string WalkthroughJson(const Walkthrough& w) {
  Json steps = Json::array();
  for (const Walkthrough::Step& s : w.steps) {
    // A braced list of pairs that start with a string becomes a JSON object. Its keys are kept
    // sorted, so a drag comes out as action, item, object, page whatever the order of assignment.
    Json step = {{"action", LevelAction::KindName(s.action.kind)}, {"page", s.page}};
    if (NeedsObject(s.action.kind)) step["object"] = s.action.target;
    if (s.action.kind == Kind::Drag) step["item"] = s.action.item;
    steps.push_back(std::move(step));
  }
  return Json{{"level", w.level}, {"steps", steps}}.dump(1);
}

std::string WalkthroughPath(const std::string& levelId) { return "Levels/" + levelId + ".walkthrough"; }

std::vector<std::string> CheckWalkthrough(LevelRun& run, const Walkthrough& w, int pages,
                                          const std::string& file) {
  std::vector<std::string> findings;
  if (engine::Status s = run.Settle(); !s.ok()) return {file + ": at the start: " + s.message()};
  int page = 1;
  for (size_t i = 0; i < w.steps.size(); ++i) {
    const Walkthrough::Step& step = w.steps[i];
    const std::string where =
        file + ": step " + std::to_string(i + 1) + " (" + step.action.Describe() + "): ";
    // Tested before the step is performed, so a level that ended early is reported at the first
    // step too many. The returns in this loop also skip the closing checks, which presume that
    // every step was played.
    if (run.outcome() != Outcome::Playing) {
      findings.push_back(where + "the level is already " + (run.outcome() == Outcome::Won ? "won" : "lost") +
                         " before this step");
      return findings;
    }
    // A step gets one page finding at most, and play goes on, as a wrong page does not change the
    // level. With 4 pages and page at 2, a step on 2 or 3 passes, one on 4 reports that page 3
    // shows no step, and one on 1 is out of order.
    if (step.page > pages)
      findings.push_back(where + "page " + std::to_string(step.page) + ", but the answer has " +
                         std::to_string(pages) + " pages");
    else if (step.page < page)
      findings.push_back(where + "page " + std::to_string(step.page) + " comes after page " +
                         std::to_string(page));
    else if (step.page > page + 1)
      findings.push_back(where + "page " + std::to_string(step.page) + " follows page " +
                         std::to_string(page) + ": page " + std::to_string(page + 1) + " shows no step");
    // page never goes back, and a step past the answer counts as its last page. With 4 pages, page
    // at 2 and a step on 9, page becomes 4, so the closing check adds no second finding.
    page = std::max(page, std::min(step.page, pages));
    const std::vector<LevelAction> legal = run.Actions();
    // Later steps build on this one, so nothing after it is tried once it cannot be taken.
    if (std::find(legal.begin(), legal.end(), step.action) == legal.end()) {
      const std::string can = DescribeActions(legal);
      findings.push_back(where + "not possible here; possible: " + (can.empty() ? "nothing" : can));
      return findings;
    }
    if (engine::Status s = run.Perform(step.action); !s.ok()) {
      findings.push_back(where + s.message());
      return findings;
    }
  }
  // After at least one step, a loss seen here came from the last one, since the loop catches
  // earlier ones. A win adds no finding.
  if (run.outcome() == Outcome::Lost) findings.push_back(file + ": the walkthrough loses the level");
  if (run.outcome() == Outcome::Playing)
    findings.push_back(file + ": the walkthrough ends before the level is won");
  // With 5 pages and page at 3 this reports pages 4 to 5; with page at 4 it names page 5 alone.
  if (page < pages)
    findings.push_back(file + ": " +
                       (page + 1 == pages ? "answer page " + std::to_string(pages) + " shows"
                                          : "answer pages " + std::to_string(page + 1) + " to " +
                                                std::to_string(pages) + " show") +
                       " no step");
  return findings;
}

}  // namespace lockwise::solve
