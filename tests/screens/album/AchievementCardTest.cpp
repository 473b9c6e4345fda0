// The achievement card: granted by VelAchDelayDisplay in a level's machine,
// it slides in from the right edge and out again; an achievement granted
// without isNow waits for the next card that starts (here the win panel's).

#include <any>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/ObjectBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fsm/Fsm.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "framework/ui/TBUIEvent.h"
#include "lockwise/levelend/AchievementMgr.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/shared/LWUIConfig.h"
#include "screens/album/AchievementCard.h"
#include "screens/hud/GameUI.h"
#include "screens/hud/HudTest.h"

namespace albumtest {
namespace {

using lockwise::AchievementCard;

// Grants achievements through small state machines built in the room, then checks which
// achievement card slides and what picture it shows. Each test looks up the HUD's card, calls
// Grant and runs frames, 60 to a game second, so that the card's x can be read at known times. An
// achievement that waits for a card is held by AchievementMgr, which the HUD's card and the win
// panel's card both draw from. A grant therefore has to come before the start of the card meant to
// show it.
class AchievementCardTest : public hudtest::HudTest {
 protected:
  // A machine in the room that enters VelAchDelayDisplay when told.
  void Grant(int id, bool isNow) {
    const std::string name = "Granter" + std::to_string(++m_granters);
    // Idle leaves only on GO, so adding the object grants nothing by itself and the caller picks
    // the moment. FINISHED then leads to Done, which has no way out, so one machine grants once.
    const nlohmann::json doc = {
        {"objects",
         {{{"name", name},
           {"components",
            {{{"type", "Fsm"},
              {"events", {"GO"}},
              {"states",
               {{{"name", "Idle"}, {"transitions", {{"GO", "Run"}}}},
                {{"name", "Run"},
                 {"actions", {{{"type", "VelAchDelayDisplay"}, {"AchievementID", id}, {"isNow", isNow}}}},
                 {"transitions", {{"FINISHED", "Done"}}}},
                {{"name", "Done"}}}}}}}}}}};
    auto roots = engine::ObjectBuilder::BuildAll(doc, "granter.scene.json");
    ASSERT_TRUE(roots.ok()) << roots.status().message();
    engine::GameObject* go = engine::World::Get().AddRoot(std::move(roots->front()));
    // The machine needs a frame to start; GO is of use only once it sits in Idle.
    Frames(1);
    engine::Fsm* fsm = engine::Fsm::FindOn(*go, "");
    ASSERT_NE(fsm, nullptr);
    fsm->SendEvent("GO");
    // No frame runs between the event and this check, so the grant is complete when Grant returns
    // and the caller's timing starts from here.
    EXPECT_EQ(fsm->activeStateName(), "Done");
  }
  AchievementCard* hudCard() const {
    return hud() ? hud()->gameObject()->GetComponentInChildren<AchievementCard>() : nullptr;
  }
  static std::vector<AchievementCard*> Cards() {
    std::vector<AchievementCard*> cards;
    engine::World::Get().ForEachActive([&](engine::GameObject& go) {
      if (auto* card = go.GetComponent<AchievementCard>()) cards.push_back(card);
      return true;
    });
    return cards;
  }
  static float X(const AchievementCard* card) { return card->transform()->localPosition().x; }
  // The picture is read from the image's override sprite, not from its plain sprite.
  static std::shared_ptr<engine::Sprite> Shows(const AchievementCard* card) {
    return card->m_Img->overrideSprite();
  }
  // The tests compare the pointers, so this relies on repeated loads of one path giving the same
  // sprite object.
  static std::shared_ptr<engine::Sprite> Picture(const char* path) {
    return engine::Resources::Load<engine::Sprite>(path);
  }
  static size_t EarnedCount() { return lockwise::LWUserDataManager::SP()->userData().Achievements.size(); }

