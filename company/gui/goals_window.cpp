#include "company/gui/goals_window.h"

int draw_goals_window(const GameState&, const ContentArea&) { return 207; }
