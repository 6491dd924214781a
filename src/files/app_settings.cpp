#include "files/app_settings.h"

#include "columns/import_template.h"
#include "columns/table_columns.h"
#include "files/data_paths.h"
#include "files/file_limits.h"
#include "files/interface_layout.h"
#include "files/interface_settings_file.h"
#include "files/materials_file.h"
#include "files/program_settings.h"
#include "files/start_up_globals.h"
#include "model/file_helpers.h"
#include "model/locale_guard.h"
#include "model/utf8.h"
#include "texts/languages.h"
#include "texts/maker.h"
#include "texts/text_buffers.h"

namespace {

std::tm local_time_now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void append_failure(std::string& message, const char* text)
{
    if (!message.empty()) message += '\n';
    message += text;
    message += TAVLO_MAKER_CONTACT_EMAIL;
}

// interface.xml gives each of these its face; one it leaves empty gets the system's font later.
void empty_font_faces()
{
    g_program_settings.font.face_name.clear();
    g_program_settings.font_print.face_name.clear();
    g_interface_layout.font_grid.face_name.clear();
}

} // namespace

t_app_settings::t_app_settings() : local_time(local_time_now) {}

t_app_settings::~t_app_settings()
{
    if (g_project == project_.get()) g_project = nullptr;
    if (g_project_metadata == metadata_.get()) g_project_metadata = nullptr;
}

void t_app_settings::start_up(const std::wstring& documents, const std::wstring& configuration)
{
    documents_folder = documents;
    configuration_folder = configuration;

    metadata_ = std::make_unique<t_project_metadata>(local_time());
    metadata_->program_version = g_program_version;
    g_project_metadata = metadata_.get();
    project_ = std::make_unique<t_project>();
    g_project = project_.get();

    g_stock_file_path = set_up_data_folder(g_data_paths, documents_folder);
    work_folder = g_data_paths.data_folder;
    if (!configuration_folder.empty()) g_data_paths.set_settings_folder(configuration_folder);

    init_language_names();
    apply_language("English");
    set_process_numeric_locale(k_user_numeric_locale);

    t_table_columns& columns = g_interface_layout.columns;
    set_default_column_layouts(columns);
    set_default_column_visibility(columns);
    empty_font_faces();

    first_run = 1;
    interface_text_.clear();
    technical_text_.clear();
    if (file_exists(g_data_paths.interface_file)) {
        if (read_interface_settings_file(g_data_paths.interface_file)) {
            refill_empty_import_orders(columns);
            first_run = 0;
        } else {
            set_aside(g_data_paths.interface_file);
        }
    }
    reset_fixed_column_visibility(columns);

    if (file_exists(g_data_paths.technical_file)) {
        if (project_->technical_parameters.load_file(g_data_paths.technical_file))
            technical_text_ = project_->technical_parameters.file_text();
        else
            set_aside(g_data_paths.technical_file);
    }
    if (file_exists(g_data_paths.sheets_bars_file) && !read_materials_file(g_data_paths.sheets_bars_file))
        set_aside(g_data_paths.sheets_bars_file);

    if (first_run == 1) {
        g_program_settings.set_language("English");
        project_->fill_sample_data();
    }
    apply_language(g_program_settings.language);
    if (!work_folder.empty() && !g_data_paths.create_folders())
        start_up_failures.push_back(
            file_failure_message(txt_could_not_write_the_file_in_the_directory, wide_to_utf8(work_folder)));
    if (first_run == 0) interface_text_ = interface_settings_text();
}

void t_app_settings::set_aside(const std::wstring& path)
{
    start_up_failures.push_back(set_aside_unreadable_file(path));
}

bool t_app_settings::shut_down(std::string& message)
{
    bool written = true;
    if (const std::string text = interface_settings_text(); text != interface_text_) {
        if (write_interface_settings_file(g_data_paths.interface_file)) {
            interface_text_ = text;
        } else {
            append_failure(message, "Cannot save interface settings! Please contact us by email at: ");
            written = false;
        }
    }
    if (project_) {
        if (const std::string text = project_->technical_parameters.file_text(); text != technical_text_) {
            if (project_->technical_parameters.save_file(g_data_paths.technical_file)) {
                technical_text_ = text;
            } else {
                append_failure(message, "Cannot save technical settings! Please contact us by email at: ");
                written = false;
            }
        }
    }
    if (g_material_types.changed != 0 && !g_material_types.write_file(g_data_paths.sheets_bars_file)) {
        append_failure(message, "Cannot save materials types! Please contact us by email at: ");
        written = false;
    }

    if (g_project == project_.get()) g_project = nullptr;
    project_.reset();
    if (g_project_metadata == metadata_.get()) g_project_metadata = nullptr;
    metadata_.reset();
    g_parts_import_template.clear();
    g_stock_import_template.clear();
    return written;
}
