// What loading a large file costs, in time and memory, under the display in force:
//
//   tavlo_bench_load KIND [--megabytes N]
//
// KIND parts: a parts list of about N MB (12 by default) as the program writes one, with labels,
// materials and customers; parts-minimal: the same size of rows holding only a length and a width;
// csv: a delimited text file of about N MB (10 by default), eight fields a row; csv-minimal: rows
// of three short numbers. The file is written by a child process first, so that its making is not
// counted. A parts list is read into the parts table, then the parts grid is filled from it; a text
// file goes through the import dialog's preview (read and one page painted), the check of the
// ticked cells, the fill of the parts table and of the parts grid. Each step is timed once in ms
// and followed by the process's peak resident memory (VmHWM) in MB; one kind runs per process, as
// the peak only grows. Each figure is checked before it is reported: every row read, previewed and
// shown; a file refused as larger than a run can use is reported so.

#include "../common/window_bench.h"
#include "columns/import_template.h"
#include "columns/table_columns.h"
#include "files/delimited_text_reader.h"
#include "files/parts_list_file.h"
#include "model/extra_components.h"
#include "texts/languages.h"
#include "windows/dialogs/import_data_window.h"
#include "windows/main/parts_grid.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void fail(const char* what) { fail_bench("tavlo_bench_load", what); }

// The process's peak resident memory in MB, from /proc/self/status.
double peak_megabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

// Takes cells and keeps none: whether the import refuses a file, before the dialog shows it.
t_setter_data_base& counter()
{
    struct t_counter : t_setter_data_base {
        void set_cell(std::uint32_t, std::uint32_t, const char*) override {}
        void set_cell_in_row(std::uint32_t, std::uint32_t, const char*) override {}
    };
    static t_counter kept;
    return kept;
}

void report(const char* step, double ms) { std::printf("%-16s %9.1f ms  peak %8.1f MB\n", step, ms, peak_megabytes()); }

std::filesystem::path temporary(const char* extension)
{
    return std::filesystem::temp_directory_path() /
           ("tavlo_bench_load_" + std::to_string(getpid()) + extension);
}

// Parts as a user types them: sizes, a quantity, a material, a label and a customer.
t_parts_table parts_of_size(std::uintmax_t bytes)
{
    t_parts_table table;
    // A written row takes a little over 600 bytes.
    const std::size_t rows = static_cast<std::size_t>(bytes / 600);
    for (std::size_t i = 0; i < rows; ++i) {
        t_part_record part;
        part.length = t_mixed_number::from_double(100.0 + static_cast<double>(i % 2400));
        part.width = t_mixed_number::from_double(50.5 + static_cast<double>(i % 1200));
        part.quantity = 1 + static_cast<std::int32_t>(i % 9);
        part.material = L"Oak " + std::to_wstring(i % 13);
        part.label = L"Door " + std::to_wstring(i);
        part.customer = L"Customer " + std::to_wstring(i % 40);
        part.id = static_cast<std::int32_t>(i);
        table.rows.push_back(std::move(part));
    }
    return table;
}

void write_csv(const std::filesystem::path& path, std::uintmax_t bytes)
{
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; static_cast<std::uintmax_t>(out.tellp()) < bytes; ++i)
        out << 100 + i % 2400 << ';' << 50 + i % 1200 << ".5;" << 1 + i % 9 << ";Oak " << i % 13 << ";;Door " << i
            << ";Customer " << i % 40 << ";\r\n";
}

void write_parts_list(const std::filesystem::path& file, std::uintmax_t bytes)
{
    t_parts_table written = parts_of_size(bytes);
    t_extra_components_table components;
    if (!write_parts_list_file(file.wstring(), written, components)) fail("the parts list was not written");
}

void write_minimal_parts_list(const std::filesystem::path& file, std::uintmax_t bytes)
{
    std::ofstream out(file, std::ios::binary);
    out << "<?xml version=\"1.0\"?>\n<data>\n\t<parts>\n";
    for (int i = 0; static_cast<std::uintmax_t>(out.tellp()) < bytes; ++i)
        out << "\t\t<row><length>" << 100 + i % 2400 << "</length><width>" << 50 + i % 1200
            << "</width><label>Door " << i << "</label></row>\n";
    out << "\t</parts>\n</data>\n";
}

void write_minimal_csv(const std::filesystem::path& path, std::uintmax_t bytes)
{
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; static_cast<std::uintmax_t>(out.tellp()) < bytes; ++i)
        out << 100 + i % 900 << ';' << 50 + i % 900 << ';' << 1 + i % 9 << "\n";
}

// A new parts grid in the frame, filled from the table (the step timed).
const t_parts_grid* filled_grid(wxFrame& frame, const t_parts_table& table, const t_table_columns& columns)
{
    auto* grid = new t_parts_grid(&frame);
    grid->setup(columns.parts);
    grid->SetSize(frame.GetClientSize());
    pump();
    const t_clock::time_point start = t_clock::now();
    grid->fill_from_table(table, columns.parts);
    report("grid fill", ms_since(start));
    return grid;
}

