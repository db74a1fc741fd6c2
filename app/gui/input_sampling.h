// Reading the mouse and the quit request from the kit once per loop pass.
#pragma once

// Refreshes input() from the kit. Returns 1.
int sample_input();
// -1 when the window was closed or Escape is down, 1 otherwise. Every loop
// calls it once per pass and leaves when it returns -1.
int quit_requested();
