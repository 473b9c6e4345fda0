/*
 * Builds the tables, prefabs and scenes under the resource root and keeps the objects for the
 * checks to walk. Each load runs under its own log capture, and ReportLog turns the captured lines
 * into findings. A prefab or scene that fails gets an error and is skipped, so m_files holds only
 * what was built. Scene roots are owned by m_sceneRoots, while prefab roots are borrowed from
 * engine::Prefabs; LoadedFile holds plain pointers to both.
 */
#include "lockwise/lint/LintContent.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/content/ObjectBuilder.h"
#include "engine/content/Prefabs.h"
#include "engine/fsm/Fsm.h"
#include "engine/log/LogCapture.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/resources/PrefabAsset.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneAsset.h"
#include "engine/resources/TextAsset.h"
#include "lockwise/records/ConfigTables.h"

namespace lockwise::lint {

namespace fs = std::filesystem;

namespace {

// The end of the loader's location "file[: object 'X'][: field 'Y']" at the
// start of a message about `file`; 0 when the message does not start with it.
size_t LocationEnd(const std::string& message, const std::string& file) {
  // For file "a.json" and message "a.json: object 'X': field 'Y': bad" the end moves from 6 to 18
  // to 29, just past the last closing quote.
  if (file.empty() || !message.starts_with(file)) return 0;
  size_t end = file.size();
  for (std::string_view part : {": object '", ": field '"}) {
    // An absent part is passed over, so a message that names a field but no object is still split.
    if (message.compare(end, part.size(), part) != 0) continue;
    // Looks for the quote together with ": ", so an apostrophe inside a name does not end it
    // early.
    const size_t quote = message.find("': ", end + part.size());
    if (quote == std::string::npos) break;
    end = quote + 1;
  }
  return end;
}

// Log lines written while loading `file`, as findings; errors and warnings only.
void ReportLog(const engine::log::Capture& log, const std::string& file, LintReport& report) {
  for (const engine::log::Entry& e : log.entries()) {
    if (e.level < engine::log::Level::Warn) continue;
    std::string location = file, message = e.message;
    // A message that does not start with the file keeps its whole text and gets the bare file as
    // its location.
    if (const size_t end = LocationEnd(e.message, file); end > 0) {
      location = e.message.substr(0, end);
      // Skips the ": " after the location. The min keeps substr from throwing when the message
      // ends right at the location.
      message = e.message.substr(std::min(end + 2, e.message.size()));
    }
    if (e.level == engine::log::Level::Error)
      report.Error(location, message);
    else
      report.Warning(location, message);
  }
}

template <class Table>
void InitTable(const std::string& path, LintReport& report) {
  // Starts before the load, so lines from both the load and the table's Init are captured.
  engine::log::Capture log;
  std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(path);
  // Init runs even when the text did not load, with nullopt. `text` must outlive the call, since
  // Init gets only a view of it.
  Table::SP()->Init(text ? std::optional<std::string_view>(text->text()) : std::nullopt);
  ReportLog(log, path + ".json", report);
}

}  // namespace

void LintContent::Load(LintReport& report) {
  LoadTables(report);
  LoadPrefabs(report);
  LoadScenes(report);
}

std::vector<std::string> LintContent::PathsEndingIn(std::string_view suffix) {
  const fs::path root = engine::Resources::root();
  std::vector<std::string> paths;
  // With an error code, a missing or unreadable root gives an empty list instead of an exception,
  // and a failed step ends the walk with what was found so far.
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const std::string rel = fs::relative(it->path(), root).generic_string();
    // Suffix ".scene.json" turns "Scenes/Room.scene.json" into "Scenes/Room". A file named just
    // like the suffix is left out, as its path would be empty.
    if (it->is_regular_file() && rel.size() > suffix.size() && rel.ends_with(suffix))
      paths.push_back(rel.substr(0, rel.size() - suffix.size()));
  }
  // Directory iteration has no fixed order; sorting keeps the findings in the same order from run
  // to run.
  std::sort(paths.begin(), paths.end());
  return paths;
}

bool LintContent::HasScene(const std::string& name) const {
  return std::any_of(m_files.begin(), m_files.end(),
                     [&name](const LoadedFile& f) { return f.scene == name; });
}

std::string LintContent::Where(const LoadedFile& file, const engine::GameObject& go,
                               const std::string& field) {
  engine::LoadContext ctx(file.file);
  ctx.objectName = go.name();
  ctx.fieldName = field;
  return ctx.Where();
}

std::string LintContent::ActionWhere(const LoadedFile& file, const engine::GameObject& go,
                                     const engine::FsmState& state, size_t index,
                                     const engine::FsmStateAction& action) {
  // A type the registry does not know is shown as "?".
  const engine::TypeInfo* type = engine::TypeRegistry::Get().TypeOf(action);
  return Where(file, go,
               "Fsm.states[" + state.name() + "].actions[" + std::to_string(index) + ":" +
                   (type ? type->name : std::string("?")) + "]");
}

void LintContent::LoadTables(LintReport& report) {
  ForEachConfigTable(
      [&report]<class Table>(std::string_view path) { InitTable<Table>(std::string(path), report); });
}

void LintContent::LoadPrefabs(LintReport& report) {
  for (const std::string& path : PathsEndingIn(engine::PrefabAsset::kExtension)) {
    const std::string file = path + std::string(engine::PrefabAsset::kExtension);
    engine::log::Capture log;
    engine::Result<const engine::GameObject*> tpl = engine::Prefabs::Template(path);
    // Reported before the result is tested, so the log lines of a failed prefab are not lost.
    ReportLog(log, file, report);
    if (!tpl.ok()) {
      report.Error("", tpl.message());
      continue;
    }
    m_files.push_back({file, "", {*tpl}});
  }
}

void LintContent::LoadScenes(LintReport& report) {
  constexpr std::string_view kFolder = "Scenes/";
  for (const std::string& path : PathsEndingIn(engine::SceneAsset::kExtension)) {
    // A scene's name is its path below this folder, so scene files elsewhere have no name and are
    // skipped.
    if (!path.starts_with(kFolder)) continue;
    const std::string file = path + std::string(engine::SceneAsset::kExtension);
    // Covers both the load and the build below; each way out of this iteration reports it exactly
    // once.
    engine::log::Capture log;
    auto asset = engine::Resources::TryLoad<engine::SceneAsset>(path);
    if (!asset.ok()) {
      ReportLog(log, file, report);
      report.Error("", asset.message());
      continue;
    }
    auto roots = engine::ObjectBuilder::BuildAll((*asset)->document(), (*asset)->fileName());
    ReportLog(log, file, report);
    if (!roots.ok()) {
      report.Error("", roots.message());
      continue;
    }
    LoadedFile loaded{(*asset)->fileName(), path.substr(kFolder.size()), {}};
    for (auto& root : *roots) {
      // The pointer is taken before the move empties `root`. The object itself stays put, so it
      // remains valid when m_sceneRoots grows.
      loaded.roots.push_back(root.get());
      m_sceneRoots.push_back(std::move(root));
    }
    m_files.push_back(std::move(loaded));
  }
}

}  // namespace lockwise::lint
