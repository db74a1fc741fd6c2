// The names of the game modes and difficulties as the menus and windows
// show them.
#pragma once

constexpr int kModeCount = 18;
constexpr int kDifficultyCount = 4;

// Indexed by mode number; mode_name returns an empty string outside 0..17 instead of reading past
// the array.
constexpr const char* kModeNames[kModeCount] = {
    "初めての武器屋", "自由経済",       "メダルの王",     "拝金主義",           "千客万来",
    "株を育てて",     "シェアNo1",      "つるはし大好き", "開拓最前線",         "無双の斧",
    "究極の槍",       "至高の剣",       "完璧の弓",       "ウェポンマイスター", "アイスエイジ",
    "閃き道場",       "大ハンター時代", "時代の終わり",
};

// Indexed by difficulty; difficulty_name returns an empty string for any index outside 0..3.
constexpr const char* kDifficultyNames[kDifficultyCount] = {"Normal", "Hard", "Maniac",
                                                            "Death March"};

inline const char* mode_name(int mode) {
    return mode >= 0 && mode < kModeCount ? kModeNames[mode] : "";
}
inline const char* difficulty_name(int d) {
    return d >= 0 && d < kDifficultyCount ? kDifficultyNames[d] : "";
}
