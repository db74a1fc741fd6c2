// Program start: settings, window, the main run, settings again at exit.
#include "app/gui/main_run.h"

int main(int argc, char** argv) {
    return program_main(argc, argv);
}
