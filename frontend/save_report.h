// Telling the player when saves fail. A save that cannot be written must
// never be lost in silence, yet a folder that stays unwritable must not
// fill the log with one line a morning: the first failure of a run of them
// is told (the management log, a notice on the play screen and standard
// error), and so is the first save that works again.
#pragma once

#include <string>

struct GameState;

// What one save came to.
struct SaveOutcome {
    bool ok = true;
    std::string folder;  // the folder written to
    int error = 0;       // errno of the failure
};

// Takes in the outcome of a save of `g` (a failure or success after a run of
// failures is told; anything else passes without a word).
void report_save_outcome(GameState& g, const SaveOutcome& outcome);
// Whether the last save reported failed.
bool saves_failing();
// The outcome of the last save reported.
const SaveOutcome& last_save_outcome();
// Forgets the reports of an earlier play-through.
void reset_save_reports();

// What the player reads about a failure: where and why, one line each.
std::string save_failure_where(const SaveOutcome& outcome);
std::string save_failure_why(const SaveOutcome& outcome);
// The notice the play screen shows ("" when none): while saves fail, and
// on the day they work again.
std::string save_notice(const GameState& g);

// The question asked when the save at leaving a game failed: what happened,
// where and why, and the two answers.
struct SaveFailedQuestion {
    std::string heading;  // "ゲームを保存できませんでした"
    std::string where;    // the folder, its end kept when it is long
    std::string why;
    std::string retry;    // "もう一度試す"
    std::string give_up;  // "保存せずに終了" or, back to the title, "保存せずに戻る"
};
SaveFailedQuestion save_failed_question(const SaveOutcome& outcome, bool quitting);
