// Working conditions of a shop's employees: shifts, the pay decision for the
// coming month end, rotation holidays, workshop hours, and what happens when
// somebody leaves.
#pragma once

struct GameState;
struct Shop;

enum PayAction { kPayNone = 0, kPayRaise = 1, kPayCut = 2, kPayDismiss = 3 };

// Whether the shop closes on one weekday every week.
bool has_weekly_holiday(const Shop& s);
// The monthly holidays taken in rotation (the weekly closing days aside).
int rotation_holidays(const Shop& s);

// 1 when today is the member's rotation day off (or the shop's closing day).
int is_rotation_holiday(GameState& g, int member);

// The staff window's drag and drop: the member works at `post` from the
// next daily update on. Returns 1, or 0 when the post does not fit the
// member's role or the member is not employed.
int set_shift(GameState& g, int member, int post);
// The pay folders: raise, cut or dismissal, applied at the month end.
// Returns 1, or 0 for an unknown action or a member who is not employed.
int set_pay_action(GameState& g, int member, int action);

// Refills the staff windows' pay folders from the pay decisions of the
// player's employees, in the order of the staff list.
void rebuild_pay_folders(GameState& g);

// The member leaves its shop: resignation, or dismissal when `dismissed`.
void leave(GameState& g, int member, bool dismissed);

// Bounds of the workshop hours the craftsman window's arrows can set.
int workshop_hours_floor(const Shop& s);
int workshop_hours_ceiling(const Shop& s);
// One click on an arrow: the next week's hours move by 3 (direction +1 or
// -1) within the bounds.
void step_next_workshop_hours(GameState& g, int shop, int direction);
// At the start of every week the chosen hours take effect.
void weekly_workshop_hours(GameState& g, int shop);
