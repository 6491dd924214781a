#include "windows/main/gui_state.h"

t_accept_state g_accept_state = t_accept_state::none;
std::atomic<bool> g_optimisation_done{false};
