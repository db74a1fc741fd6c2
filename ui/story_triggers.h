// The tutorial's story: at the day and hour of each story event the event's
// scene plays once, and then the event changes the game (unlocks windows,
// opens help, brings customers, a rival or a quota) until the last event
// ends the tutorial. The changes are plain simulation operations, so a
// headless run follows the same story without showing any scene.
#pragma once

struct GameState;

// The story events the triggers look at, in the order they are checked.
constexpr int kStoryEventList[] = {0,  20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                                   33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45};
// The event that ends the tutorial, and the result it leaves.
constexpr int kTutorialFinalEvent = 41;
constexpr int kTutorialClearedCode = 15;

// Called by the clock at every full hour. In the tutorial mode, each story
// event scheduled for this day and hour that has not been played yet plays
// its scene through the front end, is marked played and applies its change;
// the game is then left stopped. Other modes have no story.
void check_story_triggers(GameState& g);

// Once a month in the tutorial, the hour the store room first holds the
// month's pickaxes while a craftsman still makes them: the game stops and a
// message tells the player to move him back to weapons. Called by
// check_story_triggers; other modes are never told.
void tell_pickaxe_quota_met(GameState& g);
constexpr const char* kPickaxeQuotaMetMessage =
    "今月のつるはしがそろいました--職人の窓で、つるはし担当を--武器の上へ運び直しましょう";

// What story event `event` changes in the game, once its scene has ended.
void apply_story_event(GameState& g, int event);

// Whether the tutorial has been played to its end.
bool tutorial_finished(const GameState& g);
