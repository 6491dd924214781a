// Importing a delimited text file into the parts table, in the main window under the display in
// force:
//
//   tavlo_bench_import [--rows N]... [--runs N]
//
// For each N (10,000 by default) writes a file of N rows and 8 columns (Length, Width, Quantity,
// Material, Grain, Label, Customer, Color) and times, as the median of the runs in ms: the reader
// alone (the file's cells into the import's cell table); the import as a user makes it through the
// Import button: from the file chosen to the dialog up with its preview, and from OK to the parts
// grid filled and the dialog gone; and on their own the steps of the latter: the check of every
// ticked cell, the fill of the parts table from the ticked rows and the fill of the parts grid from
// the table. Then how many times the reader's own time OK to the grid takes, and the process's peak
// memory (the sizes given in rising order show how it grows). Each figure is checked before it is
// reported: every row previewed, every cell accepted, every record and grid row there with its
// values.

#include "common/app_bench.h"
#include "common/window_bench.h"
#include "files/delimited_text_reader.h"
#include "files/file_limits.h"
#include "files/interface_layout.h"
#include "project/project.h"
#include "windows/dialogs/import_data_window.h"
#include "windows/main/table_side.h"

#include <wx/button.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void fail(const char* what) { fail_bench("tavlo_bench_import", what); }

// Lengths with fractions and decimals, grain marks and numbers, texts with quotes and separators;
// a blank line after every thousand rows while the file's lines stay within the row limit.
void write_file(const std::filesystem::path& path, int rows)
{
    std::ofstream out(path, std::ios::binary);
    out << "\xEF\xBB\xBF";
    const std::int64_t blank_lines = std::min<std::int64_t>(rows / 1000, k_max_file_rows - rows);
    for (int i = 0; i < rows; ++i) {
        const char* grain[] = {"", "=", "||", "1", "-1"};
        out << 100 + i % 2400 << (i % 7 == 0 ? " 3/8" : "") << ';' << 50 + i % 1200 << ".5;" << 1 + i % 9
            << ";Oak " << i % 13 << ';' << grain[i % 5] << ";\"Door \"\"" << i << "\"\"; left\";Customer " << i % 40
            << ';' << (i * 2654435761u) % 0xFFFFFF << "\r\n";
        if (i % 1000 == 999 && i / 1000 < blank_lines) out << "\r\n";  // blank lines the preview drops
    }
}

void press(wxWindow& button)
{
    wxCommandEvent click(wxEVT_BUTTON, button.GetId());
    click.SetEventObject(&button);
    button.GetEventHandler()->ProcessEvent(click);
}

struct t_figures {
    std::vector<double> reader, shown, ok_to_grid, validation, table_fill, grid_fill;
};

void check_grid(int rows)
{
    const t_parts_grid& grid = *g_main_window->parts_side->grid;
    const t_column_layout_parts& columns = g_interface_layout.columns.parts;
    if (grid.GetNumberRows() < rows || g_project->parts.count() != static_cast<std::uint32_t>(rows) ||
        grid.GetCellValue(rows - 1, columns.customer.position) != "Customer " + std::to_string((rows - 1) % 40) ||
        grid.GetCellValue(rows - 1, columns.label.position) != "Door \"" + std::to_string(rows - 1) + "\"; left")
        fail("the grid does not show every record");
}

// Through the Import button's command: the file chosen, the dialog shown, OK pressed once it is up.
void time_the_import(const std::filesystem::path& file, int rows, t_figures& figures)
{
    bench_desktop().chosen_file = wxString(file.string());
    t_clock::time_point chosen = t_clock::now();
    t_clock::time_point ok;
    bench_desktop().on_modal = [&](wxDialog& dialog) {
        auto* import = dynamic_cast<Tf_import_data_window*>(&dialog);
        if (import == nullptr) return false;
        figures.shown.push_back(ms_since(chosen));
        if (import->list->GetItemCount() != rows) fail("the preview does not show every row");
        ok = t_clock::now();
        press(*import->FindWindow(wxID_OK));
        return true;
    };
    g_project->parts.saved = 1;  // nothing to ask about before the table is replaced
    g_main_window->parts_side->import_rows();
    figures.ok_to_grid.push_back(ms_since(ok));
    if (g_import_data_window.find() != nullptr && g_import_data_window.find()->IsShown())
        fail("the import dialog is still up");
    check_grid(rows);
}

// The steps after OK on their own, on the dialog the import left.
void time_the_steps(int rows, t_figures& figures)
{
    Tf_import_data_window& dialog = *g_import_data_window.find();
    if (!dialog.load_preview()) fail("the file was not read again");  // the import let its cells go
    t_clock::time_point start = t_clock::now();
    if (!dialog.validate()) fail("a cell was refused");
    figures.validation.push_back(ms_since(start));

    t_parts_table table;
    start = t_clock::now();
    dialog.session().fill(table, dialog.decimal_separator());
    figures.table_fill.push_back(ms_since(start));
    if (table.count() != static_cast<std::uint32_t>(rows) || table.rows.back().quantity != 1 + (rows - 1) % 9 ||
        table.rows[7].length.numerator != 3)
        fail("the table does not hold the rows imported");

    t_parts_grid& grid = *g_main_window->parts_side->grid;
    const t_column_layout_parts& columns = g_interface_layout.columns.parts;
    start = t_clock::now();
    grid.clear_cells(columns);
    grid.fill_from_table(table, columns);
    figures.grid_fill.push_back(ms_since(start));
}

void time_the_reader(const std::filesystem::path& file, t_figures& figures)
{
    t_dov_data cells;
    std::string message;
    const t_clock::time_point start = t_clock::now();
    if (!read_delimited_text_file(file, ';', cells, &message)) fail("the file was not read");
    figures.reader.push_back(ms_since(start));
}

void bench_rows(int rows, int runs)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tavlo_bench_import_" + std::to_string(getpid()) + ".csv");
    write_file(file, rows);
    t_figures figures;
    for (int run = 0; run < runs; ++run) {
        time_the_reader(file, figures);
        time_the_import(file, rows, figures);
        time_the_steps(rows, figures);
    }
    std::filesystem::remove(file);
    std::printf("import of %d rows x 8 columns, median of %d runs (ms)\n", rows, runs);
    std::printf("reader alone     %8.1f\n", median(figures.reader));
    std::printf("chosen to shown  %8.1f\n", median(figures.shown));
    std::printf("OK to the grid   %8.1f\n", median(figures.ok_to_grid));
    std::printf("  validation     %8.1f\n", median(figures.validation));
    std::printf("  table fill     %8.1f\n", median(figures.table_fill));
    std::printf("  grid fill      %8.1f\n", median(figures.grid_fill));
    std::printf("OK to the grid / reader %5.2f\n", median(figures.ok_to_grid) / median(figures.reader));
    std::printf("peak memory      %8.1f MB\n", peak_megabytes());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<int> sizes;
    int runs = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--rows") == 0) sizes.push_back(std::max(1, std::atoi(argv[i + 1])));
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    }
    if (sizes.empty()) sizes.push_back(10000);
    return run_in_main_window("tavlo_bench_import", [&] {
        for (int rows : sizes) bench_rows(rows, runs);
    });
}
