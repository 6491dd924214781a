// What loading a large file costs, in time and memory, under the display in force:
//
//   tavlo_bench_load KIND [--megabytes N]... [--label-bytes N]
//
// KIND parts: a parts list of about N MB (12 by default) as the program writes one, with labels,
// materials and customers; parts-minimal: the same size of rows holding only a length and a width;
// stock: a stock list of that size; project: a project of that size whose parts and stock are
// such rows; csv: a delimited text file of about N MB (10 by default), eight fields a row;
// csv-minimal: rows of three short numbers. --label-bytes makes each label of parts, stock,
// project and csv that long (long labels). Each size runs in a process of its own, as the peak only
// grows, and the file is written by a child of that first, so that its making is not counted. A
// list or project is read into its table, then the parts grid (the stock grid for the stock) is
// filled from it; a text file goes through the import dialog's preview (read and one page
// painted), the check of the ticked cells, the fill of the parts table and, the file's cells let go,
// of the parts grid. Each
// step is timed once in ms and followed by the process's peak resident memory (VmHWM) in MB, the
// last line the peak against the file's size. Each figure is checked before it is reported: every
// row read, previewed and shown; a file refused by a limit is reported so, with the message.

#include "common/window_bench.h"
#include "columns/import_template.h"
#include "columns/table_columns.h"
#include "files/delimited_text_reader.h"
#include "files/parts_list_file.h"
#include "files/project_file.h"
#include "files/stock_list_file.h"
#include "model/extra_components.h"
#include "model/utf8.h"
#include "project/project.h"
#include "texts/languages.h"
#include "windows/dialogs/import_data_window.h"
#include "windows/main/parts_grid.h"
#include "windows/main/stock_grid.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

void fail(const char* what) { fail_bench("tavlo_bench_load", what); }

std::size_t g_label_bytes = 0;  // 0: labels "Door N"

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

double g_file_megabytes = 0.0;

void report(const char* step, double ms) { std::printf("%-16s %9.1f ms  peak %8.1f MB\n", step, ms, peak_megabytes()); }

void report_ratio()
{
    std::printf("peak / file      %9.1f\n", peak_megabytes() / g_file_megabytes);
    std::fflush(stdout);
}

std::filesystem::path temporary(const char* extension)
{
    return std::filesystem::temp_directory_path() /
           ("tavlo_bench_load_" + std::to_string(getpid()) + extension);
}

// "Door N", padded with letters to --label-bytes.
std::string label_of(std::size_t i)
{
    std::string label = "Door " + std::to_string(i);
    if (label.size() < g_label_bytes) label.append(g_label_bytes - label.size(), 'x');
    return label;
}

// Parts as a user types them: sizes, a quantity, a material, a label and a customer.
t_parts_table parts_of_size(std::uintmax_t bytes)
{
    t_parts_table table;
    // A written row takes a little over 600 bytes and its label.
    const std::size_t rows = static_cast<std::size_t>(bytes / (600 + g_label_bytes));
    for (std::size_t i = 0; i < rows; ++i) {
        t_part_record part;
        part.length = t_mixed_number::from_double(100.0 + static_cast<double>(i % 2400));
        part.width = t_mixed_number::from_double(50.5 + static_cast<double>(i % 1200));
        part.quantity = 1 + static_cast<std::int32_t>(i % 9);
        part.material = L"Oak " + std::to_wstring(i % 13);
        part.label = utf8_to_wide(label_of(i));
        part.customer = L"Customer " + std::to_wstring(i % 40);
        part.id = static_cast<std::int32_t>(i);
        table.rows.push_back(std::move(part));
    }
    return table;
}

t_stock_table stock_of_size(std::uintmax_t bytes)
{
    t_stock_table table;
    // A written row takes a little over 500 bytes and its label.
    const std::size_t rows = static_cast<std::size_t>(bytes / (500 + g_label_bytes));
    for (std::size_t i = 0; i < rows; ++i) {
        t_stock_record stock;
        stock.length = t_mixed_number::from_double(2000.0 + static_cast<double>(i % 800));
        stock.width = t_mixed_number::from_double(1000.0 + static_cast<double>(i % 1070));
        stock.quantity = 1 + static_cast<std::int32_t>(i % 9);
        stock.material = L"Oak " + std::to_wstring(i % 13);
        stock.label = utf8_to_wide(label_of(i));
        stock.id = static_cast<std::int32_t>(i);
        table.rows.push_back(std::move(stock));
    }
    return table;
}

void write_csv(const std::filesystem::path& path, std::uintmax_t bytes)
{
    std::ofstream out(path, std::ios::binary);
    for (std::size_t i = 0; static_cast<std::uintmax_t>(out.tellp()) < bytes; ++i)
        out << 100 + i % 2400 << ';' << 50 + i % 1200 << ".5;" << 1 + i % 9 << ";Oak " << i % 13 << ";;"
            << label_of(i) << ";Customer " << i % 40 << ";\r\n";
}

void write_parts_list(const std::filesystem::path& file, std::uintmax_t bytes)
{
    t_parts_table written = parts_of_size(bytes);
    t_extra_components_table components;
    if (!write_parts_list_file(file.wstring(), written, components)) fail("the parts list was not written");
}

void write_stock_list(const std::filesystem::path& file, std::uintmax_t bytes)
{
    t_stock_table written = stock_of_size(bytes);
    if (!write_stock_list_file(file.wstring(), written)) fail("the stock list was not written");
}

