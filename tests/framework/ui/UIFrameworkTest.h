#pragma once
// Fixture for UI framework tests: the director started over a test resource
// root (the game's configuration and UI canvas, plus test panels), with a
// launch class that does nothing, and a UI manager without controllers.

#include <any>
#include <memory>

#include "UITestRoot.h"
#include "engine/render/SortingLayers.h"
#include "engine/resources/Resources.h"
#include "framework/director/TBDirector.h"
#include "framework/director/TBEngineConfig.h"
#include "framework/director/TBLaunchApp.h"
#include "framework/director/TBLaunchRegistry.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIEvent.h"
#include "framework/ui/TBUIMananger.h"
#include "support/EngineTest.h"
#include "widgets/TamberTypes.h"

namespace uitest {

class NullLaunch final : public Tamber::TBLaunchApp {
 public:
  void StartUp() override {}
};

class UIFrameworkTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Tamber::RegisterTamberTypes();
    RegisterTestTypes();
    engine::Resources::SetRoot(m_root.path());
    const engine::Status layers = engine::SortingLayers::LoadFromResources();
    ASSERT_TRUE(layers.ok()) << layers.message();
    BeforeStart();
    // The names the game's TBEngineConfig gives.
    Tamber::TBLaunchRegistry::Register<NullLaunch>("lockwise", "Launch");
    const engine::Status started = Tamber::TBDirector::Initialize();
    ASSERT_TRUE(started.ok()) << started.message();
  }
  void TearDown() override {
    Tamber::TBDirector::Shutdown();
    Tamber::TBLaunchRegistry::Unregister("lockwise", "Launch");
    engine::SortingLayers::Set({"Default"});
    EngineTest::TearDown();
  }

  // Runs before the director starts (write resources here).
  virtual void BeforeStart() {}
  // Registers test component types; runs every SetUp, so guard it.
  virtual void RegisterTestTypes() {}

  static void Raise(const char* tag, int uiid) {
    Tamber::TBEventManager::SP()->ExecuteEvent(tag, {std::any(uiid)});
  }
  static void Raise(const char* tag, int uiid, std::any data) {
    Tamber::TBEventManager::SP()->ExecuteEvent(tag, {std::any(uiid), std::move(data)});
  }

  TestRoot m_root;
};

}  // namespace uitest
