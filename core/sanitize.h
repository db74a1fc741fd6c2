// Marks a function whose own reads and writes AddressSanitizer should not
// check: only for the hottest loops whose indices are bounded where they are
// computed, where the checks cost a sanitized soak most of its time and can
// find nothing. UndefinedBehaviorSanitizer still checks them, and the
// functions they call are checked as usual (neither compiler inlines a
// checked function into an unchecked one).
#pragma once

#if defined(__GNUC__) || defined(__clang__)
#define ZV_NO_ADDRESS_CHECKS __attribute__((no_sanitize_address))
#else
#define ZV_NO_ADDRESS_CHECKS
#endif
