#pragma once

// The project file: one job in one XML file. Below `data`: parts, stock, technical_parameters,
// interface_settings (written, never read back), results with the rectangular and linear
// layouts (free-shape results are not stored), and the project metadata with the user's comments.

#include "files/program_settings.h"
#include "project/project.h"

#include <pugixml.hpp>

#include <array>
#include <ctime>
#include <string>

// Which parts of a project a write stores or a read takes.
struct t_project_sections {
    bool parts = true;
    bool stock = true;
    bool technical = true;
    bool bars = true;
    bool sheets = true;
};

// What the start-up knows of the program and the last save; one per run, in g_project_metadata.
struct t_project_metadata {
    std::string program_version;
    std::wstring demand_file_name; // the parts list open at the last project save
    std::wstring working_dir;      // the data folder at the last project save
    std::wstring settings_dir;     // always empty
    // year since 1900, month from 0, day, hour, minute, second, daylight-saving flag
    std::array<std::int32_t, 7> creation_time{};
    std::wstring comments;

    // Created at the local time given; every project saved in the run carries it.
    explicit t_project_metadata(const std::tm& local_time);

    // demand_file_name, program_version, working_dir, settings_dir, creation_time, comments.
    void write_xml(pugi::xml_node data) const;
};

// Set by the start-up; null before it and after the shut-down.
extern t_project_metadata* g_project_metadata;

// Writes the sections asked for that hold something (no parts element for no rows, no results for
// empty lists), the settings when given, then the metadata of g_project_metadata when there is
// one. The saved flags of the tables are left alone.
bool write_project_file(const std::wstring& path, const t_project& project, const t_project_sections& sections,
                        const t_program_settings* settings = nullptr);

// Everything of g_project, with g_program_settings.
bool save_project_with_results(const std::wstring& path);

// Reads the sections asked for into the project; the result lists are emptied whatever is asked.
// False, with nothing changed and message (where given) naming the file, when the file cannot be
// read, has no data root, or holds more than a run can use: more rows in a table than
// file_row_limit() (memory_message where the machine's memory sets it), or results whose layouts, each counted by its quantity, stand for more pieces
// (or sheets and bars without pieces), or sheet layouts that, counted so, hold more records
// (pieces, cuts, relative cuts, wastes) than k_max_layout_records. A project without stock leaves
// the stock table's saved flag as it was. The comments of the file replace those of
// g_project_metadata.
bool read_project_file(const std::wstring& path, t_project& project, const t_project_sections& sections,
                       std::string* message = nullptr);

// A project file read and checked as read_project_file checks it, not yet taken into a project: its
// rows and layouts, and the rest of the file as a document.
struct t_loaded_project {
    pugi::xml_document rest;
    pugi::xml_node data;
    t_parts_table parts;
    t_stock_table stock;
    t_list_of_sheets_2d sheets;
    t_list_of_bars bars;
};

// The first half of read_project_file: false, with its message, where it would refuse the file.
bool load_project_file(const std::wstring& path, t_loaded_project& loaded, std::string* message = nullptr);

// The second half: the sections of the loaded file moved into the project, as read_project_file
// reads them.
void read_loaded_project(t_loaded_project& loaded, t_project& project, const t_project_sections& sections);

// What a project load strips: from the parts when asked their edge bands, grinding, end angles and
// free shapes, from the stock when asked its trims and free shapes.
void clean_up_after_project_load(t_project& project, bool parts, bool stock);

// The project named on the command line, into g_project: every section, the stock only when the file
// holds one (else the table stays as it is), the clean-up of parts and of the stock taken, then the
// saved flags: parts saved only when empty, stock unsaved when the file held stock.
// A file that read_project_file refuses changes nothing, with the same message.
bool load_project_inputs(const std::wstring& path, std::string* message = nullptr);

struct t_project_probe {
    bool parts = false;
    bool stock = false;
    bool technical = false;
    bool results = false;
    std::wstring comments;
};

// What a file holds, without reading it into anything. False, as read_project_file refuses it and
// with its message, when the file cannot be read; the comments then stay as they were.
bool probe_project_file(const std::wstring& path, t_project_probe& probe, std::string* message = nullptr);
