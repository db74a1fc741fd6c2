/*
 * Keeps the outcome of the last save in one static record for the program run and turns it into
 * what the player reads. report_save_outcome compares each outcome with the previous one, and only
 * a change from working to failing, or back, writes to standard error and the management log. The
 * play-screen notice and the leave-game question read the same record. reset_save_reports clears
 * it between play-throughs.
 */
#include "frontend/save_report.h"

#include <cstdio>
#include <cstring>

#include "core/sjis.h"
#include "world/event_log.h"
#include "world/game_state.h"

namespace {

struct Reports {
    SaveOutcome last;
    bool recovered = false;  // saving worked again after failures,
    int recovered_day = 0;   // on this day
};

Reports& reports() {
    static Reports r;
    return r;
}

}  // namespace

void report_save_outcome(GameState& g, const SaveOutcome& outcome) {
    Reports& r = reports();
    // Read before `last` is overwritten. Because a fresh record starts with ok true, the first
    // failure of a run is always told.
    const bool was_failing = !r.last.ok;
    r.last = outcome;
    if (!outcome.ok && !was_failing) {
        r.recovered = false;
        std::fprintf(stderr, "zorvelan: cannot save the game into %s: %s\n", outcome.folder.c_str(),
                     std::strerror(outcome.error));
        add_log(g, "セーブできません：" + save_failure_why(outcome), 0, kLogRegion);
    } else if (outcome.ok && was_failing) {
        r.recovered = true;
        r.recovered_day = g.day;
        std::fprintf(stderr, "zorvelan: saving into %s works again\n", outcome.folder.c_str());
        add_log(g, "セーブできるようになりました", 0, kLogRegion);
    }
}

bool saves_failing() {
    return !reports().last.ok;
}

const SaveOutcome& last_save_outcome() {
    return reports().last;
}

void reset_save_reports() {
    reports() = Reports{};
}

std::string save_failure_where(const SaveOutcome& outcome) {
    return outcome.folder.empty() ? std::string("（保存先のフォルダ）") : outcome.folder;
}

std::string save_failure_why(const SaveOutcome& outcome) {
    return outcome.error != 0 ? std::string(std::strerror(outcome.error)) : "原因不明";
}

std::string save_notice(const GameState& g) {
    const Reports& r = reports();
    if (!r.last.ok)
        return "セーブできません　" + save_failure_where(r.last) + "（" + save_failure_why(r.last) +
               "）";
    // The recovery notice lasts only while g.day equals the day it was recorded.
    if (r.recovered && r.recovered_day == g.day) return "セーブできるようになりました";
    return {};
}

SaveFailedQuestion save_failed_question(const SaveOutcome& outcome, bool quitting) {
    // A deep folder keeps its end, the part that names it.
    constexpr int kWhereBytes = 44;
    std::string where = save_failure_where(outcome);
    if (sjis_length(where) > kWhereBytes) {
        // Starts kWhereBytes - 2 bytes from the end, leaving room for the ellipsis. For example, a
        // 60-byte ASCII path starts at byte 18 and keeps 42 bytes. UTF-8 continuation bytes (top
        // bits 10) are skipped so the cut never splits a character.
        std::size_t from = where.size() - std::size_t(kWhereBytes - 2);
        while (from < where.size() && (static_cast<unsigned char>(where[from]) & 0xC0) == 0x80)
            ++from;
        // Moves one character further until the tail measures at most 42 by sjis_length.
        while (sjis_length(std::string_view(where).substr(from)) > kWhereBytes - 2) {
            ++from;
            while (from < where.size() && (static_cast<unsigned char>(where[from]) & 0xC0) == 0x80)
                ++from;
        }
        where = "…" + where.substr(from);
    }
    SaveFailedQuestion q;
    q.heading = "ゲームを保存できませんでした";
    q.where = "保存先：" + where;
    q.why = "理由：" + save_failure_why(outcome);
    q.retry = "もう一度試す";
    q.give_up = quitting ? "保存せずに終了" : "保存せずに戻る";
    return q;
}
