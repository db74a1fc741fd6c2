/*
 * Builds the result screen from g.victory_code, decoding the winning shop and the kind of win. It
 * returns the default empty view when no result is stored, and also when either decoded value is
 * out of range. A bankruptcy gets a fixed line and no winner name.
 */
#include "company/result_view.h"

#include "company/victory.h"
#include "world/game_state.h"

ResultView result_view(const GameState& g) {
    ResultView v;
    if (g.victory_code < 0) return v;
    v.winner = victory_shop(g.victory_code);
    v.kind = victory_kind(g.victory_code);
    // An out-of-range code is treated like no result at all.
    if (v.winner < 0 || v.winner >= kShopCount || v.kind < 0 || v.kind > kBankruptcy) {
        v.winner = -1;
        v.kind = -1;
        return v;
    }
    // A bankruptcy is stored under the player's own shop, yet it is a defeat.
    v.player_won = player_won(g);
    v.heading = v.player_won ? "Congratulations!!!" : "   you defeat    ";
    v.text = victory_text(g);
    if (v.kind == kBankruptcy) {
        v.line = "借金が会社の価値を上回り、店は人手に渡った。";
        return v;
    }
    v.winner_name = g.shops[v.winner].name;
    if (v.player_won)
        v.line = v.winner_name + "がゾルベラン一の武器屋となった！";
    else
        v.line = v.winner_name + "に先を越されてしまった……";
    return v;
}
