#pragma once

// What the statistics CSV holds: seven section boxes (utilized parts and stock, disposed and
// reused waste, materials, other statistics, and the summary, shown only for the sheet results)
// and the list and decimal separators of the export options, with their comma rule. The record is
// read into the boxes before each showing and written back on OK.

#include "windows/dialogs/csv_options_window.h"

#include "files/print_options.h"
#include "windows/kept_dialog.h"

#include <array>

class Tf_print_statistics_options_window : public Tf_csv_options_window {
public:
    explicit Tf_print_statistics_options_window(wxWindow* parent);

    void set_section_texts();
    void on_show(wxShowEvent& event);

    // The boxes from the record; the summary box shows only with_summary.
    void from_options(const t_print_statistics_options& options, bool with_summary);
    // The seven flags and both separators into the record (the summary flag only when shown).
    void to_options(t_print_statistics_options& options) const;

    // In the order of the record's flags, utilized_parts to summary.
    std::array<wxCheckBox*, 7> section_checks{};
};

// The one dialog, made on first use.
extern t_kept_dialog<Tf_print_statistics_options_window> g_print_statistics_options_window;
