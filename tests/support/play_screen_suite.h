// A test suite on the real play screen: one headless game for the whole
// suite (the kit started and every picture loaded once), mode 1 after
// `Days` simulated days, put back to the new-game window layout, stopped
// and silent before every test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/gui/screen_fixture.h"
#include "ui/windows.h"
#include "world/game_state.h"
#include "world/presenter.h"

template <int Days>
class PlayScreenSuite : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        fixture_ = new ScreenFixture;
        ASSERT_TRUE(open_screen_fixture(*fixture_, ZV_BUILD_DIR, 1024, 768, 1, Days, &error))
            << error;
    }
    static void TearDownTestSuite() {
        close_screen_fixture(*fixture_);
        delete fixture_;
        fixture_ = nullptr;
    }
    void SetUp() override {
        g_ = fixture_->game.get();
        reset_window_layout(*g_);
        g_->view.running_speed = 0;  // the clock stands still unless a test starts it
        g_->view.tooltips_on = 0;
        g_->frontend = silent_presenter();
    }

    static inline ScreenFixture* fixture_ = nullptr;
    GameState* g_ = nullptr;
};
