/*
 * Builds a modal dialog from plain UI objects and reports which button was tapped. Create makes a
 * persistent overlay root, puts the panel component on it and has build add the shade, box, texts
 * and buttons. Taps and calls from code both go through Click, which asks onButton and then calls
 * Close. Close sets m_closed for good, after which Click and Close do nothing.
 */
#include "widgets/dialog/TBModalPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tamber {

namespace {
constexpr engine::Color kShade{0, 0, 0, 0.75f};
constexpr engine::Color kBox{0.16f, 0.17f, 0.21f, 1};
constexpr engine::Color kButton{0.30f, 0.46f, 0.78f, 1};
constexpr float kBoxWidth = 520;
constexpr float kBoxHeight = 340;
constexpr float kButtonHeight = 72;

engine::GameObject* child(engine::GameObject& parent, const char* name) {
  auto detached = engine::GameObject::CreateDetached(name, true);
  return parent.AdoptChild(std::move(detached));
}

engine::RectTransform* rect(engine::GameObject& go) {
  // The cast is unchecked, so the object must have been created with a RectTransform.
  return static_cast<engine::RectTransform*>(go.transform());
}

void stretch(engine::GameObject& go) {
  engine::RectTransform* r = rect(go);
  r->SetAnchors({0, 0}, {1, 1});
  r->SetSizeDelta({0, 0});
  r->SetAnchoredPosition({0, 0});
}

engine::Text* addText(engine::GameObject& go, const std::string& text, int size) {
  auto* t = go.AddComponent<engine::Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetAlignment(engine::TextAnchor::MiddleCenter);
  t->SetColor(engine::Color::White());
  // Text takes no raycasts, so a tap on a label lands on the button's image beneath it.
  t->m_raycastTarget = false;
  return t;
}
}  // namespace

engine::GameObject* TBModalPanel::CreateOverlayRoot(const std::string& name, int sortingOrder) {
  engine::GameObject* root = engine::GameObject::CreateUI(name);
  engine::World::Get().DontDestroyOnLoad(root);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(sortingOrder);
  // Laid out for the game's design screen, whatever the real one is.
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({640, 1136});
  // Matches the width alone: the canvas is 640 units wide on any screen, leaving 120 beside the
  // 520-unit box.
  scaler->SetMatchWidthOrHeight(0);
  root->AddComponent<engine::GraphicRaycaster>();  // its buttons take taps
  return root;
}

TBModalPanel* TBModalPanel::Create(const std::string& name, const Options& options) {
  engine::GameObject* root = CreateOverlayRoot(name, kSortingOrder);
  auto* panel = root->AddComponent<TBModalPanel>();
  panel->build(options);
  return panel;
}

void TBModalPanel::build(const Options& options) {
  engine::GameObject& root = *gameObject();

  // The shade is added before the box so that the box draws over it and gets its taps first.
  engine::GameObject* shade = child(root, "Shade");
  stretch(*shade);
  shade->AddComponent<engine::Image>()->SetColor(kShade);  // catches every touch

  engine::GameObject* box = child(root, "Box");
  rect(*box)->SetSizeDelta({kBoxWidth, kBoxHeight});
  box->AddComponent<engine::Image>()->SetColor(kBox);

  engine::GameObject* title = child(*box, "Title");
  rect(*title)->SetAnchors({0, 1}, {1, 1});
  rect(*title)->SetPivot({0.5f, 1});
  rect(*title)->SetSizeDelta({-40, 70});
  rect(*title)->SetAnchoredPosition({0, -16});
  m_title = addText(*title, options.title, 34);

  engine::GameObject* message = child(*box, "Message");
  stretch(*message);
  // Fills what title and buttons leave: 340 - 190 = 150 units high, shifted up by 1, so it spans
  // 96 to 246 from the box's bottom. The buttons end at 96 and the title starts at 254.
  rect(*message)->SetSizeDelta({-48, -(70 + kButtonHeight + 48)});
  rect(*message)->SetAnchoredPosition({0, (kButtonHeight - 70) / 2});
  m_message = addText(*message, options.message, 28);

  const size_t n = options.buttons.size();
  const float gap = 24;
  // Equal widths with a gap at both ends and between buttons. Two buttons get (520 - 72) / 2 = 224
  // each, at x 24 and 272. With no buttons the division by zero is skipped.
  const float width = n ? (kBoxWidth - gap * static_cast<float>(n + 1)) / static_cast<float>(n) : 0;
  for (size_t i = 0; i < n; ++i) {
    engine::GameObject* b = child(*box, "Button");
    engine::RectTransform* r = rect(*b);
    r->SetAnchors({0, 0}, {0, 0});
    r->SetPivot({0, 0});
    r->SetSizeDelta({width, kButtonHeight});
    r->SetAnchoredPosition({gap + static_cast<float>(i) * (width + gap), gap});
    b->AddComponent<engine::Image>()->SetColor(kButton);
    auto* button = b->AddComponent<engine::Button>();
    // onButton is read at click time, not here, so it can be assigned after Create returns.
    button->onClick().AddListener([this, i] { Click(i); });
    m_buttons.emplace_back(button);

    engine::GameObject* label = child(*b, "Label");
    stretch(*label);
    addText(*label, options.buttons[i], 28);
  }
}

void TBModalPanel::SetTitle(const std::string& text) {
  if (engine::Text* t = m_title.Get()) t->SetText(text);
}

void TBModalPanel::SetMessage(const std::string& text) {
  if (engine::Text* t = m_message.Get()) t->SetText(text);
}

const std::string& TBModalPanel::message() const {
  // Static because a reference is returned, which must outlive the call when the text is gone.
  static const std::string kEmpty;
  engine::Text* t = m_message.Get();
  return t ? t->text() : kEmpty;
}

engine::Button* TBModalPanel::button(size_t index) const {
  return index < m_buttons.size() ? m_buttons[index].Get() : nullptr;
}

void TBModalPanel::Click(size_t index) {
  if (m_closed || index >= m_buttons.size()) return;
  // A copy: the handler may close the panel, which drops onButton.
  if (std::function<bool(int)> handler = onButton; handler && !handler(static_cast<int>(index))) return;
  // Also reached when the handler closed the panel itself and returned true; the second Close then
  // returns at once.
  Close();
}

void TBModalPanel::Close() {
  if (m_closed) return;
  // Set before the handler is dropped, so a call back into the panel while its captures are
  // released finds it closed.
  m_closed = true;
  onButton = nullptr;
  engine::World::Get().Destroy(gameObject());
}

}  // namespace Tamber
