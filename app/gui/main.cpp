// Program start: settings, window, the main run, settings again at exit.
#include "app/gui/main_run.h"

int main() {
    return program_main();
}