  // Numbers the machines' names, so that several grants in one room stay distinct. It belongs to
  // the fixture object and keeps counting when a test calls TearDown and SetUp itself.
  int m_granters = 0;
};

TEST_F(AchievementCardTest, ANewAchievementGrantedAtOnceSlidesTheHudCardInAndOutAgain) {
  AchievementCard* card = hudCard();
  ASSERT_NE(card, nullptr);
  EXPECT_FLOAT_EQ(X(card), 0.0f);
  Grant(3, true);
  EXPECT_TRUE(lockwise::LWUserDataManager::SP()->IsAchievement(3));
  EXPECT_EQ(Shows(card), Picture("Achievement/ach_climber"));
  EXPECT_EQ(lockwise::AchievementMgr::SP()->GetAchievementVo(), nullptr) << "the card took it";

  // Sampled in game seconds after the grant: in by 0.55 s, out from 1.5 s, gone at 2.0 s.
  const struct {
    // Game seconds since the grant, not since the previous sample. The bounds are negative because
    // the card rests at x 0 and slides left to -200.
    float at;
    float lo, hi;
  } samples[] = {{0.3f, -199.0f, -1.0f},
                 {0.6f, -200.0f, -199.9f},
                 {1.45f, -200.0f, -199.9f},
                 {1.7f, -199.0f, -1.0f},
                 {2.05f, -0.1f, 0.0f}};
  float seconds = 0;
  for (const auto& s : samples) {
    // Only the frames still missing are run, and the half rounds to the nearest whole frame: from
    // 0.6 s to 1.45 s is 0.85 * 60 = 51 frames.
    const int frames = static_cast<int>((s.at - seconds) * 60.0f + 0.5f);
    Frames(frames);
    // Adds the time really run rather than the time asked for, so rounding in one step does not
    // build up in the next.
    seconds += static_cast<float>(frames) / 60.0f;
    EXPECT_GE(X(card), s.lo) << s.at << " s";
    EXPECT_LE(X(card), s.hi) << s.at << " s";
  }
}

// Which card slides, and with which picture, for grants in a row (the last
// one with isNow), an earlier earned achievement among them or not.
TEST_F(AchievementCardTest, OnlyANewlyEarnedAchievementReachesACardTheOneListeningOrTheNextToStart) {
  struct Grant_ {
    int id;
    bool isNow;
  };
  // In the third case the grant of 3 brings nothing new but still starts the HUD card, which then
  // shows the waiting 5. In the fourth, 6 takes the place of 5, so 5 never reaches a card.
  const struct {
    const char* name;
    std::vector<int> earnedBefore;
    std::vector<Grant_> grants;
    const char* hudShows;  // null: the HUD card stays out
    const char* winShows;  // the win panel's card once it opens
  } cases[] = {
      {"an earned one at once", {3}, {{3, true}}, nullptr, nullptr},
      {"a new one for later", {}, {{4, false}}, nullptr, "Achievement/ach_clockmaker"},
      {"an earned one at once while a new one waits",
       {3},
       {{5, false}, {3, true}},
       "Achievement/ach_light",
       nullptr},
      {"the later of two new ones waits",
       {},
       {{5, false}, {6, false}},
       nullptr,
       "Achievement/ach_codebreaker"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.name);
    // The first case uses the game that the fixture has already started; each later one needs a
    // fresh start, or earned achievements would carry over.
    if (i > 0) {  // a new player
      TearDown();
      SetUp();
    }
    // Written straight to the user data, so these count as earned without a grant having run.
    for (int id : c.earnedBefore) lockwise::LWUserDataManager::SP()->SetAchievement(id);
    const size_t earned = EarnedCount();
    size_t fresh = 0;
    for (const Grant_& g : c.grants) {
      // Has to be asked before Grant, which records the achievement. In the third case 3 is
      // already earned and 5 is not, so fresh ends at 1 and the total at 2.
      if (!lockwise::LWUserDataManager::SP()->IsAchievement(g.id)) ++fresh;
      Grant(g.id, g.isNow);
    }
    EXPECT_EQ(EarnedCount(), earned + fresh) << "each achievement is recorded once";
    AchievementCard* hud = hudCard();
    ASSERT_NE(hud, nullptr);
    // One second after the last grant a started card is fully in: it arrives by 0.55 s and leaves
    // from 1.5 s.
    Frames(60);
    if (c.hudShows) {
      EXPECT_FLOAT_EQ(X(hud), AchievementCard::kSlideX);
      EXPECT_EQ(Shows(hud), Picture(c.hudShows));
    } else {
      EXPECT_FLOAT_EQ(X(hud), 0.0f);
    }

    // Opening the win panel starts a second card, which takes whatever still waits. The HUD's card
    // must have been checked before this, as it slides out during the next 60 frames.
    Raise(Tamber::TBUIEvent::UIShow, {std::any(lockwise::LWUIConfig::GameWinPanel)});
    Frames(60);
    std::vector<AchievementCard*> cards = Cards();
    ASSERT_EQ(cards.size(), 2u) << "the HUD's and the win panel's";
    // Picks the card that is not the HUD's, so the order in which the world is walked does not
    // matter.
    AchievementCard* win = cards[0] == hud ? cards[1] : cards[0];
    if (c.winShows) {
      EXPECT_FLOAT_EQ(X(win), AchievementCard::kSlideX);
      EXPECT_EQ(Shows(win), Picture(c.winShows));
    } else {
      EXPECT_FLOAT_EQ(X(win), 0.0f);
    }
    // Holds in every case: a waiting achievement has been taken by one of the two cards or
    // replaced by a later one.
    EXPECT_EQ(lockwise::AchievementMgr::SP()->GetAchievementVo(), nullptr);
  }
}

}  // namespace
}  // namespace albumtest
