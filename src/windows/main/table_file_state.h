#pragma once

// What a table of the data side knows of its file: the file its rows were opened from or saved to,
// whether its grid was edited since it was last filled from the table or read into it, and the
// table's own saved flag (kept in the model's table, whose edits clear it too). Every change goes
// through one transition, which also refreshes the table's Save button (enabled while the rows are
// unsaved) and its file line (the file's name, its path as tool tip), where the table has them.
// The parts show both; the stock has neither, its file being stock.xml.

#include <cstdint>
#include <functional>
#include <string>

class wxButton;
class wxStaticText;

// Where the parts and the stock keep different rules.
struct t_table_file_rules {
    // A text typed, cleared or pasted into the grid clears the table's saved flag (the stock); the
    // other side leaves the flag to the read that follows and refreshes its Save button instead.
    bool typing_unsaves = false;
    // A table emptied by Clear counts as saved (the parts); else the flag is as the clear left it.
    bool cleared_counts_saved = false;
};

class t_table_file_state {
public:
    // saved_flag gives the table's saved flag, null while there is no project.
    using t_saved_flag = std::function<std::uint8_t*()>;
    t_table_file_state(t_table_file_rules rules, t_saved_flag saved_flag);

    // The controls that show the state; either may be null.
    void show_on(wxButton* save_button, wxStaticText* file_line);

    const std::wstring& path() const { return path_; }
    bool grid_edited() const { return edited_; }
    // The rows are in neither the file nor the table: the table is not saved or the grid was edited.
    bool unsaved() const;

    // The rows were read from the file, which becomes the open one.
    void opened(const std::wstring& path);
    // The file the next save writes.
    void chosen(const std::wstring& path);
    // A save ended: when it failed the file is forgotten, so that the next Save asks for one.
    void save_ended(bool written);
    // The grid was filled from the table, or read into it: the two agree.
    void filled();
    // A change by hand in the grid: rows deleted or sorted, a part switched on or off, colored or
    // inserted from a layout.
    void edited();
    // A text typed, cleared or pasted into the grid.
    void typed();
    // The rows were replaced from an import, the file's rows no longer: no file is open.
    void imported();
    // The table was emptied by Clear: no file is open and the grid is as the table.
    void cleared();
    // The Save button and the file line as the state says; the transitions run it themselves, and
    // a click in the grid runs it too.
    void refresh() const;

private:
    void set_saved(std::uint8_t saved);

    t_table_file_rules rules_;
    t_saved_flag saved_flag_;
    wxButton* save_button_ = nullptr;
    wxStaticText* file_line_ = nullptr;
    std::wstring path_;
    bool edited_ = false;
};
