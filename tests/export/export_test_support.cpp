#include "export_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

t_comma_user_locale::t_comma_user_locale() : guard_(k_comma_locale)
{
    if (in_force()) setenv("LC_ALL", k_comma_locale, 1);
}

t_comma_user_locale::~t_comma_user_locale()
{
    if (in_force()) unsetenv("LC_ALL");
}

t_temp_folder::t_temp_folder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tavlo_export_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
    path_ = pattern;
}

t_temp_folder::~t_temp_folder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> t_temp_folder::entries() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string read_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_bytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

namespace {

t_python_result run_python_words(std::vector<std::string> words)
{
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int pipe_ends[2];
    t_python_result result;
    if (pipe(pipe_ends) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    if (spawned == 0) {
        char chunk[4096];
        ssize_t got;
        while ((got = read(pipe_ends[0], chunk, sizeof chunk)) > 0) result.output.append(chunk, static_cast<std::size_t>(got));
        int status = 0;
        waitpid(child, &status, 0);
        result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    close(pipe_ends[0]);
    return result;
}

} // namespace

t_python_result run_python(const std::string& script, std::initializer_list<std::string> arguments)
{
    std::vector<std::string> words{"/usr/bin/python3", "-c", script};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return run_python_words(std::move(words));
}

std::string json_row(const std::vector<std::string>& cells)
{
    std::string row = "[";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) row += ", ";
        row += '"';
        for (const char c : cells[i]) {
            switch (c) {
            case '"': row += "\\\""; break;
            case '\\': row += "\\\\"; break;
            case '\n': row += "\\n"; break;
            case '\r': row += "\\r"; break;
            case '\t': row += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    row += escaped;
                } else {
                    row += c;
                }
            }
        }
        row += '"';
    }
    return row + "]";
}

namespace {

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

} // namespace

std::vector<std::string> python_csv_rows(const std::filesystem::path& path, char delimiter)
{
    const char* script = R"(
import csv, json, sys
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    for row in csv.reader(f, delimiter=sys.argv[2]):
        print(json.dumps(row, ensure_ascii=False))
)";
    const t_python_result result = run_python(script, {path.string(), std::string(1, delimiter)});
    EXPECT_EQ(result.exit_code, 0);
    return lines_of(result.output);
}

std::vector<std::string> python_xlsx_cells(const std::filesystem::path& path)
{
    const char* script = R"(
import json, sys, openpyxl
try:
    sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
except Exception as error:
    print('error', type(error).__name__, error)
    sys.exit(0)
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is not None:
            print(cell.coordinate, type(cell.value).__name__, json.dumps(cell.value, ensure_ascii=False))
)";
    const t_python_result result = run_python(script, {path.string()});
    EXPECT_EQ(result.exit_code, 0);
    return lines_of(result.output);
}

std::vector<std::vector<std::string>> python_dxf_reports(const std::vector<std::filesystem::path>& paths)
{
    const char* script = R"(
import json, math, sys, ezdxf

def report(path):
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:
        print('error', type(error).__name__, error)
        return
    auditor = doc.audit()
    print('audit', len(auditor.errors), len(auditor.fixes))
    for entry in auditor.errors + auditor.fixes:
        print('  ', entry.message)
    nonfinite = 0
    def point(x, y):
        nonlocal nonfinite
        nonfinite += sum(0 if math.isfinite(v) else 1 for v in (x, y))
        return '%g,%g' % (x, y)
    for entity in doc.modelspace():
        kind = entity.dxftype()
        if kind == 'LWPOLYLINE':
            print(kind, entity.dxf.layer, ' '.join(point(x, y) for x, y in entity.get_points('xy')))
        elif kind == 'TEXT':
            x, y, _ = entity.dxf.insert
            print(kind, entity.dxf.layer, point(x, y), '%g' % entity.dxf.height,
                  json.dumps(entity.dxf.text, ensure_ascii=False))
        else:
            print(kind)
    print('nonfinite', nonfinite)

for path in sys.argv[1:]:
    print('file')
    report(path)
)";
    std::vector<std::string> words{"/usr/bin/python3", "-c", script};
    for (const std::filesystem::path& path : paths) words.push_back(path.string());
    const t_python_result result = run_python_words(words);
    EXPECT_EQ(result.exit_code, 0);
    std::vector<std::vector<std::string>> reports;
    for (const std::string& line : lines_of(result.output)) {
        if (line == "file")
            reports.emplace_back();
        else if (!reports.empty())
            reports.back().push_back(line);
    }
    EXPECT_EQ(reports.size(), paths.size());
    reports.resize(paths.size());
    return reports;
}

std::vector<std::string> python_dxf_report(const std::filesystem::path& path)
{
    return python_dxf_reports({path}).front();
}
