// Importing a delimited text file into the parts table, under the display in force:
//
//   tavlo_bench_import [--rows N] [--runs N]
//
// Writes a file of N rows and 8 columns (Length, Width, Quantity, Material, Grain, Label,
// Customer, Color) and times, as the median of the runs in ms: the preview (the import dialog
// reads the file and its list shows the rows, one page painted), the check of every ticked cell on
// OK, the fill of the parts table from the ticked rows, and the fill of the parts grid from the
// table. Each figure is checked before it is reported: every row previewed, every cell accepted,
// every record and grid row there with its values.

#include "columns/import_template.h"
#include "../common/window_bench.h"
#include "columns/table_columns.h"
#include "texts/languages.h"
#include "windows/dialogs/import_data_window.h"
#include "windows/main/parts_grid.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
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

// Lengths with fractions and decimals, grain marks and numbers, texts with quotes and separators.
void write_file(const std::filesystem::path& path, int rows)
{
    std::ofstream out(path, std::ios::binary);
    out << "\xEF\xBB\xBF";
    for (int i = 0; i < rows; ++i) {
        const char* grain[] = {"", "=", "||", "1", "-1"};
        out << 100 + i % 2400 << (i % 7 == 0 ? " 3/8" : "") << ';' << 50 + i % 1200 << ".5;" << 1 + i % 9
            << ";Oak " << i % 13 << ';' << grain[i % 5] << ";\"Door \"\"" << i << "\"\"; left\";Customer " << i % 40
            << ';' << (i * 2654435761u) % 0xFFFFFF << "\r\n";
        if (i % 1000 == 999) out << "\r\n";  // blank lines the preview drops
    }
}

}  // namespace

int main(int argc, char** argv)
{
    int rows = 10000;
    int runs = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--rows") == 0) rows = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    }
    ::setenv("NO_AT_BRIDGE", "1", 1);
    wxApp::SetInstance(new wxApp);
    int toolkit_argc = 1;
    if (!wxEntryStart(toolkit_argc, argv) || !wxTheApp->CallOnInit()) fail("the toolkit did not start (no display?)");
    apply_language("English");

    t_table_columns columns;
    set_default_column_layouts(columns);
    const t_import_template import_template = make_parts_import_template();
    t_import_column_order order;
    order.fill_from_template(&import_template);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tavlo_bench_import_" + std::to_string(getpid()) + ".csv");
    write_file(file, rows);

    auto* frame = new wxFrame(nullptr, wxID_ANY, "import", wxPoint(0, 0), wxSize(900, 700));
    frame->Show();
    std::vector<double> preview, validation, table_fill, grid_fill;
    for (int run = 0; run < runs; ++run) {
        auto* dialog = new Tf_import_data_window(frame);
        dialog->SetSize(800, 600);
        dialog->Show();
        pump();
        dialog->prepare_import_data_window(import_template, order);
        dialog->file_path = file;
        t_clock::time_point start = t_clock::now();
        if (!dialog->load_preview()) fail("the file was not read");
        dialog->list->Update();
        preview.push_back(ms_since(start));
        if (dialog->list->GetItemCount() != rows || dialog->list->GetColumnCount() != 9)
            fail("the preview does not show every row and column");
        if (dialog->list->GetItemText(rows - 1, 6) != "Door \"" + std::to_string(rows - 1) + "\"; left")
            fail("the preview shows another last row");

        start = t_clock::now();
        const bool accepted = dialog->validate();
        validation.push_back(ms_since(start));
        if (!accepted) fail("a cell was refused");

        t_parts_table table;
        start = t_clock::now();
        dialog->session().fill(table, dialog->decimal_separator());
        table_fill.push_back(ms_since(start));
        if (table.count() != static_cast<std::uint32_t>(rows) || table.rows.back().quantity != 1 + (rows - 1) % 9 ||
            table.rows[7].length.numerator != 3)
            fail("the table does not hold the rows imported");

        auto* grid = new t_parts_grid(frame);
        grid->setup(columns.parts);
        grid->SetSize(frame->GetClientSize());
        pump();
        start = t_clock::now();
        grid->clear_cells(columns.parts);
        grid->fill_from_table(table, columns.parts);
        grid_fill.push_back(ms_since(start));
        if (grid->GetNumberRows() != rows ||
            grid->GetCellValue(rows - 1, columns.parts.customer.position) != "Customer " + std::to_string((rows - 1) % 40))
            fail("the grid does not show every record");
        grid->Destroy();
        dialog->Destroy();
        pump();
    }
    std::filesystem::remove(file);
    std::printf("import of %d rows x 8 columns, median of %d runs (ms)\n", rows, runs);
    std::printf("preview          %8.1f\n", median(preview));
    std::printf("validation       %8.1f\n", median(validation));
    std::printf("table fill       %8.1f\n", median(table_fill));
    std::printf("grid fill        %8.1f\n", median(grid_fill));
    frame->Destroy();
    pump();
    wxEntryCleanup();
    return 0;
}
