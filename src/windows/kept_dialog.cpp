#include "windows/kept_dialog.h"

#include "windows/program_icon.h"
#include "windows/whole_window.h"

void t_kept_dialog_base::destroy() { delete dialog_.get(); }

void t_kept_dialog_base::keep(wxDialog* made)
{
    give_program_icon(*made);
    drop_late_showings(*made);
    dialog_ = made;
}
