#pragma once

// What the export tests share: a temporary folder, the bytes of a file, and the independent
// readers of /usr/bin/python3 (csv, openpyxl, ezdxf) that read written files back.

#include "model/locale_guard.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

// A comma-decimal locale, present where scripts/setup generated it.
inline constexpr const char* k_comma_locale = "de_DE.UTF-8";

// Makes the comma locale the user's for the test's scope: in force on this thread and named by the
// environment, where exports read the user's locale ("") from. in_force() is false where the
// locale is not installed; the test skips then.
class t_comma_user_locale {
public:
    t_comma_user_locale();
    ~t_comma_user_locale();
    t_comma_user_locale(const t_comma_user_locale&) = delete;
    t_comma_user_locale& operator=(const t_comma_user_locale&) = delete;
    bool in_force() const { return guard_.switched(); }

private:
    t_numeric_locale_guard guard_;
};

class t_temp_folder {
public:
    t_temp_folder();
    ~t_temp_folder();
    t_temp_folder(const t_temp_folder&) = delete;
    t_temp_folder& operator=(const t_temp_folder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // Names of the entries of the folder, sorted.
    std::vector<std::string> entries() const;

private:
    std::filesystem::path path_;
};

std::string read_bytes(const std::filesystem::path& path);
void write_bytes(const std::filesystem::path& path, const std::string& bytes);

struct t_python_result {
    int exit_code = -1;
    std::string output;  // standard output; standard error is left to the test log
};

// Runs the script with /usr/bin/python3, the arguments passed as they are (no shell).
t_python_result run_python(const std::string& script, std::initializer_list<std::string> arguments);

// A JSON array of strings as Python's json.dumps(list, ensure_ascii=False) writes it, to compare
// rows a reader printed.
std::string json_row(const std::vector<std::string>& cells);

// Every row of a CSV file as read by Python's csv module (utf-8-sig, the given delimiter), one
// json_row per row.
std::vector<std::string> python_csv_rows(const std::filesystem::path& path, char delimiter);

// Every non-empty cell of the first worksheet as read by openpyxl: "A1 str \"text\"" or
// "B2 float 12.5" (the value as JSON); a file openpyxl cannot read gives one line "error ...".
std::vector<std::string> python_xlsx_cells(const std::filesystem::path& path);

// A DXF file as ezdxf reads it (readfile, no recovery) and audits it: first "audit E F" with the
// numbers of errors and fixes (each then listed), then one line per entity of the model space,
// in file order: "LWPOLYLINE layer x,y x,y ..." or "TEXT layer x,y height \"text\"" (numbers
// as %g), then "nonfinite N", the count of coordinates that are not finite. A file ezdxf refuses
// gives one line "error ...".
std::vector<std::string> python_dxf_report(const std::filesystem::path& path);
// The reports of several files from one run of the reader.
std::vector<std::vector<std::string>> python_dxf_reports(const std::vector<std::filesystem::path>& paths);