int bench_parts(const std::filesystem::path& file, wxFrame& frame)
{
    std::printf("parts list of %.1f MB\n", static_cast<double>(std::filesystem::file_size(file)) / 1e6);
    report("baseline", 0.0);
    t_parts_table table;
    t_clock::time_point start = t_clock::now();
    std::string message;
    const bool read = read_parts_list_file(file.wstring(), table, &message);
    std::filesystem::remove(file);
    if (!read) {
        std::printf("refused: %s\n", message.c_str());
        return 0;
    }
    report("read", ms_since(start));

    t_table_columns columns;
    set_default_column_layouts(columns);
    const t_parts_grid* grid = filled_grid(frame, table, columns);
    if (grid->GetNumberRows() < static_cast<int>(table.rows.size()) ||
        grid->GetCellValue(static_cast<int>(table.rows.size()) - 1, columns.parts.length.position) !=
            std::to_string(100 + (table.rows.size() - 1) % 2400))
        fail("the grid does not show every part");
    std::printf("%zu rows\n", table.rows.size());
    return 0;
}

int bench_csv(const std::filesystem::path& file, wxFrame& frame)
{
    std::printf("text file of %.1f MB\n", static_cast<double>(std::filesystem::file_size(file)) / 1e6);
    report("baseline", 0.0);
    const t_import_template import_template = make_parts_import_template();
    t_import_column_order order;
    order.fill_from_template(&import_template);
    auto* dialog = new Tf_import_data_window(&frame);
    dialog->SetSize(800, 600);
    dialog->Show();
    pump();
    dialog->prepare_import_data_window(import_template, order);
    dialog->file_path = file;
    if (std::string message; !read_delimited_text_file(file, ';', counter(), &message)) {
        std::printf("refused: %s\n", message.c_str());
        std::filesystem::remove(file);
        return 0;
    }
    t_clock::time_point start = t_clock::now();
    if (!dialog->load_preview()) fail("the file was not read");
    dialog->list->Update();
    report("preview", ms_since(start));
    std::filesystem::remove(file);
    const int rows = dialog->list->GetItemCount();

    start = t_clock::now();
    if (!dialog->validate()) fail("a cell was refused");
    report("validation", ms_since(start));

    t_parts_table table;
    start = t_clock::now();
    dialog->session().fill(table, dialog->decimal_separator());
    report("table fill", ms_since(start));
    if (table.count() != static_cast<std::uint32_t>(rows)) fail("the table does not hold every row");

    t_table_columns columns;
    set_default_column_layouts(columns);
    const t_parts_grid* grid = filled_grid(frame, table, columns);
    if (grid->GetNumberRows() < rows || grid->GetCellValue(rows - 1, columns.parts.length.position).empty())
        fail("the grid does not show every row");
    std::printf("%d rows\n", rows);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string kind = argc > 1 ? argv[1] : "";
    const bool parts = kind == "parts" || kind == "parts-minimal";
    if (!parts && kind != "csv" && kind != "csv-minimal")
        fail("usage: tavlo_bench_load parts|parts-minimal|csv|csv-minimal [--megabytes N]");
    double megabytes = parts ? 12.0 : 10.0;
    for (int i = 2; i + 1 < argc; i += 2)
        if (std::strcmp(argv[i], "--megabytes") == 0) megabytes = std::atof(argv[i + 1]);
    const auto bytes = static_cast<std::uintmax_t>(megabytes * 1e6);
    const std::filesystem::path file = temporary(parts ? ".xml" : ".csv");
    // Written by a child, whose memory the peak of this process never sees.
    const pid_t child = fork();
    if (child == 0) {
        if (kind == "parts") write_parts_list(file, bytes);
        if (kind == "parts-minimal") write_minimal_parts_list(file, bytes);
        if (kind == "csv") write_csv(file, bytes);
        if (kind == "csv-minimal") write_minimal_csv(file, bytes);
        std::_Exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0) fail("the file was not written");
    ::setenv("NO_AT_BRIDGE", "1", 1);
    wxApp::SetInstance(new wxApp);
    int toolkit_argc = 1;
    if (!wxEntryStart(toolkit_argc, argv) || !wxTheApp->CallOnInit()) fail("the toolkit did not start (no display?)");
    apply_language("English");
    auto* frame = new wxFrame(nullptr, wxID_ANY, "load", wxPoint(0, 0), wxSize(900, 700));
    frame->Show();
    pump();
    const int code = parts ? bench_parts(file, *frame) : bench_csv(file, *frame);
    frame->Destroy();
    pump();
    wxEntryCleanup();
    return code;
}
