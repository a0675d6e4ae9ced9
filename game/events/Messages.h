// The names of the game's messages, in one place: the hub messages that its channels broadcast, and the display
// events that rise through the display tree to the game screen and the shell. The strings are the game's own and
// never change; code names a message only through these constants.
#pragma once

namespace events::msg {

// ---- hub messages -----------------------------------------------------------------------------------------------
inline constexpr const char* TICKER = "Ticker";          // the frame ticker, every frame, with {dt, factor}
inline constexpr const char* RESIZE = "RESIZE";          // the screen model changed its size
inline constexpr const char* DAYNIGHT = "DAYNIGHT";      // day or night switched ({day})
inline constexpr const char* CHANGE = "CHANGE";          // a medal was won ({idx})
inline constexpr const char* FOOD_MOVE = "FOOD_MOVE";    // a food is dragged ({obj}) or let go ({obj: none})
inline constexpr const char* MOVE_CHECK = "MOVE_CHECK";  // a dragged item is over a hall ({view})
inline constexpr const char* ESCALATOR = "Escalator";    // a character rode to an escalator's end ({_data}); unheard

// ---- display events ---------------------------------------------------------------------------------------------
// The drag protocol (DragEvent).
inline constexpr const char* DRAG_START = "drag_start";
inline constexpr const char* DRAG_DROP = "drag_drop";
// Game events (ExEvent).
inline constexpr const char* QA = "QA";
inline constexpr const char* QA_QUIT = "QAQuit";         // the quiz page closed
inline constexpr const char* REQUEST_ADS = "RequestAds";  // the quiz page's every second close; nothing acts on it
inline constexpr const char* SELECT_BOOK = "SelectBook";
inline constexpr const char* LAMP = "Lamp";
inline constexpr const char* SHOW_SMOKE = "ShowSmoke";
inline constexpr const char* SHOW_DUAN_ZAO_ANI = "ShowDuanZaoAni";
inline constexpr const char* PERSON_PANEL_MOVE = "PersonPanelMove";
inline constexpr const char* PLAY_ANIMATION = "PlayAnimation";
// The shell's screens and the button bar.
inline constexpr const char* LOAD_COMPLETED = "LoadCompleted";
inline constexpr const char* START_COMPLETE = "StartComplete";
inline constexpr const char* BACK_2_MAIN = "Back2Main";
inline constexpr const char* BACK_TO_HALL = "back2Hall";
inline constexpr const char* CLICK_EFFECT = "CLICK_EFFECT";
// The curtain between the selection page and a hall.
inline constexpr const char* ZHUAN_CHANG_MIDDLE = "ZhuanChangMiddle";
inline constexpr const char* ZHUAN_CHANG_COMPLETE = "ZhuanChangComplete";
// One-shot effects.
inline constexpr const char* MASK_COMPLETE = "MaskComplete";
inline constexpr const char* BOMB_COMPLETE = "BombComplete";
// The hall intro video and its wait panel, sent on themselves.
inline constexpr const char* MOVIE_COMPLETE = "MovieComplete";  // the video ended or was skipped
inline constexpr const char* NETWORK_OK = "NetworkOK";          // the wait panel found the network

}  // namespace events::msg
