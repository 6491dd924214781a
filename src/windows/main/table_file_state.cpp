#include "windows/main/table_file_state.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/stattext.h>

#include <utility>

t_table_file_state::t_table_file_state(t_table_file_rules rules, t_saved_flag saved_flag)
    : rules_(rules), saved_flag_(std::move(saved_flag))
{
}

void t_table_file_state::show_on(wxButton* save_button, wxStaticText* file_line)
{
    save_button_ = save_button;
    file_line_ = file_line;
}

bool t_table_file_state::unsaved() const
{
    const std::uint8_t* saved = saved_flag_();
    return edited_ || (saved != nullptr && *saved == 0);
}

void t_table_file_state::set_saved(std::uint8_t saved)
{
    if (std::uint8_t* flag = saved_flag_()) *flag = saved;
}

void t_table_file_state::opened(const std::wstring& path)
{
    path_ = path;
    edited_ = false;
    refresh();
}

void t_table_file_state::chosen(const std::wstring& path) { path_ = path; }

void t_table_file_state::save_ended(bool written)
{
    if (!written) path_.clear();
    refresh();
}

void t_table_file_state::filled()
{
    edited_ = false;
    refresh();
}

void t_table_file_state::edited()
{
    edited_ = true;
    refresh();
}

void t_table_file_state::typed()
{
    if (rules_.typing_unsaves) set_saved(0);
    edited();
}

void t_table_file_state::imported()
{
    path_.clear();
    refresh();
}

void t_table_file_state::cleared()
{
    path_.clear();
    edited_ = false;
    if (rules_.cleared_counts_saved) set_saved(1);
    refresh();
}

void t_table_file_state::refresh() const
{
    if (save_button_ != nullptr) save_button_->Enable(unsaved());
    if (file_line_ != nullptr) {
        const wxString path(path_);
        file_line_->SetLabel(path.empty() ? wxString() : wxFileName(path).GetFullName());
        file_line_->SetToolTip(path);
    }
}
