// What a shop has of each weapon (Shop::weapon_state): saved as these
// numbers, and ordered, so "at least developable" is a comparison.
#pragma once

enum WeaponState : int {
    kWeaponLocked = -1,      // not yet within the shop's reach
    kWeaponUnlocked = 0,     // can be found by inspiration
    kWeaponDevelopable = 1,  // found: craftsmen can develop it
    kWeaponDeveloped = 2,    // on sale
};
