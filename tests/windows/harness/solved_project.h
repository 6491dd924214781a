#pragma once

// A project solved by a real run, for the windows that show results: two materials of sheets and
// one of bars, with labels and customers, made the program's project for the test's scope.

#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "project/project.h"
#include "project/project_rows.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <memory>

// English, the default program settings and the default column layouts, all shown: where the
// windows over a solved project start.
inline void use_default_settings()
{
    apply_language("English");
    g_program_settings.set_defaults();
    g_interface_layout = t_interface_layout{};
    set_default_column_layouts(g_interface_layout.columns);
    set_default_column_visibility(g_interface_layout.columns);
}

class t_solved_project {
public:
    t_solved_project()
    {
        previous_ = g_project;
        g_project = project_.get();
        t_project& p = *project_;
        add_part_row(p, L"Birch", 2, 600, 400, 4).customer = L"Smith";
        add_part_row(p, L"Birch", 2, 300, 200, 5).label = L"Door;\"left\"";
        add_part_row(p, L"Steel", 2, 500, 500, 2);
        add_part_row(p, L"Steel", 1, 1200, 0, 3).customer = L"Jones";
        add_part_row(p, L"Steel", 1, 700.5, 0, 4);
        add_stock_row(p, L"Birch", 2, 2000, 1000, 4, 10);
        add_stock_row(p, L"Steel", 2, 1000, 1000, 2, 20);
        add_stock_row(p, L"Steel", 1, 6000, 0, 2, 30);
        const t_error_with_info result = run_optimization({});
        EXPECT_EQ(result.code, k_result_ok);
        EXPECT_GE(p.bars.count(), 1u);
        EXPECT_GE(p.sheets_2d.count(), 2u);
    }
    ~t_solved_project() { g_project = previous_; }
    t_solved_project(const t_solved_project&) = delete;
    t_solved_project& operator=(const t_solved_project&) = delete;

    t_project& operator*() { return *project_; }
    t_project* operator->() { return project_.get(); }

private:
    std::unique_ptr<t_project> project_ = std::make_unique<t_project>();
    t_project* previous_ = nullptr;
};
