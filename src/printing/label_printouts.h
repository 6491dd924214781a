#pragma once

// Printouts of adhesive labels, laid out by the program's label settings (demand_labels) as they
// stand when the printout is made: the parts table's enabled parts, once per unit of quantity, or
// the pieces of one bar or sheet layout, once per bar or sheet it stands for. Every label carries
// the size, then what the settings' flags add, each line cut to the label's width.

#include "files/adhesive_labels_settings.h"
#include "reports/label_texts.h"

#include <wx/print.h>

#include <string>

class t_printout_adhesive_labels : public wxPrintout {
public:
    t_printout_adhesive_labels(const wxString& title, t_label_list labels);

    void OnPreparePrinting() override;
    bool HasPage(int page) override;
    void GetPageInfo(int* min_page, int* max_page, int* page_from, int* page_to) override;
    bool OnPrintPage(int page) override;

    int page_count() const { return pages_; }
    const t_label_list& labels() const { return labels_; }

private:
    t_label_list labels_;
    t_adhesive_labels_settings settings_;
    std::wstring date_;
    int pages_ = 0;
};

class t_printout_adhesive_labels_parts_2d_window : public t_printout_adhesive_labels {
public:
    t_printout_adhesive_labels_parts_2d_window(const t_parts_table& parts, const wxString& title);
};

class t_printout_adhesive_labels_pieces_solution_1d_window : public t_printout_adhesive_labels {
public:
    t_printout_adhesive_labels_pieces_solution_1d_window(const t_bar_result& bar, const wxString& title);
};

class t_printout_adhesive_labels_pieces_solution_2d_window : public t_printout_adhesive_labels {
public:
    t_printout_adhesive_labels_pieces_solution_2d_window(const t_sheet_result& sheet, const wxString& title);
};
