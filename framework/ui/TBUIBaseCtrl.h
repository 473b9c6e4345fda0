#pragma once
// Abstract panel controller: lives for the whole process, registered under a
// UI id with the UI manager, which routes UI events to it. Keeps "shown"
// apart from "logically shown" so a show requested before the view exists is
// honoured once it has loaded.

#include <any>

namespace engine {
class GameObject;
}

namespace Tamber {

class TBUIBaseView;

class TBUIBaseCtrl {
 public:
  virtual ~TBUIBaseCtrl() = default;
  TBUIBaseCtrl(const TBUIBaseCtrl&) = delete;
  TBUIBaseCtrl& operator=(const TBUIBaseCtrl&) = delete;

  virtual void CreateUI() {}
  virtual void DestoryUI() {}
  virtual bool Show() { return false; }
  virtual void Hide() {}
  virtual void Link(engine::GameObject* /*go*/) {}
  virtual bool CompareView(const TBUIBaseView* /*view*/) const { return false; }

  bool IsShow() const { return m_isShow || m_isLogicShow; }
  bool IsLogicShow() const { return m_isLogicShow; }
  bool IsUIRelationShip() const { return m_isUIRelationShip; }
  const std::any& UserData() const { return m_userData; }
  void SetUserData(std::any data) { m_userData = std::move(data); }

 protected:
  TBUIBaseCtrl() = default;

  bool m_isShow = false;
  bool m_isLogicShow = false;
  bool m_isLoadingRes = false;
  bool m_isUIRelationShip = false;
  std::any m_userData;
};

}  // namespace Tamber
