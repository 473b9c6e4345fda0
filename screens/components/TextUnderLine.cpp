#include "screens/components/TextUnderLine.h"

#include <cmath>
#include <string>

#include "engine/content/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "lockwise/text/UiText.h"
#include "widgets/buttons/TBEventTriggerListener.h"

namespace lockwise {
namespace {
using ClickHandler = Tamber::TBEventTriggerListener::VoidDelegate1::Handler;
}  // namespace

void TextUnderLine::Start() {
  txt = gameObject()->GetComponent<engine::Text>();
  mEventTrigger = Tamber::TBEventTriggerListener::Get(gameObject());
  CreateUnderLine();
}

void TextUnderLine::CreateUnderLine() {
  engine::Text* text = txt.Get();
  if (!text) return;
  engine::GameObject* copy = engine::Instantiate(*gameObject(), transform(), false);
  if (!copy) return;
  engine::World& world = engine::World::Get();
  world.DestroyImmediate(copy->GetComponent<TextUnderLine>());
  // The copy must keep its underscores when the language is applied again.
  if (auto* lang = copy->GetComponent<LWLangText>()) world.DestroyImmediate(lang);
  copy->transform()->SetLocalPosition({0, 0, 0});
  engine::Text* line = copy->GetComponent<engine::Text>();
  m_line = line;
  line->SetRaycastTarget(false);
  // One underscore's width is its advance (two less one): a lone glyph's
  // measure also holds the ink reaching past it, which would leave the
  // line short by one underscore in five.
  line->SetText("__");
  const float two = line->preferredWidth();
  line->SetText("_");
  const float one = two - line->preferredWidth() > 0 ? two - line->preferredWidth() : line->preferredWidth();
  const long n = one > 0 ? std::lround(text->preferredWidth() / one) : 1;
  if (n > 1) line->SetText(std::string(static_cast<size_t>(n), '_'));
  AddTriggerListener();
}

void TextUnderLine::AddTriggerListener() {
  if (Tamber::TBEventTriggerListener* trigger = mEventTrigger.Get())
    trigger->OnClick.Add(ClickHandler::Bind<&TextUnderLine::TriggerCallBack>(this));
}

void TextUnderLine::TriggerCallBack(engine::GameObject*, engine::PointerEventData&) {}

void TextUnderLine::OnDestroy() {
  if (Tamber::TBEventTriggerListener* trigger = mEventTrigger.Get())
    trigger->OnClick.Remove(ClickHandler::Bind<&TextUnderLine::TriggerCallBack>(this));
}

}  // namespace lockwise
