// The dot text of a small scene, read back into its nodes and edges: the
// machines with their transitions, a global transition, the state changes
// of LWFsmChangeState and LWAnimatorEventToState, and the items with their
// pick-ups, recipe and drop.

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/content/DataAssets.h"
#include "engine/resources/Resources.h"
#include "lockwise/graph/SceneGraph.h"
#include "screens/GameTypes.h"
#include "support/EngineTest.h"

namespace lockwise::graph {
namespace {

using ::testing::Contains;
using ::testing::Not;

const std::filesystem::path kGraphData = std::filesystem::path(LOCKWISE_TEST_DATA_DIR) / "graph";

std::string Unquoted(const std::string& quoted) {
  std::string out;
  for (size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] == '\\' && i + 1 < quoted.size()) {
      ++i;
      out += quoted[i] == 'n' ? '\n' : quoted[i];
    } else {
      out += quoted[i];
    }
  }
  return out;
}

// The graph as names: a state is "<machine box>/<state>", an item or a recipe
// its first label line; an edge "<from> -> <to>" plus ": <label>" if any.
struct Drawn {
  std::map<std::string, std::string> names;  // node id -> name
  std::set<std::string> bold;                // names of bold nodes
  std::set<std::string> edges;

  explicit Drawn(const std::string& dot) {
    static const std::regex kCluster(R"re(^\s*label="((?:[^"\\]|\\.)*)";$)re");
    static const std::regex kNode(R"re(^\s*(\w+) \[(.*)label="((?:[^"\\]|\\.)*)"\];$)re");
    static const std::regex kEdge(R"re(^\s*(\w+) -> (\w+)(?: \[(.*)\])?;$)re");
    static const std::regex kLabel(R"re(label="((?:[^"\\]|\\.)*)")re");
    std::istringstream in(dot);
    std::string cluster, line;
    std::vector<std::tuple<std::string, std::string, std::string>> pending;
    for (std::smatch m; std::getline(in, line);) {
      if (line.starts_with("  subgraph")) cluster.clear();
      if (std::regex_match(line, m, kCluster)) {
        cluster = Unquoted(m[1]);
      } else if (std::regex_match(line, m, kNode)) {
        std::string name = Unquoted(m[3]);
        name = name.substr(0, name.find('\n'));
        if (cluster != "Items") name = cluster + "/" + name;
        names[m[1]] = name;
        if (m[2].str().find("bold") != std::string::npos) bold.insert(name);
      } else if (std::regex_match(line, m, kEdge)) {
        std::smatch l;
        const std::string attrs = m[3];
        pending.emplace_back(m[1], m[2], std::regex_search(attrs, l, kLabel) ? Unquoted(l[1]) : "");
      }
    }
    for (const auto& [from, to, label] : pending)
      edges.insert(names[from] + " -> " + names[to] + (label.empty() ? "" : ": " + label));
  }
};

class SceneGraphTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes();
    engine::RegisterDataAssetLoaders();
    engine::Resources::SetRoot(kGraphData);
  }
};

TEST_F(SceneGraphTest, DrawsTheMachinesAndWhatEachItemNeedsAndOpens) {
  engine::Result<std::string> dot = SceneDot("Study");
  ASSERT_TRUE(dot.ok()) << dot.message();
  EXPECT_TRUE(dot->starts_with("digraph \"Study\" {\n")) << *dot;
  EXPECT_TRUE(dot->ends_with("}\n"));
  const Drawn drawn(*dot);

  EXPECT_EQ(drawn.edges, (std::set<std::string>{
                             "Part \"A\" (Part)/Lying -> Part \"A\" (Part)/Gone: TAKEN",
                             "PartB (Part)/Lying -> PartB (Part)/Gone: TAKEN",
                             "Chest/Locked -> Chest/Open: OPEN",
                             "Chest/any state -> Chest/Jammed: JAM",
                             "Lever/Up -> Lever/Down: PULL",
                             "Lever/Down -> Chest/Open: change state",
                             "Lever/Up -> Chest/Jammed: on PULL",
                             "Part \"A\" (Part)/Lying -> item 1: pick up",
                             "PartB (Part)/Lying -> item 2: pick up",
                             "item 1 -> recipe 1",
                             "item 2 -> recipe 1: x2",
                             "recipe 1 -> item 3",
                             "item 3 -> Chest/Locked: drop on Chest",
                         }));
  // The start state is bold: Chest starts in its second state.
  EXPECT_THAT(drawn.bold, Contains("Chest/Locked"));
  EXPECT_THAT(drawn.bold, Not(Contains("Chest/Jammed")));
  // An item that this scene neither gives nor takes is left out.
  for (const auto& [id, name] : drawn.names) EXPECT_NE(name, "item 4");
}

TEST_F(SceneGraphTest, ASceneThatDoesNotLoadIsRefusedWithTheLoadersMessage) {
  const engine::Result<std::string> broken = SceneDot("Broken");
  ASSERT_FALSE(broken.ok());
  EXPECT_EQ(broken.message(),
            "Scenes/Broken.scene.json: object 'Crate': unknown component type \"NoSuchComponent\"");

  const engine::Result<std::string> missing = SceneDot("Attic");
  ASSERT_FALSE(missing.ok());
  EXPECT_THAT(missing.message(), ::testing::HasSubstr("missing resource \"Scenes/Attic\""));

  // A name that would leave the resource root is no resource path.
  const engine::Result<std::string> outside = SceneDot("../Configs/BagItemCfg");
  ASSERT_FALSE(outside.ok());
  EXPECT_THAT(outside.message(),
              ::testing::HasSubstr("refused unsafe path \"Scenes/../Configs/BagItemCfg\""));
}

TEST(DotQuotedTest, EscapesQuotesBackslashesAndLineBreaks) {
  EXPECT_EQ(DotQuoted("a \"b\"\\c\nd"), R"("a \"b\"\\c\nd")");
}

}  // namespace
}  // namespace lockwise::graph
