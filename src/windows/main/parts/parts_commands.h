#pragma once

// The commands only the PIECES panel has: its file (open, save, save as, open and append, the save
// question), the sort, the adhesive labels and the part colors; the question before the stock is
// cleared and the stock list's save; and the printing of either table's grid. The parts' design
// (table_designs.cpp) binds its buttons and menu items here. Every dialog they show has the layout
// canvas's handlers paused.

class Tf_main_window;
template <class t_layout>
class t_table_side;
struct t_column_layout_parts;
using t_parts_side = t_table_side<t_column_layout_parts>;
class wxGrid;
class wxString;
class wxWindow;

class t_parts_commands {
public:
    explicit t_parts_commands(Tf_main_window& frame);
    t_parts_commands(const t_parts_commands&) = delete;
    t_parts_commands& operator=(const t_parts_commands&) = delete;

    void open_parts_file();
    void on_parts_save_clicked();
    void on_parts_save_as();
    void append_parts_file();
    void sort_parts();
    void parts_print_adhesive_labels();
    void pick_part_colour(int row);
    // Saves the parts table as a parts list; false when it could not be written.
    bool save_parts_file(const wxString& path);
    // Asks for the file to save the parts to; false when the user cancelled. The chosen path
    // becomes the parts' open file.
    bool choose_parts_save_path();
    // The parts Save button and the file name shown above the parts grid, as the parts table's
    // saved flag and the grid's edited flag say.
    void update_parts_file_status();
    // Asks whether to save parts that changed in the table or the grid, and saves them on Yes;
    // false when the command must stop: Cancel, or Yes without a file chosen or written.
    bool offer_to_save_parts(const char* question, wxWindow* parent);
    // The question before the parts are replaced or cleared: "Do you want to save the parts?".
    bool ask_to_save_parts();
    // The question before the stock is cleared: "Do you want to delete the data?", Yes or No.
    bool ask_to_delete_stock();
    // Reads the stock grid and saves the stock list: stock.xml when the table changed, and in any
    // case a new backup copy; false when stock.xml could not be written.
    bool save_stock_list();

    // Printing the tables (table_printing.cpp): the cells of the grid's filled rows (those with a
    // Length) under the title through the print dialog, which offers the selection when asked, or
    // "The data are empty!" when none is filled; a printer fault is logged naming the reporting
    // function and source. The label settings, then the preview of the parts' adhesive labels; a
    // preview that cannot be made is logged for source.
    void print_table_grid(wxGrid& grid, int length_column, const wxString& title, bool offer_selection,
                          const char* function, const char* source);
    void print_parts_adhesive_labels(const char* source);

private:
    t_parts_side& parts() const;

    Tf_main_window& frame_;
};
