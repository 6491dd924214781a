#include "files/project_transfer.h"

#include "files/data_paths.h"
#include "files/stock_list_file.h"
#include "model/file_helpers.h"
#include "project/project_statistics.h"
#include "project/technical_parameters.h"
#include "texts/text_buffers.h"

#include <cwchar>

t_project_sections_choice export_sections_choice(const t_project& project)
{
    t_project_sections_choice choice;
    choice.offer_parts = choice.offer_stock = choice.offer_technical = true;
    choice.offer_results = project.sheets_2d.count() > 0 || project.bars.count() > 0;
    choice.comment_editable = true;
    return choice;
}

t_project_sections_choice import_sections_choice(const t_project_probe& probe)
{
    t_project_sections_choice choice;
    choice.offer_parts = probe.parts;
    choice.offer_stock = probe.stock;
    choice.offer_technical = probe.technical;
    choice.offer_results = probe.results;
    return choice;
}

t_project_sections sections_taken(const t_project_sections_choice& choice)
{
    t_project_sections sections;
    sections.parts = choice.take_parts;
    sections.stock = choice.take_stock;
    sections.technical = choice.take_technical;
    sections.bars = sections.sheets = choice.take_results;
    return sections;
}

void apply_results_rule(t_section_boxes& boxes, const std::array<bool, 3>& offered, bool results_checked)
{
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (results_checked) {
            boxes[i].checked = boxes[i].enabled;
            boxes[i].enabled = false;
        } else {
            boxes[i].enabled = offered[i];
        }
    }
}

std::string default_project_file_name(std::time_t when)
{
    return std::string(txt_project) + "_TAVL_" + local_time_stamp(when);
}

void note_project_origin(t_project_metadata& metadata, const std::wstring& parts_file_path)
{
    metadata.demand_file_name = parts_file_path;
    metadata.working_dir = g_data_paths.data_folder;
}

t_project_import import_project_sections(t_project& project, t_loaded_project& loaded,
                                         const t_project_sections_choice& choice, unsigned processors,
                                         std::time_t now)
{
    t_project_import outcome;
    read_loaded_project(loaded, project, sections_taken(choice));
    clean_up_after_project_load(project, choice.take_parts, choice.take_stock);
    limit_thread_counts(project.technical_parameters, processors);
    build_statistics_1d(project);
    build_statistics_2d(project);
    project.stop = true;
    if (choice.take_stock) {
        project.stock.saved = 0;
        std::tm local_time{};
        localtime_r(&now, &local_time);
        outcome.stock_saved = save_stock_with_backup(project.stock, g_stock_file_path,
                                                     g_data_paths.backup_stock_folder, local_time);
        project.stock.saved = 0;
    }
    if (choice.take_parts) project.parts.saved = 0;
    return outcome;
}
