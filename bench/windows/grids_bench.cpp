// The parts grid with many rows, on the toolkit's grid under the display in force:
//
//   tavlo_bench_grids [--rows N] [--runs N]
//
// Times, as the median of the runs in ms: filling a new grid from a table of N parts, fitting its
// columns of the default width to their texts, reading it back, sorting it by Label and by Length,
// pasting N lines from the clipboard with the cleaning that follows, repainting one scrolled page,
// and filling a stock grid of N rows (which sizes its rows). Each figure is checked before it is reported: the table read back is the one written, the
// sort is in order, the pasted rows are there and cleaned, the last stock row is as high as the
// toolkit's own sizing makes it.

#include "../common/window_bench.h"
#include "columns/table_columns.h"
#include "tables/parts_grid_rows.h"
#include "texts/languages.h"
#include "windows/main/grid_clipboard.h"
#include "windows/main/parts_grid.h"
#include "windows/main/stock_grid.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

void fail(const char* what) { fail_bench("tavlo_bench_grids", what); }

t_parts_table random_parts(int count, std::mt19937& random)
{
    t_parts_table table;
    std::uniform_int_distribution<int> size(100, 2500);
    std::uniform_int_distribution<int> letter('a', 'z');
    for (int i = 0; i < count; ++i) {
        t_part_record part;
        part.kind = 2;
        part.length.whole = size(random);
        part.width.whole = size(random);
        part.quantity = 1 + i % 5;
        part.material = i % 2 ? L"oak" : L"birch";
        part.grain = static_cast<std::uint8_t>(i % 3);
        for (int k = 0; k < 8; ++k) part.label += static_cast<wchar_t>(letter(random));
        part.customer = L"customer " + std::to_wstring(i % 40);
        part.color = 0x204060 + i;
        part.use_it = i % 10 ? 1 : 0;
        table.rows.push_back(std::move(part));
    }
    return table;
}

// The same text a spreadsheet would put on the clipboard: Length, Width, Quantity, Material, a
// texture number, Label, with CR LF line ends and a value the cleaning must empty now and then.
std::wstring pasted_lines(int count)
{
    std::wstring text;
    for (int i = 0; i < count; ++i) {
        text += std::to_wstring(100 + i % 900) + L"\t" + (i % 97 ? std::to_wstring(50 + i % 400) : L"x") + L"\t" +
                std::to_wstring(1 + i % 4) + L"\tpine \t" + std::to_wstring(i % 3) + L"\tline " +
                std::to_wstring(i) + L"\r\n";
    }
    return text;
}

// Stands in front of the grid's cell window and times its paint handler.
class t_paint_timer : public wxEvtHandler {
public:
    t_paint_timer() { Bind(wxEVT_PAINT, &t_paint_timer::on_paint, this); }
    double paint_ms = -1;
    double paint_cpu_ms = -1;  // of this thread: what the drawing costs here, not in the X server

private:
    static double thread_cpu_ms()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1e3 + now.tv_nsec * 1e-6;
    }
    void on_paint(wxPaintEvent& event)
    {
        const t_clock::time_point start = t_clock::now();
        const double cpu_start = thread_cpu_ms();
        GetNextHandler()->ProcessEvent(event);
        paint_cpu_ms = thread_cpu_ms() - cpu_start;
        paint_ms = ms_since(start);
    }
};

// The grid's cell window repaints the page now shown: the time its paint handler takes, its CPU
// time in this thread, and the time from asking for the repaint to the handler done.
struct t_repaint {
    double paint, cpu, latency;
};

t_repaint repaint_ms(wxGrid& grid)
{
    wxWindow* cells = grid.GetGridWindow();
    t_paint_timer timer;
    cells->PushEventHandler(&timer);
    const t_clock::time_point start = t_clock::now();
    cells->Refresh();
    while (timer.paint_ms < 0 && ms_since(start) < 5000) wxTheApp->Yield(true);
    const double latency = ms_since(start);
    cells->RemoveEventHandler(&timer);
    if (timer.paint_ms < 0) fail("the grid did not repaint");
    return {timer.paint_ms, timer.paint_cpu_ms, latency};
}

struct t_bench {
    wxFrame* frame = nullptr;
    t_table_columns columns;

