// The sound effects by the moment they mark. The simulation asks its front
// end for them by these numbers; the asset tables load one file per number.
#pragma once

enum SoundEffect : int {
    kSoundMonthReview = 0,  // a month has ended and its review opens
    kSoundTacticUsed = 1,   // the player's shop carried out a tactic
    kSoundDeveloped = 2,    // the player's shop completed a development
    kSoundConfirm = 3,      // OK buttons, accepted drops, a reserved tactic
    kSoundWindow = 4,       // a window opens, closes or folds; menu actions
    kSoundDevelopable = 5,  // an inspiration: a weapon became developable
    kSoundSelect = 6,       // selection clicks in lists and tabs; a refused order
    kSoundBird = 7,
    kSoundBossDefeated = 8,  // a dungeon's boss fell to the player's customers
    kSoundCoin = 9,
    kSoundCompanyEvent = 10,  // a random company event hit the player's shop
    kSoundCount = 11,
};
