// Printing the parts and the stock grid and the parts' adhesive labels. The printouts are not
// built yet: nothing is printed and nothing is asked.

#include "windows/main/main_window.h"

void Tf_main_window::print_table_grid(wxGrid&, const wxString&, bool, const char*, const char*) {}

void Tf_main_window::print_parts_adhesive_labels() {}
