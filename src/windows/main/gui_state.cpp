#include "windows/main/gui_state.h"

int g_accept_state = 0;
bool g_results_from_file = false;
std::atomic<bool> g_optimisation_done{false};
