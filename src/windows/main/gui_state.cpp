#include "windows/main/gui_state.h"

int g_accept_state = 0;
std::atomic<bool> g_optimisation_done{false};
