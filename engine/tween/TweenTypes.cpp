/*
 * Makes tweens usable from content and sets them running: it registers the two enums and the
 * component under their content names, then hooks the tween store into the frame loop.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"

namespace engine {

void RegisterTweenTypes() {
  // A second run would add another phase hook, and tweens would then advance twice per frame.
  static bool done = false;
  if (done) return;
  done = true;

  // Built from the table behind EaseNames, so an ease added there is registered without a change
  // here.
  EnumInfo ease;
  ease.name = "Ease";
  for (const EaseNamed& n : EaseNames())
    ease.values.emplace_back(std::string(n.name), static_cast<int>(n.ease));
  TypeRegistry::Get().AddEnum(typeid(Ease), std::move(ease));

  using TA = TweenAnimation;
  // This list is kept by hand: a new Property value needs an entry here as well as a case in Play.
  RegisterEnum<TA::Property>("TweenProperty", {{"Position", TA::Property::Position},
                                               {"LocalPosition", TA::Property::LocalPosition},
                                               {"LocalX", TA::Property::LocalX},
                                               {"LocalY", TA::Property::LocalY},
                                               {"Scale", TA::Property::Scale},
                                               {"Rotation", TA::Property::Rotation},
                                               {"AnchoredPosition", TA::Property::AnchoredPosition},
                                               {"AnchoredX", TA::Property::AnchoredX},
                                               {"AnchoredY", TA::Property::AnchoredY},
                                               {"Color", TA::Property::Color},
                                               {"Alpha", TA::Property::Alpha}});
  // The strings are the keys used in content, so renaming one breaks existing content even if the
  // member keeps its name.
  RegisterComponent<TA>("TweenAnimation")
      .Field("property", &TA::m_property)
      .Field("to", &TA::m_to)
      .Field("value", &TA::m_value)
      .Field("color", &TA::m_color)
      .Field("useFrom", &TA::m_useFrom)
      .Field("from", &TA::m_from)
      .Field("fromValue", &TA::m_fromValue)
      .Field("fromColor", &TA::m_fromColor)
      .Field("duration", &TA::m_duration)
      .Field("delay", &TA::m_delay)
      .Field("ease", &TA::m_ease)
      .Field("loops", &TA::m_loops)
      .Field("yoyo", &TA::m_yoyo)
      .Field("realtime", &TA::m_realtime)
      .Field("playOnStart", &TA::m_playOnStart)
      .Field("onComplete", &TA::m_onComplete)
      .Method("Play", &TA::Play)
      .Method("Kill", &TA::Kill);

  // Up to 1024 slots can be listed as free before those lists have to grow.
  TweenSystem::Reserve(1024);
  // Both clocks are passed on because each tween chooses its own through its realtime flag.
  Engine::AddPhaseHook(Engine::Phase::Animation,
                       [] { TweenSystem::Advance(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

}  // namespace engine
