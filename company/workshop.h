// The workshop: craftsmen find weapons by inspiration, develop them,
// manufacture units into stock and improve the shop's version of each
// weapon; the best researcher raises the shop's three techniques.
#pragma once

#include "tactics/tactic_id.h"

struct GameState;
struct Shop;
struct StaffMember;

constexpr int kTechniques = 3;  // polishing, forging, crafting
constexpr int kMaxTechLevel = 50;
constexpr int kWorkshopStartTick = 4800;

// Whether the member is a craftsman at work on weapon w today.
bool works_on(const StaffMember& m, int w);
// The last tick of today's workshop hours (every shop follows the player's).
int workshop_end_tick(const GameState& g);

// Daily: unlocks weapons up to the shop's unlock levels, then the
// inspiration check that may make one weapon developable.
void unlock_and_inspire(GameState& g, int shop);
// The inspiration difficulty of weapon w for the shop (0 when it would be
// skipped because the technique gap is 10 or more). gapless removes the gap.
int inspiration_difficulty(const GameState& g, int shop, int w, bool gapless);
// Makes weapon w developable for the shop as an inspiration or a tactic
// does: state, found day and, for the player's shop, the workshop window's
// "new" list and the log line.
void make_developable(GameState& g, int shop, int w);
// Appends w to the workshop window's "new" list unless it is there already.
void add_to_new_list(GameState& g, int w);

// Daily and after every completed development: the per-weapon development,
// production and research powers of the shop's working craftsmen.
void compute_workforce(GameState& g, int shop);
// Daily after the workforce: the technique research rates.
void compute_tech_rates(GameState& g, int shop);

// One tick of every active shop's workshop.
void workshop_tick(GameState& g);
void workshop_tick_shop(GameState& g, int shop);

void complete_development(GameState& g, int shop, int w);
void produce_unit(GameState& g, int shop, int w);
void improve(GameState& g, int shop, int w);
// Improvement points at which weapon w gains its next improvement level.
long long improve_threshold(const Shop& s, int w);
// Units of the weapon's first batch when its development completes.
int prototype_units(const Shop& s);

// Recounts total_stock, kinds_in_stock and kinds_per_category from the
// per-weapon stock (pickaxes count in total_stock, never as a kind).
void recount_stock(GameState& g, int shop);
