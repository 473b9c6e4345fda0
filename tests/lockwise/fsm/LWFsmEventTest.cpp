// The state-machine events code sends or listens for by name are declared in
// LWFsmEvent, for the content check: the sources are read here for event
// names written in code, and each one must be declared.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "engine/fsm/FsmEventId.h"
#include "lockwise/fsm/LWEvent.h"

namespace {

namespace fs = std::filesystem;

// Names given to a machine's event operations as literals.
void AddEventNames(const std::string& code, std::set<std::string>& names) {
  static const std::regex kCall(
      R"re(\b(?:SendEvent|SendEventTo|FsmEvent|FsmEventId::Intern|FsmEventId::Find)\s*\(\s*"([^"]*)")re");
  for (auto it = std::sregex_iterator(code.begin(), code.end(), kCall); it != std::sregex_iterator(); ++it)
    names.insert((*it)[1].str());
}

std::set<std::string> EventNamesInCode() {
  const fs::path source = fs::path(LOCKWISE_RESOURCE_DIR).parent_path();
  std::set<std::string> names;
  for (const char* layer : {"engine", "framework", "widgets", "lockwise", "screens", "services"})
    for (const auto& entry : fs::recursive_directory_iterator(source / layer)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(entry.path());
      // Only lines that can hold such a call: the regex is slow in debug builds.
      for (std::string line; std::getline(in, line);)
        if (line.find("(\"") != std::string::npos || line.find("( \"") != std::string::npos)
          AddEventNames(line, names);
    }
  return names;
}

bool Declared(const std::string& name) {
  const auto has = [&name](const auto& list) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  return has(lockwise::LWFsmEvent::SentByCode) || has(lockwise::LWFsmEvent::HeardByCode);
}

TEST(LWFsmEventTest, TheReadingFindsEventNamesWrittenInCode) {
  std::set<std::string> names;
  AddEventNames(R"(fsm->SendEvent("OPEN"); SendEvent(done); e = engine::FsmEvent( "SHUT");
                   if (id == engine::FsmEventId::Find("RING")) {})",
                names);
  EXPECT_EQ(names, (std::set<std::string>{"OPEN", "SHUT", "RING"}));
}

TEST(LWFsmEventTest, EveryEventNamedInCodeIsDeclared) {
  for (const std::string& name : EventNamesInCode())
    EXPECT_TRUE(Declared(name)) << "\"" << name << "\" is sent or heard by code but not in LWFsmEvent";
}

TEST(LWFsmEventTest, TheFinishedEventIsTheEnginesOwn) {
  EXPECT_EQ(engine::FsmEventId::Finished().name(), lockwise::LWFsmEvent::Finished);
  EXPECT_TRUE(Declared(std::string(lockwise::LWFsmEvent::Finished)));
}

}  // namespace
