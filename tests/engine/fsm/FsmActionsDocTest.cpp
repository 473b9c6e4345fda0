// The designers' reference lists every stock action and its parameters.

#include <fstream>
#include <sstream>

#include "FsmTestSupport.h"
#include "engine/reflect/TypeInfo.h"

namespace {

// Compares the Markdown reference with the type registry, so an action or parameter added in code
// without documentation fails the test.
std::string ReadDoc() {
  std::ifstream in(LOCKWISE_RESOURCE_DIR "/Docs/FsmActions.md");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class FsmActionsDocTest : public fsmtest::FsmTest {};

TEST_F(FsmActionsDocTest, EveryStockActionAndParameterIsDocumented) {
  const std::string doc = ReadDoc();
  // A file that cannot be opened yields an empty string, which stops the test here.
  ASSERT_FALSE(doc.empty());
  const engine::TypeInfo* base = engine::TypeRegistry::Get().Find(typeid(engine::FsmStateAction));
  ASSERT_NE(base, nullptr);
  int checked = 0;
  for (const engine::TypeInfo* t : engine::TypeRegistry::Get().All(engine::TypeKind::Action)) {
    // rfind at position 0 is a prefix check, so names starting with "Test" are skipped.
    if (!t->createObject || !t->IsA(*base) || t == base || t->name.rfind("Test", 0) == 0) continue;
    const size_t at = doc.find("#### " + t->name + "\n");
    ASSERT_NE(at, std::string::npos) << t->name << " has no section";
    // Parameters are listed in the action's section or in its group's shared table.
    const size_t groupStart = doc.rfind("\n### ", at);
    // "\n### " cannot match a "#### " heading. For the last group the result is npos, and substr
    // then runs to the end.
    const size_t groupEnd = doc.find("\n### ", at);
    const std::string group = doc.substr(groupStart, groupEnd - groupStart);
    for (const engine::FieldInfo& f : t->fields)
      EXPECT_NE(group.find("`" + f.name + "`"), std::string::npos) << t->name << "." << f.name;
    ++checked;
  }
  // Keeps an almost empty registry from passing.
  EXPECT_GE(checked, 25);
}

}  // namespace