    t_parts_grid& new_grid()
    {
        auto* grid = new t_parts_grid(frame);
        grid->setup(columns.parts);
        grid->set_column_labels(columns.parts);
        grid->SetSize(frame->GetClientSize());
        return *grid;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    int rows = 10000;
    int runs = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--rows") == 0) rows = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    }
    ::setenv("NO_AT_BRIDGE", "1", 1);  // no accessibility bus to wait for
    wxApp::SetInstance(new wxApp);
    int toolkit_argc = 1;  // the options above are ours, not the toolkit's
    if (!wxEntryStart(toolkit_argc, argv) || !wxTheApp->CallOnInit()) fail("the toolkit did not start (no display?)");
    apply_language("English");

    t_bench bench;
    set_default_column_layouts(bench.columns);
    const t_column_layout_parts& columns = bench.columns.parts;
    bench.frame = new wxFrame(nullptr, wxID_ANY, "grids", wxPoint(0, 0), wxSize(900, 700));
    bench.frame->Show();
    std::mt19937 random(1);
    const t_parts_table table = random_parts(rows, random);

    t_stock_table stock;
    for (const t_part_record& part : table.rows) {
        t_stock_record row;
        row.length = part.length;
        row.width = part.width;
        row.label = part.label;
        row.price = part.quantity * 1.25;
        stock.rows.push_back(std::move(row));
    }

    std::vector<double> fill, fit, read, sort, sort_length, paste, page, page_cpu, page_latency, fill_stock;
    for (int run = 0; run < runs; ++run) {
        t_parts_grid& grid = bench.new_grid();
        pump();

        t_clock::time_point start = t_clock::now();
        grid.fill_from_table(table, columns);
        fill.push_back(ms_since(start));

        start = t_clock::now();
        grid.apply_column_widths(columns);
        fit.push_back(ms_since(start));
        wxClientDC dc(&grid);
        dc.SetFont(grid.GetDefaultCellFont());
        const int label = columns.label.position;
        if (grid.GetColSize(label) < std::min(dc.GetTextExtent(grid.GetCellValue(rows - 1, label)).x, grid.GetClientSize().x / 3))
            fail("the Label column is narrower than its last label");

        t_parts_table back;
        int last_blank_row = 0;
        start = t_clock::now();
        read_grid(back, grid, columns, last_blank_row, table);
        read.push_back(ms_since(start));
        if (back.rows.size() != table.rows.size() || back.rows.back().label != table.rows.back().label)
            fail("the table read back is not the one written");

        start = t_clock::now();
        grid.sort_by_column(columns, columns.label.position, t_sort_direction::ascending);
        sort.push_back(ms_since(start));
        read_grid(back, grid, columns, last_blank_row, table);
        for (std::size_t i = 1; i < back.rows.size(); ++i)
            if (back.rows[i - 1].label > back.rows[i].label) fail("the sort left rows out of order");

        start = t_clock::now();
        grid.sort_by_column(columns, columns.length.position, t_sort_direction::descending);
        sort_length.push_back(ms_since(start));

        grid.MakeCellVisible(rows / 2, 0);
        pump();
        const t_repaint repaint = repaint_ms(grid);
        page.push_back(repaint.paint);
        page_cpu.push_back(repaint.cpu);
        page_latency.push_back(repaint.latency);

        grid.Destroy();
        t_parts_grid& target = bench.new_grid();
        {
            wxClipboardLocker clipboard;
            wxTheClipboard->SetData(new wxTextDataObject(wxString(pasted_lines(rows))));
        }
        target.SetGridCursor(0, 0);
        start = t_clock::now();
        t_cell_block block;
        std::vector<t_cell_block> lines;
        if (!grid_paste(target, columns.use_it.position, block, &lines)) fail("the clipboard did not open");
        for (const t_cell_block& line : lines) target.normalize_block(columns, line, 5);
        paste.push_back(ms_since(start));
        if (block.last_row != rows - 1 || target.GetCellValue(rows - 1, columns.label.position) !=
                                               "line " + std::to_string(rows - 1))
            fail("the pasted rows are not all there");
        if (target.GetCellValue(0, columns.width.position) != "" ||
            target.GetCellValue(1, columns.grain.position) != "=" ||
            target.GetCellValue(1, columns.material.position) != "pine")
            fail("the pasted block was not cleaned");
        target.Destroy();

        auto* stock_grid = new t_stock_grid(bench.frame);
        stock_grid->setup(bench.columns.stock);
        start = t_clock::now();
        stock_grid->fill_from_table(stock, bench.columns.stock);
        fill_stock.push_back(ms_since(start));
        if (stock_grid->GetNumberRows() != rows) fail("the stock grid did not take every row");
        {
            wxGridUpdateLocker batch(stock_grid);
            const int sized = stock_grid->GetRowSize(rows - 1);
            stock_grid->AutoSizeRow(rows - 1, false);
            if (stock_grid->GetRowSize(rows - 1) != sized) fail("the stock rows are not as high as their texts");
        }
        stock_grid->Destroy();
        pump();
    }
    std::printf("parts grid of %d rows, median of %d runs (ms)\n", rows, runs);
    std::printf("fill_from_table  %8.1f\n", median(fill));
    std::printf("widths fitted    %8.1f\n", median(fit));
    std::printf("read_grid        %8.1f\n", median(read));
    std::printf("sort by Label    %8.1f\n", median(sort));
    std::printf("sort by Length   %8.1f\n", median(sort_length));
    std::printf("paste and clean  %8.1f\n", median(paste));
    std::printf("stock fill, rows sized %.1f\n", median(fill_stock));
    std::printf("one page painted %8.1f  (%.1f of it CPU here, %.1f from the request)\n", median(page),
                median(page_cpu), median(page_latency));
    bench.frame->Destroy();
    pump();
    wxEntryCleanup();
    return 0;
}
