// Recruitment: job seekers choosing a shop every month, what the shops can
// see of them, offers and hiring, the random names of generated members and
// the staff each game mode starts with.
#pragma once

struct GameState;
struct NameLists;
struct StaffMember;

// Name gender of a character class (appearance % 100).
enum NameGender { kMaleName = 0, kFemaleName = 1, kEitherName = 2 };
int name_gender(int appearance);

// Names pool slots 100..499 from the two name lists. `loaded` is 0 for a
// new game, which first draws fresh name indices from shuffled lists, and 1
// after a load, which only rebuilds the names from the saved indices.
// Returns 1, or -1 when a list cannot be opened (no name changes then).
int assign_names(GameState& g, int loaded);
// The same with lists already read.
int assign_names(GameState& g, int loaded, const NameLists& lists);

// A job seeker's monthly choice of the shop to apply to (also for a member
// who has just come back or has just left a shop).
void place_job_seeker(GameState& g, int member);
// Every shop learns the rows of every member its insight reveals.
void reveal_all(GameState& g);
// The player's click on an applicant: offer or cancel it.
void toggle_offer(GameState& g, int member);
// Turns a member into an employee of the shop.
void hire(GameState& g, int member, int shop);

// The staff window's folders of the player's shop: the shift folder of the
// member's next post (craftsmen by weapon, clerks after the 400 weapons by
// sales counter) and the pay folder of its pay decision and role.
int staff_grouping_of(const StaffMember& m);
int pay_grouping_of(const StaffMember& m);
void add_to_staff_folders(GameState& g, int member);
void remove_from_staff_folders(GameState& g, int member);
// Drawn height of a folder holding `count` icons (seven to a 40-pixel row).
int folder_height_for(int count);

// The mode's shop layout: the player's shop and the number of active shops.
int mode_player_shop(int mode);
int mode_shop_count(int mode);
// The mode's hunter settings at difficulty d: the newcomer rate and the
// number of hunters a new game starts with.
int mode_growth(int mode, int d);
int mode_starting_hunters(int mode, int d);

// The mode's own set-up (g.game_mode, g.difficulty): shop layout, starting
// staff, hunter growth and the tutorial's special values.
void start_staff(GameState& g, int mode);
