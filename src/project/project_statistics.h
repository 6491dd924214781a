#pragma once

// The statistics of the project's solutions, rebuilt from its result lists with its technical
// parameters. The drivers call them at the end of their phase; opening a project with results and
// editing a layout call them too.

class t_project;

// Every linear table from the bars, then the totals.
void build_statistics_1d(t_project& project);
// The per-material percentages and the linear summary (but its time).
void total_statistics_1d(t_project& project);
// Every sheet table from the sheet layouts, then the totals.
void build_statistics_2d(t_project& project);
void total_statistics_2d(t_project& project);
// The free-shape tables from the free-shape sheets, then the free-shape summary.
void build_statistics_any(t_project& project);
