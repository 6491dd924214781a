#pragma once

// What the project commands decide and do without the toolkit: the sections the options dialog
// offers and the user takes, the Results rule of its check boxes, the name an export proposes, the
// origin a save notes, and the steps of an import once its sections are chosen. The project
// commands of the main frame (windows/main/project_commands.cpp) only ask and show.

#include "files/project_file.h"

#include <array>
#include <ctime>
#include <string>

// Fills the options dialog and is read back from it.
struct t_project_sections_choice {
    // The sections chosen.
    bool take_parts = false;
    bool take_stock = false;
    bool take_technical = false;
    bool take_results = false;
    // The sections that may be chosen.
    bool offer_parts = false;
    bool offer_stock = false;
    bool offer_technical = false;
    bool offer_results = false;
    bool comment_editable = false;
};

// An export offers the parts, the stock and the technical parameters, and the results when there
// is a sheet or a bar result (free-shape results are not stored in project files); the comment
// may be edited.
t_project_sections_choice export_sections_choice(const t_project& project);
// An import offers what the file holds; its comment is only shown.
t_project_sections_choice import_sections_choice(const t_project_probe& probe);
// The sections a write stores or a read takes; results are the bar and the sheet layouts.
t_project_sections sections_taken(const t_project_sections_choice& choice);

// One of the check boxes PIECES, STOCK and Settings (Technical).
struct t_section_box {
    bool enabled = false;
    bool checked = false;
};
using t_section_boxes = std::array<t_section_box, 3>;  // parts, stock, technical parameters

// The Results rule, after every filling and every toggle of Results. Checked: each box is checked
// exactly when it is enabled, then disabled, so results take the offered sections with them.
// Unchecked: each box is enabled exactly when its section is offered; the checks stay.
void apply_results_rule(t_section_boxes& boxes, const std::array<bool, 3>& offered, bool results_checked);

// "Project" of the text table, "_TAVL_" and the local time: Project_TAVL_2025_10_24_13_05_07.
std::string default_project_file_name(std::time_t when);

// The parts list open (its path, "" when none is) and the data folder, into the metadata the next
// project save carries.
void note_project_origin(t_project_metadata& metadata, const std::wstring& parts_file_path);

struct t_project_import {
    bool stock_saved = true;  // false: stock.xml could not be written
};

// The import of the sections chosen from the loaded file, into the project. The read empties the
// result lists. Only the tables read are cleaned of what a project load strips. Then: the thread
// counts lowered to the processors, the statistics rebuilt from the results, the stop flag raised;
// stock taken is written to stock.xml with a backup copy named by the time now and stays unsaved;
// parts taken stay unsaved (the caller closes the parts list they replace).
t_project_import import_project_sections(t_project& project, t_loaded_project& loaded,
                                         const t_project_sections_choice& choice, unsigned processors,
                                         std::time_t now);
