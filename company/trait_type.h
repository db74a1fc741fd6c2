// A staff member's trait (StaffMember::trait): saved as these numbers, which
// also index the trait texts. The comment after each says what it does.
#pragma once

enum TraitType : int {
    kTraitNone = 0,
    kTraitSoundSleeper = 1,   // recovers 1.2 times as fast
    kTraitDeepSleeper = 2,    // recovers 1.5 times as fast
    kTraitCarefree = 3,       // stress builds slowly
    kTraitNervous = 4,        // stress builds fast
    kTraitSickly = 5,         // falls ill or is hurt twice as often
    kTraitUnbreakable = 6,    // never falls ill or is hurt
    kTraitCheerful = 7,       // motivation rises easily
    kTraitSlacker = 8,        // motivation rises slowly
    kTraitFighter = 9,        // motivation rises very easily
    kTraitGenius = 10,        // needs half the experience for a level
    kTraitClumsy = 11,        // needs twice the experience for a level
    kTraitCharisma = 12,      // abilities grow faster
    kTraitMediocre = 13,      // abilities grow slower
    kTraitShopGirl = 14,      // advertising power
    kTraitPushy = 15,         // sells one more unit
    kTraitWeaponBook = 16,    // no penalty off the own counter
    kTraitVeryHappy = 17,     // a customer leaves fondest of the shop
    kTraitSmile = 18,         // fonder than with an ordinary clerk
    kTraitSurly = 19,         // feelings stay as they were
    kTraitManagement = 20,    // MP recovery + 0.2
    kTraitForesight = 21,     // MP recovery + 0.5
    kTraitNeverPushy = 22,    // never sells several units at once
    kTraitVeryPushy = 23,     // always sells four units
    kTraitAstrology = 24,     // applicants' abilities show more often
    kTraitHammerGirl = 25,    // advertising power, for a craftsman
    kTraitGreedy = 26,        // asks for a higher wage
    kTraitModest = 27,        // asks for a lower wage
    kTraitScholar = 28,       // research experience 1.5 times
    kTraitGreatScholar = 29,  // research experience twice
    kTraitBrightIdea = 30,    // develops twice as fast, inspired more often
    kTraitInventor = 31,      // develops three times as fast, inspired more often
    kTraitBlank = 32,         // shows as none; may turn into any trait
    kTraitKaizen = 33,        // improvement experience twice
    kTraitInnovator = 34,     // improvement experience three times
    kTraitContrarian = 35,    // improvement experience taken away
    kTraitCount = 36,
};
