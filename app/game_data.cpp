/*
 * Reads the data files into g.data, applies them to staff and shops, and returns the read's
 * result.
 */
#include "app/game_data.h"

#include "company/staff.h"
#include "data/loader.h"
#include "world/game_state.h"

int load_data_files(GameState& g) {
    int result = read_data_files(g.data);
    apply_staff_file(g);
    apply_shop_file_values(g);
    return result;
}
