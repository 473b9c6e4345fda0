#pragma once
// Event tags of the escape-game framework, dispatched by the event manager.
// Each tag's arguments (boxed, by position):
//
//   GameTouchBan                   bool: touches allowed
//   GameOver                       none
//   PickUpItem                     int: item id
//   DeleteItem                     int: item id; bool: delete the whole pile
//   BagAddItem                     none
//   BagDragItem                    the bag slot being dragged
//   BagItemDrop                    bool: the dropped item is used up
//   ChangeStage                    int step (+1 or -1), or int 0 and int absolute stage
//   LevelWin                       none
//   Achievement                    int: achievement id
//   ShowRectADS                    none
//   LWUI_GameUI_UpdateStageBtn     int: -1 one stage, 0 first, 1 middle, 2 last
//   LWUI_GameUI_VisbleStageBtnBox  bool: visible; int: reason mask
//   LWUI_GameUI_AddChild           the view of a panel
//   LWUI_GameUI_UpdateTipBtn       none
//   PDAchievement                  int: achievement id (for the achievement card,
//                                  raised right after Achievement)
//
// Tags are compared exactly (case-sensitive); content uses the same strings.

#include <array>
#include <string_view>

namespace lockwise {

struct LWEvent {
  static constexpr const char* GameTouchBan = "GameTouchBan";
  static constexpr const char* GameOver = "GameOver";
  static constexpr const char* PickUpItem = "PickUpItem";
  static constexpr const char* DeleteItem = "DeleteItem";
  static constexpr const char* BagAddItem = "BagAddItem";
  static constexpr const char* BagDragItem = "BagDragItem";
  static constexpr const char* BagItemDrop = "BagItemDrop";
  static constexpr const char* ChangeStage = "ChangeStage";
  static constexpr const char* LevelWin = "LevelWin";
  static constexpr const char* Achievement = "Achievement";
  static constexpr const char* ShowRectADS = "ShowRectADS";
  static constexpr const char* LWUI_GameUI_UpdateStageBtn = "LWUI_GameUI_UpdateStageBtn";
  static constexpr const char* LWUI_GameUI_VisbleStageBtnBox = "LWUI_GameUI_VisbleStageBtnBox";
  static constexpr const char* LWUI_GameUI_AddChild = "LWUI_GameUI_AddChild";
  static constexpr const char* LWUI_GameUI_UpdateTipBtn = "LWUI_GameUI_UpdateTipBtn";
  static constexpr const char* PDAchievement = "PDAchievement";
};

// State-machine events that code sends to machines or listens for by name,
// beyond those content names in its actions and transitions. The content
// check counts them as sent and heard; a test holds these lists to the sources.
struct LWFsmEvent {
  // Sent by a machine to itself when every action of its state finished.
  static constexpr std::string_view Finished = "FINISHED";

  static constexpr std::array<std::string_view, 1> SentByCode = {Finished};
  static constexpr std::array<std::string_view, 0> HeardByCode = {};
};

}  // namespace lockwise