void write_project(const std::filesystem::path& file, std::uintmax_t bytes)
{
    t_project project;
    project.parts = parts_of_size(bytes * 9 / 10);
    project.stock = stock_of_size(bytes / 10);
    if (!write_project_file(file.wstring(), project, t_project_sections{})) fail("the project was not written");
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

// A new grid of the table's kind in the frame, filled from the table (the step timed); checks
// that its last row shows a length.
template <class t_grid, class t_table, class t_layout>
void fill_grid(wxFrame& frame, const t_table& table, const t_layout& columns)
{
    auto* grid = new t_grid(&frame);
    grid->setup(columns);
    grid->SetSize(frame.GetClientSize());
    pump();
    const t_clock::time_point start = t_clock::now();
    grid->fill_from_table(table, columns);
    report("grid fill", ms_since(start));
    const int last = static_cast<int>(table.rows.size()) - 1;
    if (last < 0 || grid->GetNumberRows() <= last || grid->GetCellValue(last, columns.length.position).empty())
        fail("the grid does not show every row");
    std::printf("%zu rows\n", table.rows.size());
}

// Reads the file with read (false, with the message, when it is refused) and fills the grid.
template <class t_grid, class t_table, class t_layout, class t_read>
int bench_list(const std::filesystem::path& file, wxFrame& frame, const t_layout& columns, t_read read)
{
    report("baseline", 0.0);
    t_table table;
    const t_clock::time_point start = t_clock::now();
    std::string message;
    const bool read_in = read(file, table, message);
    std::filesystem::remove(file);
    if (!read_in) {
        std::printf("refused: %s\n", message.c_str());
        return 0;
    }
    report("read", ms_since(start));
    fill_grid<t_grid>(frame, table, columns);
    report_ratio();
    return 0;
}

int bench_csv(const std::filesystem::path& file, wxFrame& frame, const t_table_columns& columns)
{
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
    dialog->release_file();  // as the import does before the grid is filled
    fill_grid<t_parts_grid>(frame, table, columns.parts);
    report_ratio();
    return 0;
}

const char* const k_kinds[] = {"parts", "parts-minimal", "stock", "project", "csv", "csv-minimal"};

void write_file(const std::string& kind, const std::filesystem::path& file, std::uintmax_t bytes)
{
    if (kind == "parts") write_parts_list(file, bytes);
    if (kind == "parts-minimal") write_minimal_parts_list(file, bytes);
    if (kind == "stock") write_stock_list(file, bytes);
    if (kind == "project") write_project(file, bytes);
    if (kind == "csv") write_csv(file, bytes);
    if (kind == "csv-minimal") write_minimal_csv(file, bytes);
}

int bench_file(const std::string& kind, const std::filesystem::path& file, wxFrame& frame)
{
    t_table_columns columns;
    set_default_column_layouts(columns);
    if (kind == "parts" || kind == "parts-minimal")
        return bench_list<t_parts_grid, t_parts_table>(
            file, frame, columns.parts, [](const std::filesystem::path& path, t_parts_table& table, std::string& message) {
                return read_parts_list_file(path.wstring(), table, &message);
            });
    if (kind == "stock")
        return bench_list<t_stock_grid, t_stock_table>(
            file, frame, columns.stock, [](const std::filesystem::path& path, t_stock_table& table, std::string& message) {
                return read_stock_list_file(path.wstring(), table, &message);
            });
    if (kind == "project")
        return bench_list<t_parts_grid, t_parts_table>(
            file, frame, columns.parts, [](const std::filesystem::path& path, t_parts_table& table, std::string& message) {
                t_project project;
                if (!read_project_file(path.wstring(), project, t_project_sections{}, &message)) return false;
                table = std::move(project.parts);
                return true;
            });
    return bench_csv(file, frame, columns);
}

// One size in this process: the file written by a child, then read under the toolkit.
int bench_size(const std::string& kind, std::uintmax_t bytes, char* program)
{
    const bool text = kind == "csv" || kind == "csv-minimal";
    const std::filesystem::path file = temporary(text ? ".csv" : ".xml");
    // Written by a child, whose memory the peak of this process never sees.
    const pid_t child = fork();
    if (child == 0) {
        write_file(kind, file, bytes);
        std::_Exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0) fail("the file was not written");
    g_file_megabytes = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
    std::printf("%s file of %.1f MB\n", kind.c_str(), g_file_megabytes);
    ::setenv("NO_AT_BRIDGE", "1", 1);
    wxApp::SetInstance(new wxApp);
    int toolkit_argc = 1;
    char* toolkit_argv[] = {program, nullptr};
    if (!wxEntryStart(toolkit_argc, toolkit_argv) || !wxTheApp->CallOnInit())
        fail("the toolkit did not start (no display?)");
    apply_language("English");
    auto* frame = new wxFrame(nullptr, wxID_ANY, "load", wxPoint(0, 0), wxSize(900, 700));
    frame->Show();
    pump();
    const int code = bench_file(kind, file, *frame);
    frame->Destroy();
    pump();
    wxEntryCleanup();
    return code;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string kind = argc > 1 ? argv[1] : "";
    if (std::find(std::begin(k_kinds), std::end(k_kinds), kind) == std::end(k_kinds))
        fail("usage: tavlo_bench_load parts|parts-minimal|stock|project|csv|csv-minimal [--megabytes N]... "
             "[--label-bytes N]");
    std::vector<double> sizes;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--megabytes") == 0) sizes.push_back(std::atof(argv[i + 1]));
        if (std::strcmp(argv[i], "--label-bytes") == 0)
            g_label_bytes = static_cast<std::size_t>(std::max(0, std::atoi(argv[i + 1])));
    }
    if (sizes.empty()) sizes.push_back(kind.rfind("csv", 0) == 0 ? 10.0 : 12.0);
    for (double megabytes : sizes) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            const int code = bench_size(kind, static_cast<std::uintmax_t>(megabytes * 1e6), argv[0]);
            std::fflush(stdout);
            std::_Exit(code);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return 1;
        std::printf("\n");
    }
    return 0;
}
