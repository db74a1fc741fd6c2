// The result screen at the end of a play-through: who won, how, and the two
// ways on (back to the title, or keep playing).
#pragma once

#include <string>
#include <vector>

struct GameState;

constexpr const char* kBackToTitle = "タイトルへ戻る";
constexpr const char* kKeepPlaying = "まだ戻らない";
constexpr int kResultHelpTopic = 17;  // shown once before the first result

struct ResultView {
    bool player_won = false;  // false also for the player's bankruptcy
    int winner = -1;          // shop index of the stored result
    int kind = -1;            // 0..11 goals, 12 bankruptcy
    std::string heading;      // "Congratulations!!!" or "   you defeat    "
    std::string text;         // the winning or losing text ("--" ends lines)
    std::string winner_name;  // the winning shop's name ("" for a bankruptcy)
    std::string line;         // who reached the goal, in a sentence
};

// The screen of the stored result (victory_code); an empty view when no
// shop has won.
ResultView result_view(const GameState& g);
