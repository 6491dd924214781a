#include "texts/text_buffers.h"
#include "texts/text_table.h"

#include <iterator>

char txt_pieces_index[352];
char txt_cut[32];
char txt_printing[112];
char txt_tables[352];
char txt_drawing[352];
char txt_index[352];
char txt_cut_index[112];
char txt_piece[352];
char txt_adhesive_labels[352];
char txt_cut_higher_level_strips_first[208];
char txt_first_cut_direction_for_multiple_stage[352];
char txt_stripes_of_one_piece[352];
char txt_number_of_stages[352];
char txt_vertical[40];
char txt_horizontal[40];
char txt_pieces_of_the_same_height_in_the_last_stage[352];
char txt_tolerance_for_height[352];
char txt_error[64];
char txt_open[352];
char txt_space[112];
char txt_two_panels[352];
char txt_accept[352];
char txt_dot[32];
char txt_exit[352];
char txt_comma[112];
char txt_semicolon[112];
char txt_system_setting[112];
char txt_insert_piece[352];
char txt_what_should_i_print[352];
char txt_top[352];
char txt_margins_of_the_label[352];
char txt_number_of_pieces[352];
char txt_current_date[352];
char txt_customer[352];
char txt_rows[352];
char txt_left[352];
char txt_printer[352];
char txt_print[352];
char txt_columns[352];
char txt_custom_message[352];
char txt_labels[352];
char txt_cancel[352];
char txt_margins_for_paper[352];
char txt_right[352];
char txt_bottom[352];
char txt_sizes[352];
char txt_set_the_origin_and_the_direction_of_the_axes[304];
char txt_area_of_utilized_parts[352];
char txt_tabular[32];
char txt_sticker[64];
char txt_name_of_the_material[352];
char txt_show_customer_name[352];
char txt_delete_row[352];
char txt_change_cut_direction[352];
char txt_append_more_rows[112];
char txt_manual_arrange[208];
char txt_delete_piece[352];
char txt_group_identical_sheets[352];
char txt_start_the_search_process[352];
char txt_save_as[352];
char txt_append[112];
char txt_centering[112];
char txt_enabled[112];
char txt_clear[352];
char txt_advanced[64];
char txt_group_identical_parts[352];
char txt_additional[32];
char txt_price[352];
char txt_mirror[352];
char txt_shape[352];
char txt_rotation_angle[352];
char txt_level[64];
char txt_relative[48];
char txt_rotation_step[352];
char txt_utilized_stock[160];
char txt_total_utilized_length[352];
char txt_area_of_utilized_sheets[352];
char txt_size_of_used_bars[352];
char txt_length_of_cuts[352];
char txt_image[352];
char txt_all_reused_waste[352];
char txt_total_used_area[352];
char txt_number_of_utilized_parts[352];
char txt_running_time[352];
char txt_all_discarded_scrap[352];
char txt_total_used_length[352];
char txt_rotation[352];
char txt_clockwise[352];
char txt_center[352];
char txt_is_arc[352];
char txt_utilization_of_parts[352];
char txt_optimizing_please_wait[200];
char txt_stop[24];
char txt_optimization[352];
char txt_linear[352];
char txt_number[32];
char txt_click_on_the_table_header_to_change_the[304];
char txt_rectangular[352];
char txt_options[112];
char txt_about[352];
char txt_technical[352];
char txt_the_polygon_is_not_closed_try_increasing_dxf[352];
char txt_relative_coordinates[208];
char txt_insert[352];
char txt_scrap[352];
char txt_adhesive_labels_with_information_about[352];
char txt_desk[352];
char txt_other_components[352];
char txt_use_the_piece_in_optimization[352];
char txt_the_width_must_be_greater_than_0[352];
char txt_absolute_coordinates[208];
char txt_the_cuts_are_made_from_a_side_to_the_other[352];
char txt_trim_the_edge[352];
char txt_the_stock_has_been_changed_do_you_want_to[352];
char txt_maximum_distance_between_2_connected[208];
char txt_the_first_direction_for_cut_is_horizontal[352];
char txt_show_wastes_size[352];
char txt_a_short_description_of_the_sheet[352];
char txt_the_data_have_been_changed_do_you_want_to[208];
char txt_the_price_must_be_greater_than_zero[352];
char txt_starting_corner[112];
char txt_print_only_the_utilized_area[352];
char txt_sort_ascending_by[112];
char txt_consider_entities_from_all_layers[160];
char txt_import_the_data[352];
char txt_total_size[80];
char txt_new_window_trim_for_each_side[352];
char txt_an_order_for_computing_the_lengths_cannot_be[352];
char txt_number_of_images[64];
char txt_default_value[112];
char txt_material_name_already_in_complex_list[352];
char txt_some_numerical_values_are_incorrect_should_i[304];
char txt_utilized_pieces_from_the_stock[352];
char txt_draw_the_pieces_with_a_fixed_height[200];
char txt_diagram[56];
char txt_modify_the_selected_piece[352];
char txt_sort_by_area_in_ascending_order[352];
char txt_add_a_product_to_the_existing_parts[352];
char txt_number_of_digits_after_the_decimal_separator[304];
char txt_ignore[64];
char txt_a_polygon_must_have_at_least_3_vertices[352];
char txt_product_definition[352];
char txt_show_the_settings_of_the_edge_bands_in_a_new[352];
char txt_diagram_as_a_table[352];
char txt_property[352];
char txt_rectangle[112];
char txt_show_label[112];
char txt_arc[352];
char txt_defined_product[208];
char txt_language[352];
char txt_microsoft_office_is_not_installed_onto_your[352];
char txt_show_wastes_label[352];
char txt_the_total_length_of_cutting[352];
char txt_the_first_direction_for_cut_is_vertical[352];
char txt_the_name_of_the_customer_for_which_you_cut[352];
char txt_undo[352];
char txt_sort_by_area_in_descending_order[352];
char txt_enable_disable_defects_of_the_stock[352];
char txt_group_it[64];
char txt_accept_the_current_solution[352];
char txt_all[112];
char txt_general[352];
char txt_the_current_product_has_been_changed_do_you[256];
char txt_please_save_it_first[112];
char txt_keep_it_as_it_is[112];
char txt_digits[352];
char txt_draw_waste_with_oblique_lines[352];
char txt_there_are_no_defined_products_yet[352];
char txt_append_product_name_to_label[352];
char txt_the_value_is_out_of_the_allowed_range[200];
char txt_close[56];
char txt_reports[352];
char txt_this_index_has_a_value_between_1_and_the[352];
char txt_short_running_time[352];
char txt_more_than_one_shape_was_detected_therefore[304];
char txt_a_polygon_must_have_at_least_2_vertices[352];
char txt_set_the_same_grinding_for_all_edges[352];
char txt_current_material[352];
char txt_short[352];
char txt_the_stock_of_material_has_been_previously[352];
char txt_show_info[112];
char txt_city[104];
char txt_diagrams[56];
char txt_parameterized_products[208];
char txt_set_the_same_edge_band_for_all_sides[352];
char txt_undo_the_last_operation[112];
char txt_error_evaluating_expression[208];
char txt_price_per_bar[352];
char txt_set_the_cut_size_for_defects_of_margins[352];
char txt_allow_movement_of_pieces[208];
char txt_input_the_label[352];
char txt_the_width_must_be_a_real_number[352];
char txt_help[352];
char txt_reused[64];
char txt_save_inventory[352];
char txt_save_the_stock_and_parts[352];
char txt_the_utilized_pieces_have_been_removed_the[352];
char txt_grinding[112];
char txt_preview_2[352];
char txt_show_sizes[112];
char txt_offset[112];
char txt_number_of_sheets_of_this_type[352];
char txt_wood[352];
char txt_all_waste_greater_than_this_value_will_be[352];
char txt_redefine_types_of_edge_band[352];
char txt_material_name_already_in_list[352];
char txt_shows_grinding_settings_in_a_new_window[352];
char txt_specify_if_pieces_in_the_last_stage_can_be[352];
char txt_export_to_excel[352];
char txt_all_pieces[352];
char txt_long[352];
char txt_input_the_name_of_the_parameter[208];
char txt_load_existing_parts_from_a_file[352];
char txt_contact_us[112];
char txt_save_statistics_in_a_file[352];
char txt_company_name[352];
char txt_name_of_edge_band[352];
char txt_specify_in_how_many_stages_we_make_the_cuts[352];
char txt_contents[352];
char txt_perimeter[352];
char txt_email[352];
char txt_manage_defects[352];
char txt_new_product[352];
char txt_interior[112];
char txt_trigonometric[352];
char txt_show_edge_bands[352];
char txt_angle[64];
char txt_delete_the_selected_piece[352];
char txt_the_percents_must_be_a_real_number[352];
char txt_input_the_name_of_the_material[352];
char txt_thickness_of_pen[352];
char txt_utilization_2[352];
char txt_this_option_will_override_the_inventory_file[352];
char txt_find_the_optimal_size_of_stock_pieces[352];
char txt_polygons_circles[112];
char txt_longer_running_time[352];
char txt_save_to_file[352];
char txt_percentages[56];
char txt_append_2[352];
char txt_use_it[352];
char txt_show_the_diagram_as_a_table[352];
char txt_print_diagrams_as_tables[352];
char txt_latest_solutions[352];
char txt_shows_the_size_of_waste_as_a_fractional[352];
char txt_history[352];
char txt_append_to_parts[160];
char txt_some_names_of_materials_already_exist_in_the[352];
char txt_delete_all_data[112];
char txt_the_value_must_be_greater_than_zero[352];
char txt_complete_information[352];
char txt_do_you_want_to_delete_the_inventory[352];
char txt_trim_all_the_edges_at_the_beginning[352];
char txt_the_percents_must_be_greater_than_0_and_less[352];
char txt_load_the_results[352];
char txt_override_excel_csv_files[352];
char txt_the_largest_size[352];
char txt_show_hide_the_size_of_the_pieces[352];
char txt_other_statistics_2[352];
char txt_the_product_already_exists_choose_another[352];
char txt_is_a_fractional_value[352];
char txt_draw_the_solution_colorful[352];
char txt_distance_between_rows[352];
char txt_coordinates_of_the_defect_from_the_right[352];
char txt_true_shape[352];
char txt_the_value_must_be_a_real_or_fractional[400];
char txt_font[352];
char txt_error_to_the_expression_evaluation[352];
char txt_temporary_panel_for_moving_parts_between[352];
char txt_texture_direction[352];
char txt_incorrect_password[352];
char txt_incorrect_mathematical_expression[352];
char txt_standard[64];
char txt_the_number_is_too_big[112];
char txt_copy_for_move[112];
char txt_specify_if_the_piece_can_be_rotated_or_not[512];
char txt_mirroring[352];
char txt_assign_a_name[64];
char txt_color_pattern[352];
char txt_multiple_values[112];
char txt_show_custom_text_on_each_piece[352];
char txt_load_everything[352];
char txt_enter_the_name_of_the_product[352];
char txt_the_left_coordinate_of_the_defect[352];
char txt_total_used_surface[352];
char txt_new_window_edge_band_for_each_side[352];
char txt_total_stock_waste[352];
char txt_pieces_size[352];
char txt_new_parts_unsaved_data_will_be_lost[352];
char txt_sheets_bars_types[352];
char txt_switch_between_fiber_and_rotation_option[352];
char txt_what_to_show_on_each_piece[352];
char txt_phone[352];
char txt_accept_all[352];
char txt_maximal_length[352];
char txt_could_not_write_the_file_in_the_directory[352];
char txt_step[352];
char txt_cannot_copy_or_move_the_files[160];
char txt_show_hide_the_size_of_waste[352];
char txt_utilization_and_waste[352];
char txt_load_a_file_and_append_the_data_to_the[352];
char txt_add_a_piece[352];
char txt_save_the_current_image_2[352];
char txt_price_of_bars[352];
char txt_priority_to_cut_a_piece_zero_0_is_the[352];
char txt_length_2[352];
char txt_move_piece[352];
char txt_do_you_want_to_delete_the_material[352];
char txt_if_you_set_the_grinding_value_for_one_edge[352];
char txt_extra_components[352];
char txt_tolerance_for_edge_bands[352];
char txt_edge_bands_are_placed_on_the_margins_of_your[352];
char txt_delete_fiber[112];
char txt_delete_cut[352];
char txt_do_you_want_to_delete_the_pieces[208];
char txt_sheet_size_for_cutting[352];
char txt_mixed[112];
char txt_piece_size_label_edge_bands_will_be_printed[352];
char txt_content_of_the_parts_in_date[352];
char txt_file[352];
char txt_print_the_current_solution[352];
char txt_the_edge_bands_that_are_applied_to_each[352];
char txt_save_the_parts_in_a_file_with_a_different[352];
char txt_extensions[112];
char txt_your_company[352];
char txt_position[48];
char txt_optimization_performed_you_may_print_or_save[512];
char txt_useful_for_wood_furniture[352];
char txt_show_length[112];
char txt_you_may_not_have_enough_rights_please_check[608];
char txt_trim[112];
char txt_pattern_for_waste[352];
char txt_size_of_sheet[352];
char txt_the_parameter_is_already_defined[208];
char txt_starting_angle[208];
char txt_if_you_set_the_trimming_for_one_edge_all[352];
char txt_utilization[112];
char txt_defects[352];
char txt_redefine_types_of_materials[352];
char txt_please_enter_all_numbers_either_as[352];
char txt_parts_changed_save_the_changes[352];
char txt_margins[352];
char txt_redo_the_last_operation[112];
char txt_minimal_length[352];
char txt_edges_that_must_be_cut_because_of_the[352];
char txt_colored_pieces_and_wastes[352];
char txt_the_waste_added_to_stock[352];
char txt_browse[352];
char txt_do_you_want_to_delete_the_picture[160];
char txt_the_price_must_be_a_real_number[352];
char txt_title[352];
char txt_duplicate_and_append[112];
char txt_cannot_delete_the_file[160];
char txt_price_per_square_unit_of_material[352];
char txt_sort_by[112];
char txt_extra_components_attached_to_parts[352];
char txt_show_pieces_size[352];
char txt_duplicate_values_are_ignored[160];
char txt_the_value_must_be_a_real_number_maybe_you[352];
char txt_the_thickness_of_the_cutting_saw_when[352];
char txt_save_results[352];
char txt_products[352];
char txt_max[352];
char txt_load_the_stock_and_the_parts[352];
char txt_all_predefined_products[352];
char txt_types_of_edge_bands[352];
char txt_locked[352];
char txt_cuts_may_overlap[112];
char txt_starting_direction[112];
char txt_there_is_no_type_of_material_defined_you_may[352];
char txt_fit_to_screen[160];
char txt_error_loading_file[104];
char txt_start[24];
char txt_bounds_for_image[352];
char txt_break_the_cut[352];
char txt_new_language[352];
char txt_utilized_pieces[352];
char txt_max_width[352];
char txt_sort_descending_by[112];
char txt_angles[352];
char txt_information_about_customer[352];
char txt_working_folder[352];
char txt_input_the_name_of_the_language[352];
char txt_please_contact_us_at[352];
char txt_group_identical_parts_into_one_row[352];
char txt_remove_all_pieces_in_inventory[352];
char txt_duplicated_values[352];
char txt_set_the_same_cutting_for_defects_for_all[352];
char txt_no_texture[64];
char txt_print_the_contents_of_the_parts[352];
char txt_invalid_piece_angles_are_too_small_or_too[304];
char txt_extra[352];
char txt_allow_part_in_part[112];
char txt_the_value_must_be_an_integer_number[352];
char txt_magnify[352];
char txt_simple_products[208];
char txt_min[352];
char txt_append_selected_size_to_stock[352];
char txt_add_grinding_thickness_to_piece_size[352];
char txt_show_wastes_size_on_the_small_pieces[208];
char txt_online_help[352];
char txt_discard_changes[112];
char txt_an_optimization_parameter_is_a_fractional[352];
char txt_is_a_real_value[352];
char txt_conversion_is_done_only_when_some_pieces[352];
char txt_new_password_incorrectly_introduced[352];
char txt_the_bottom_coordinate_of_the_defect[352];
char txt_load_and_append[352];
char txt_the_piece_can_be_rotated[352];
char txt_you_cannot_mix_fractional_values_with_real[352];
char txt_the_name_of_your_customer[352];
char txt_find_the_optimal_size_for_bars_and_sheets[352];
char txt_new_window_grinding_for_each_side[352];
char txt_the_cut_thickness_from_this_picture_might_be[512];
char txt_the_length_must_be_a_real_number[352];
char txt_more[112];
char txt_tools[112];
char txt_the_thickness_of_the_saw_for_linear_pieces[352];
char txt_modify[352];
char txt_the_price_must_be_greater_than_0[352];
char txt_pattern[352];
char txt_if_angles_are_different_from_90_degrees[304];
char txt_type_of_material_from_which_to_cut[352];
char txt_content_of_the_stock_in_the_date[352];
char txt_some_types_are_duplicated_please_remove[352];
char txt_save_everything[352];
char txt_please_contact_us_at_2[352];
char txt_compute_the_total_price_of_parts[352];
char txt_product[64];
char txt_number_of_vertices[208];
char txt_show_total_cutting_length[352];
char txt_requested_material[352];
char txt_save_data_and_parameters[352];
char txt_close_window[352];
char txt_number_of_copies[352];
char txt_the_program_tries_to_avoid_scrap_that_is[352];
char txt_technical_settings[352];
char txt_the_top_coordinate_of_the_defect[352];
char txt_the_type_of_material_cannot_be_empty[352];
char txt_the_same_for_all[352];
char txt_paste_from_clipboard[160];
char txt_wastes_label[352];
char txt_some_invalid_values_have_been_removed[112];
char txt_do_you_want_to_delete_the_product[152];
char txt_cell[40];
char txt_piece_size[352];
char txt_magnification[352];
char txt_generate_cnc[352];
char txt_error_parsing_expression[208];
char txt_decrease_the_size_of_pieces_with_the_edge[352];
char txt_cannot_move_the_parts_from_one_sheet_to[512];
char txt_sheets_per_page[352];
char txt_allow_flipping[352];
char txt_stop_the_search_process[352];
char txt_invalid_number[352];
char txt_you_cannot_choose_black_blue_or_red_colors[352];
char txt_group_parts_when_loading_from_file[352];
char txt_version[112];
char txt_edge_bands[160];
char txt_specify_how_different_can_be_the_pieces_in[352];
char txt_this_symbol_is_used_for_filling_the_waste[352];
char txt_pixels[352];
char txt_export_to_dxf_format[352];
char txt_size_of_sheet_2[352];
char txt_the_edges_of_sheets_that_must_be_trimmed[352];
char txt_options_related_to_the_interface[352];
char txt_type[352];
char txt_regular_polygon[208];
char txt_new_material[352];
char txt_parameters[112];
char txt_radius[352];
char txt_choose_product[352];
char txt_materials_types[352];
char txt_resolution[64];
char txt_computed_product[208];
char txt_do_not_use_it[352];
char txt_the_stock_is_empty[352];
char txt_save_the_current_image_or_the_statistics[352];
char txt_minimal_width[352];
char txt_date_y_m_d_h_m_s[352];
char txt_made_with_love_in[208];
char txt_do_you_want_to_delete_the_piece[352];
char txt_visible_columns[112];
char txt_minimum_waste_size_added_to_stock[352];
char txt_defects_of_the_material_no_pieces_can_be[352];
char txt_set_the_edge_band[352];
char txt_pieces_label[112];
char txt_adhesive_label_with_information_about_pieces[352];
char txt_product_name[352];
char txt_only_the_currently_selected_items[304];
char txt_font_size[352];
char txt_service[352];
char txt_if_you_set_the_band_for_one_edge_all_edges[352];
char txt_units[352];
char txt_customer_name[352];
char txt_flipped[112];
char txt_save_the_stock_in_a_file[352];
char txt_zero_means_any_number_of_pieces[352];
char txt_margins_for_printer[352];
char txt_this_operation_cannot_be_reversed[208];
char txt_edit[352];
char txt_the_color_of_edge_bands[352];
char txt_total[32];
char txt_cannot_be_empty[352];
char txt_current_diagram[112];
char txt_statistics_for_each_type_of_material[352];
char txt_postal_code[112];
char txt_or[352];
char txt_an_optimization_parameter_is_a_real_number[352];
char txt_allowed_rotation_angle[352];
char txt_piece_size_for_cutting[352];
char txt_choose[352];
char txt_this_value_will_be_added_to_the_edge_bands[352];
char txt_the_value_must_be_greater_or_equal_to_zero[352];
char txt_both_wastes_sizes_must_be_greater_than_this[352];
char txt_old_password_does_not_match[352];
char txt_arc_length[352];
char txt_delete[352];
char txt_show_all_simple_products[352];
char txt_as_text[48];
char txt_logo[352];
char txt_show_the_settings_of_the_defects_in_a_new[352];
char txt_the_length_must_be_greater_than_0[352];
char txt_save_all[64];
char txt_strong_optimization[352];
char txt_creation_date_y_m_d_h_m_s[352];
char txt_print_the_contents_of_the_stock[352];
char txt_the_weakest_optimization[352];
char txt_load_the_stock[352];
char txt_reports_extra[352];
char txt_what_to_print_on_each_piece[352];
char txt_file_name[352];
char txt_append_to_stock[112];
char txt_the_cutting_machine_can_follow_the_shape_of[352];
char txt_show_horizontal_labels_always[352];
char txt_address[352];
char txt_all_results[112];
char txt_how_are_the_edge_bands_displayed[352];
char txt_graphic[352];
char txt_show_cuts_index[112];
char txt_wastes_size[352];
char txt_to_change_click_inside_a_cell_or_press_0_1[208];
char txt_comment[352];
char txt_settings[352];
char txt_properties[352];
char txt_measurement_unit[112];
char txt_export_all_diagrams[352];
char txt_export_all_to_a_single_file[352];
char txt_layers_name[208];
char txt_interface_settings[352];
char txt_sheet[352];
char txt_info[32];
char txt_what_is_exported[112];
char txt_pieces[352];
char txt_text[104];
char txt_bar[40];
char txt_bars[112];
char txt_manufacturer[112];
char txt_made_in[112];
char txt_export_everything[352];
char txt_import[112];
char txt_export[352];
char txt_project[352];
char txt_multiple_stages[352];
char txt_value[352];
char txt_height[352];
char txt_utilized_sheets[352];
char txt_cuts[112];
char txt_reused_waste[352];
char txt_disposed_waste[352];
char txt_utilized_parts[352];
char txt_summary[352];
char txt_other_statistics[352];
char txt_materials[112];
char txt_what_to_print_or_save_to_file[304];
char txt_statistics[352];
char txt_the_comma_symbol_cannot_simultaneously_be[232];
char txt_pieces_caps[352];
char txt_preview[112];
char txt_texture[352];
char txt_the_data_are_empty[352];
char txt_list_separator[112];
char txt_do_you_want_to_save_the_parts[352];
char txt_updates[112];
char txt_header[112];
char txt_download[112];
char txt_export_options[352];
char txt_decimal_separator[104];
char txt_paste[32];
char txt_copy[40];
char txt_utilized_bars[352];
char txt_thickness[352];
char txt_name[352];
char txt_results[352];
char txt_as_it_is[56];
char txt_automatic[56];
char txt_rotated[64];
char txt_direction[352];
char txt_part_number[112];
char txt_allow_rotation[352];
char txt_cannot_save_the_file[352];
char txt_stock_caps[352];
char txt_do_you_want_to_delete_the_data[352];
char txt_polygon[352];
char txt_circle[352];
char txt_width[352];
char txt_color[352];
char txt_row[352];
char txt_incorrect_value[200];
char txt_column[40];
char txt_yes[352];
char txt_no[352];
char txt_mass[64];
char txt_area[64];
char txt_parameter[352];
char txt_show_pieces_label[112];
char txt_cannot_modify_old_results[208];
char txt_waste[352];
char txt_parts_changed_save_them[352];
char txt_this_function_is_not_implemented_yet[304];
char txt_not_all_pieces_have_been_optimized_possible[1008];
char txt_new_version[112];
char txt_current_version[112];
char txt_the_data_cannot_be_empty[352];
char txt_you_must_enter_at_least_one_piece[352];
char txt_the_optimization_was_not_performed_materials[528];
char txt_stock[56];
char txt_the_number_is_too_big_or_it_has_too_many[352];
char txt_this_will_restore_all_parameters_to_their[352];
char txt_you_already_have_the_latest_version[352];
char txt_cannot_connect_to_the_internet_please_visit[352];
char txt_data[352];
char txt_default_interface[352];
char txt_interface[352];
char txt_cut_thickness[352];
char txt_the_fractional_values_must_be_rounded_to[352];
char txt_minimal_break_size[352];
char txt_maximal_area[352];
char txt_restore[352];
char txt_follow_the_contour_of_the_pieces[352];
char txt_maximum_number_of_pieces_per_bar[352];
char txt_restore_default_settings[352];
char txt_at_the_margin_of_the_sheet[352];
char txt_the_waste_must_be_greater_or_equal_to[352];
char txt_optimization_type[352];
char txt_price_per_sheet[352];
char txt_what_to_minimize[112];
char txt_minimal_useful_size[352];
char txt_the_range_for_waste[352];
char txt_type_of_waste[352];
char txt_the_waste_must_be_smaller_or_equal_to[352];
char txt_maximal_cut_length[352];
char txt_precision[352];
char txt_price_per_unit[352];
char txt_from_edge_to_edge[352];
char txt_others[352];
char txt_save_all_images[352];
char txt_save[352];
char txt_save_the_current_image[352];
char txt_descending[112];
char txt_sort[112];
char txt_ascending[112];
char txt_undo_accept[352];
char txt_length[352];
char txt_waste_2[352];
char txt_material[352];
char txt_priority[352];
char txt_quantity[352];
char txt_label[352];
char txt_image_size[352];
char txt_the_file_was_kept_as[352];
char txt_the_file_holds_more_than_a_run_can_use[352];
char txt_too_many_columns[352];
char txt_the_file_is_too_large[352];
char txt_the_cell_is_too_long[352];
char txt_the_cell_has_too_many_lines[352];
char txt_the_file_holds_more_rows_than_the_memory_can_take[352];
char txt_angle_1[64];
char txt_angle_2[64];
char txt_top_edge_bands[160];
char txt_left_edge_bands[160];
char txt_bottom_edge_bands[160];
char txt_right_edge_bands[160];
char txt_top_grinding[160];
char txt_left_grinding[160];
char txt_bottom_grinding[160];
char txt_right_grinding[160];
char txt_top_trim[112];
char txt_left_trim[112];
char txt_bottom_trim[112];
char txt_right_trim[112];
char txt_offset_x[112];
char txt_offset_y[112];
char txt_waste_percent[352];
char txt_cuts_relative[352];

namespace {

const t_text_entry k_entries[] = {
    {"txt_pieces_index", txt_pieces_index, sizeof txt_pieces_index, false},
    {"txt_cut", txt_cut, sizeof txt_cut, false},
    {"txt_printing", txt_printing, sizeof txt_printing, false},
    {"txt_tables", txt_tables, sizeof txt_tables, false},
    {"txt_drawing", txt_drawing, sizeof txt_drawing, false},
    {"txt_index", txt_index, sizeof txt_index, false},
    {"txt_cut_index", txt_cut_index, sizeof txt_cut_index, false},
    {"txt_piece", txt_piece, sizeof txt_piece, false},
    {"txt_adhesive_labels", txt_adhesive_labels, sizeof txt_adhesive_labels, false},
    {"txt_cut_higher_level_strips_first", txt_cut_higher_level_strips_first, sizeof txt_cut_higher_level_strips_first, false},
    {"txt_first_cut_direction_for_multiple_stage", txt_first_cut_direction_for_multiple_stage, sizeof txt_first_cut_direction_for_multiple_stage, false},
    {"txt_stripes_of_one_piece", txt_stripes_of_one_piece, sizeof txt_stripes_of_one_piece, false},
    {"txt_number_of_stages", txt_number_of_stages, sizeof txt_number_of_stages, false},
    {"txt_vertical", txt_vertical, sizeof txt_vertical, false},
    {"txt_horizontal", txt_horizontal, sizeof txt_horizontal, false},
    {"txt_pieces_of_the_same_height_in_the_last_stage", txt_pieces_of_the_same_height_in_the_last_stage, sizeof txt_pieces_of_the_same_height_in_the_last_stage, false},
    {"txt_tolerance_for_height", txt_tolerance_for_height, sizeof txt_tolerance_for_height, false},
    {"txt_error", txt_error, sizeof txt_error, false},
    {"txt_open", txt_open, sizeof txt_open, false},
    {"txt_space", txt_space, sizeof txt_space, false},
    {"txt_two_panels", txt_two_panels, sizeof txt_two_panels, false},
    {"txt_accept", txt_accept, sizeof txt_accept, false},
    {"txt_dot", txt_dot, sizeof txt_dot, false},
    {"txt_exit", txt_exit, sizeof txt_exit, false},
    {"txt_comma", txt_comma, sizeof txt_comma, false},
    {"txt_semicolon", txt_semicolon, sizeof txt_semicolon, false},
    {"txt_system_setting", txt_system_setting, sizeof txt_system_setting, false},
    {"txt_insert_piece", txt_insert_piece, sizeof txt_insert_piece, false},
    {"txt_what_should_i_print", txt_what_should_i_print, sizeof txt_what_should_i_print, false},
    {"txt_top", txt_top, sizeof txt_top, false},
    {"txt_margins_of_the_label", txt_margins_of_the_label, sizeof txt_margins_of_the_label, false},
    {"txt_number_of_pieces", txt_number_of_pieces, sizeof txt_number_of_pieces, false},
    {"txt_current_date", txt_current_date, sizeof txt_current_date, false},
    {"txt_customer", txt_customer, sizeof txt_customer, false},
    {"txt_rows", txt_rows, sizeof txt_rows, false},
    {"txt_left", txt_left, sizeof txt_left, false},
    {"txt_printer", txt_printer, sizeof txt_printer, false},
    {"txt_print", txt_print, sizeof txt_print, false},
    {"txt_columns", txt_columns, sizeof txt_columns, false},
    {"txt_custom_message", txt_custom_message, sizeof txt_custom_message, false},
    {"txt_labels", txt_labels, sizeof txt_labels, false},
    {"txt_cancel", txt_cancel, sizeof txt_cancel, false},
    {"txt_margins_for_paper", txt_margins_for_paper, sizeof txt_margins_for_paper, false},
    {"txt_right", txt_right, sizeof txt_right, false},
    {"txt_bottom", txt_bottom, sizeof txt_bottom, false},
    {"txt_sizes", txt_sizes, sizeof txt_sizes, false},
    {"txt_set_the_origin_and_the_direction_of_the_axes", txt_set_the_origin_and_the_direction_of_the_axes, sizeof txt_set_the_origin_and_the_direction_of_the_axes, false},
    {"txt_area_of_utilized_parts", txt_area_of_utilized_parts, sizeof txt_area_of_utilized_parts, false},
    {"txt_tabular", txt_tabular, sizeof txt_tabular, false},
    {"txt_sticker", txt_sticker, sizeof txt_sticker, false},
    {"txt_name_of_the_material", txt_name_of_the_material, sizeof txt_name_of_the_material, false},
    {"txt_show_customer_name", txt_show_customer_name, sizeof txt_show_customer_name, false},
    {"txt_delete_row", txt_delete_row, sizeof txt_delete_row, false},
    {"txt_change_cut_direction", txt_change_cut_direction, sizeof txt_change_cut_direction, false},
    {"txt_append_more_rows", txt_append_more_rows, sizeof txt_append_more_rows, false},
    {"txt_manual_arrange", txt_manual_arrange, sizeof txt_manual_arrange, false},
    {"txt_delete_piece", txt_delete_piece, sizeof txt_delete_piece, false},
    {"txt_group_identical_sheets", txt_group_identical_sheets, sizeof txt_group_identical_sheets, false},
    {"txt_start_the_search_process", txt_start_the_search_process, sizeof txt_start_the_search_process, false},
    {"txt_save_as", txt_save_as, sizeof txt_save_as, false},
    {"txt_append", txt_append, sizeof txt_append, false},
    {"txt_centering", txt_centering, sizeof txt_centering, false},
    {"txt_enabled", txt_enabled, sizeof txt_enabled, false},
    {"txt_clear", txt_clear, sizeof txt_clear, false},
    {"txt_advanced", txt_advanced, sizeof txt_advanced, false},
    {"txt_group_identical_parts", txt_group_identical_parts, sizeof txt_group_identical_parts, false},
    {"txt_additional", txt_additional, sizeof txt_additional, false},
    {"txt_price", txt_price, sizeof txt_price, false},
    {"txt_mirror", txt_mirror, sizeof txt_mirror, false},
    {"txt_shape", txt_shape, sizeof txt_shape, false},
    {"txt_rotation_angle", txt_rotation_angle, sizeof txt_rotation_angle, false},
    {"txt_level", txt_level, sizeof txt_level, false},
    {"txt_relative", txt_relative, sizeof txt_relative, false},
    {"txt_rotation_step", txt_rotation_step, sizeof txt_rotation_step, false},
    {"txt_utilized_stock", txt_utilized_stock, sizeof txt_utilized_stock, false},
    {"txt_total_utilized_length", txt_total_utilized_length, sizeof txt_total_utilized_length, false},
    {"txt_area_of_utilized_sheets", txt_area_of_utilized_sheets, sizeof txt_area_of_utilized_sheets, false},
    {"txt_size_of_used_bars", txt_size_of_used_bars, sizeof txt_size_of_used_bars, false},
    {"txt_length_of_cuts", txt_length_of_cuts, sizeof txt_length_of_cuts, false},
    {"txt_image", txt_image, sizeof txt_image, false},
    {"txt_all_reused_waste", txt_all_reused_waste, sizeof txt_all_reused_waste, false},
    {"txt_total_used_area", txt_total_used_area, sizeof txt_total_used_area, false},
    {"txt_number_of_utilized_parts", txt_number_of_utilized_parts, sizeof txt_number_of_utilized_parts, false},
    {"txt_running_time", txt_running_time, sizeof txt_running_time, false},
    {"txt_all_discarded_scrap", txt_all_discarded_scrap, sizeof txt_all_discarded_scrap, false},
    {"txt_total_used_length", txt_total_used_length, sizeof txt_total_used_length, false},
    {"txt_rotation", txt_rotation, sizeof txt_rotation, false},
    {"txt_clockwise", txt_clockwise, sizeof txt_clockwise, false},
    {"txt_center", txt_center, sizeof txt_center, false},
    {"txt_is_arc", txt_is_arc, sizeof txt_is_arc, false},
    {"txt_utilization_of_parts", txt_utilization_of_parts, sizeof txt_utilization_of_parts, false},
    {"txt_optimizing_please_wait", txt_optimizing_please_wait, sizeof txt_optimizing_please_wait, false},
    {"txt_stop", txt_stop, sizeof txt_stop, false},
    {"txt_optimization", txt_optimization, sizeof txt_optimization, false},
    {"txt_linear", txt_linear, sizeof txt_linear, false},
    {"txt_number", txt_number, sizeof txt_number, false},
    {"txt_click_on_the_table_header_to_change_the", txt_click_on_the_table_header_to_change_the, sizeof txt_click_on_the_table_header_to_change_the, false},
    {"txt_rectangular", txt_rectangular, sizeof txt_rectangular, false},
    {"txt_options", txt_options, sizeof txt_options, false},
    {"txt_about", txt_about, sizeof txt_about, false},
    {"txt_technical", txt_technical, sizeof txt_technical, false},
    {"txt_the_polygon_is_not_closed_try_increasing_dxf", txt_the_polygon_is_not_closed_try_increasing_dxf, sizeof txt_the_polygon_is_not_closed_try_increasing_dxf, false},
    {"txt_relative_coordinates", txt_relative_coordinates, sizeof txt_relative_coordinates, false},
    {"txt_insert", txt_insert, sizeof txt_insert, false},
    {"txt_scrap", txt_scrap, sizeof txt_scrap, false},
    {"txt_adhesive_labels_with_information_about", txt_adhesive_labels_with_information_about, sizeof txt_adhesive_labels_with_information_about, false},
    {"txt_desk", txt_desk, sizeof txt_desk, false},
    {"txt_other_components", txt_other_components, sizeof txt_other_components, false},
    {"txt_use_the_piece_in_optimization", txt_use_the_piece_in_optimization, sizeof txt_use_the_piece_in_optimization, false},
    {"txt_the_width_must_be_greater_than_0", txt_the_width_must_be_greater_than_0, sizeof txt_the_width_must_be_greater_than_0, false},
    {"txt_absolute_coordinates", txt_absolute_coordinates, sizeof txt_absolute_coordinates, false},
    {"txt_the_cuts_are_made_from_a_side_to_the_other", txt_the_cuts_are_made_from_a_side_to_the_other, sizeof txt_the_cuts_are_made_from_a_side_to_the_other, false},
    {"txt_trim_the_edge", txt_trim_the_edge, sizeof txt_trim_the_edge, false},
    {"txt_the_stock_has_been_changed_do_you_want_to", txt_the_stock_has_been_changed_do_you_want_to, sizeof txt_the_stock_has_been_changed_do_you_want_to, false},
    {"txt_maximum_distance_between_2_connected", txt_maximum_distance_between_2_connected, sizeof txt_maximum_distance_between_2_connected, false},
    {"txt_the_first_direction_for_cut_is_horizontal", txt_the_first_direction_for_cut_is_horizontal, sizeof txt_the_first_direction_for_cut_is_horizontal, false},
    {"txt_show_wastes_size", txt_show_wastes_size, sizeof txt_show_wastes_size, false},
    {"txt_a_short_description_of_the_sheet", txt_a_short_description_of_the_sheet, sizeof txt_a_short_description_of_the_sheet, false},
    {"txt_the_data_have_been_changed_do_you_want_to", txt_the_data_have_been_changed_do_you_want_to, sizeof txt_the_data_have_been_changed_do_you_want_to, false},
    {"txt_the_price_must_be_greater_than_zero", txt_the_price_must_be_greater_than_zero, sizeof txt_the_price_must_be_greater_than_zero, false},
    {"txt_starting_corner", txt_starting_corner, sizeof txt_starting_corner, false},
    {"txt_print_only_the_utilized_area", txt_print_only_the_utilized_area, sizeof txt_print_only_the_utilized_area, false},
    {"txt_sort_ascending_by", txt_sort_ascending_by, sizeof txt_sort_ascending_by, false},
    {"txt_consider_entities_from_all_layers", txt_consider_entities_from_all_layers, sizeof txt_consider_entities_from_all_layers, false},
    {"txt_import_the_data", txt_import_the_data, sizeof txt_import_the_data, false},
    {"txt_total_size", txt_total_size, sizeof txt_total_size, false},
    {"txt_new_window_trim_for_each_side", txt_new_window_trim_for_each_side, sizeof txt_new_window_trim_for_each_side, false},
    {"txt_an_order_for_computing_the_lengths_cannot_be", txt_an_order_for_computing_the_lengths_cannot_be, sizeof txt_an_order_for_computing_the_lengths_cannot_be, false},
    {"txt_number_of_images", txt_number_of_images, sizeof txt_number_of_images, false},
    {"txt_default_value", txt_default_value, sizeof txt_default_value, false},
    {"txt_material_name_already_in_complex_list", txt_material_name_already_in_complex_list, sizeof txt_material_name_already_in_complex_list, false},
    {"txt_some_numerical_values_are_incorrect_should_i", txt_some_numerical_values_are_incorrect_should_i, sizeof txt_some_numerical_values_are_incorrect_should_i, false},
    {"txt_utilized_pieces_from_the_stock", txt_utilized_pieces_from_the_stock, sizeof txt_utilized_pieces_from_the_stock, false},
    {"txt_draw_the_pieces_with_a_fixed_height", txt_draw_the_pieces_with_a_fixed_height, sizeof txt_draw_the_pieces_with_a_fixed_height, false},
    {"txt_diagram", txt_diagram, sizeof txt_diagram, false},
    {"txt_modify_the_selected_piece", txt_modify_the_selected_piece, sizeof txt_modify_the_selected_piece, false},
    {"txt_sort_by_area_in_ascending_order", txt_sort_by_area_in_ascending_order, sizeof txt_sort_by_area_in_ascending_order, false},
    {"txt_add_a_product_to_the_existing_parts", txt_add_a_product_to_the_existing_parts, sizeof txt_add_a_product_to_the_existing_parts, false},
    {"txt_number_of_digits_after_the_decimal_separator", txt_number_of_digits_after_the_decimal_separator, sizeof txt_number_of_digits_after_the_decimal_separator, false},
    {"txt_ignore", txt_ignore, sizeof txt_ignore, false},
    {"txt_a_polygon_must_have_at_least_3_vertices", txt_a_polygon_must_have_at_least_3_vertices, sizeof txt_a_polygon_must_have_at_least_3_vertices, false},
    {"txt_product_definition", txt_product_definition, sizeof txt_product_definition, false},
    {"txt_show_the_settings_of_the_edge_bands_in_a_new", txt_show_the_settings_of_the_edge_bands_in_a_new, sizeof txt_show_the_settings_of_the_edge_bands_in_a_new, false},
    {"txt_diagram_as_a_table", txt_diagram_as_a_table, sizeof txt_diagram_as_a_table, false},
    {"txt_property", txt_property, sizeof txt_property, false},
    {"txt_rectangle", txt_rectangle, sizeof txt_rectangle, false},
    {"txt_show_label", txt_show_label, sizeof txt_show_label, false},
    {"txt_arc", txt_arc, sizeof txt_arc, false},
    {"txt_defined_product", txt_defined_product, sizeof txt_defined_product, false},
    {"txt_language", txt_language, sizeof txt_language, false},
    {"txt_microsoft_office_is_not_installed_onto_your", txt_microsoft_office_is_not_installed_onto_your, sizeof txt_microsoft_office_is_not_installed_onto_your, false},
    {"txt_show_wastes_label", txt_show_wastes_label, sizeof txt_show_wastes_label, false},
    {"txt_the_total_length_of_cutting", txt_the_total_length_of_cutting, sizeof txt_the_total_length_of_cutting, false},
    {"txt_the_first_direction_for_cut_is_vertical", txt_the_first_direction_for_cut_is_vertical, sizeof txt_the_first_direction_for_cut_is_vertical, false},
    {"txt_the_name_of_the_customer_for_which_you_cut", txt_the_name_of_the_customer_for_which_you_cut, sizeof txt_the_name_of_the_customer_for_which_you_cut, false},
    {"txt_undo", txt_undo, sizeof txt_undo, false},
    {"txt_sort_by_area_in_descending_order", txt_sort_by_area_in_descending_order, sizeof txt_sort_by_area_in_descending_order, false},
    {"txt_enable_disable_defects_of_the_stock", txt_enable_disable_defects_of_the_stock, sizeof txt_enable_disable_defects_of_the_stock, false},
    {"txt_group_it", txt_group_it, sizeof txt_group_it, false},
    {"txt_accept_the_current_solution", txt_accept_the_current_solution, sizeof txt_accept_the_current_solution, false},
    {"txt_all", txt_all, sizeof txt_all, false},
    {"txt_general", txt_general, sizeof txt_general, false},
    {"txt_the_current_product_has_been_changed_do_you", txt_the_current_product_has_been_changed_do_you, sizeof txt_the_current_product_has_been_changed_do_you, false},
    {"txt_please_save_it_first", txt_please_save_it_first, sizeof txt_please_save_it_first, false},
    {"txt_keep_it_as_it_is", txt_keep_it_as_it_is, sizeof txt_keep_it_as_it_is, false},
    {"txt_digits", txt_digits, sizeof txt_digits, false},
    {"txt_draw_waste_with_oblique_lines", txt_draw_waste_with_oblique_lines, sizeof txt_draw_waste_with_oblique_lines, false},
    {"txt_there_are_no_defined_products_yet", txt_there_are_no_defined_products_yet, sizeof txt_there_are_no_defined_products_yet, false},
    {"txt_append_product_name_to_label", txt_append_product_name_to_label, sizeof txt_append_product_name_to_label, false},
    {"txt_the_value_is_out_of_the_allowed_range", txt_the_value_is_out_of_the_allowed_range, sizeof txt_the_value_is_out_of_the_allowed_range, false},
    {"txt_close", txt_close, sizeof txt_close, false},
    {"txt_reports", txt_reports, sizeof txt_reports, false},
    {"txt_this_index_has_a_value_between_1_and_the", txt_this_index_has_a_value_between_1_and_the, sizeof txt_this_index_has_a_value_between_1_and_the, false},
    {"txt_short_running_time", txt_short_running_time, sizeof txt_short_running_time, false},
    {"txt_more_than_one_shape_was_detected_therefore", txt_more_than_one_shape_was_detected_therefore, sizeof txt_more_than_one_shape_was_detected_therefore, false},
    {"txt_a_polygon_must_have_at_least_2_vertices", txt_a_polygon_must_have_at_least_2_vertices, sizeof txt_a_polygon_must_have_at_least_2_vertices, false},
    {"txt_set_the_same_grinding_for_all_edges", txt_set_the_same_grinding_for_all_edges, sizeof txt_set_the_same_grinding_for_all_edges, false},
    {"txt_current_material", txt_current_material, sizeof txt_current_material, false},
    {"txt_short", txt_short, sizeof txt_short, false},
    {"txt_the_stock_of_material_has_been_previously", txt_the_stock_of_material_has_been_previously, sizeof txt_the_stock_of_material_has_been_previously, false},
    {"txt_show_info", txt_show_info, sizeof txt_show_info, false},
    {"txt_city", txt_city, sizeof txt_city, false},
    {"txt_diagrams", txt_diagrams, sizeof txt_diagrams, false},
    {"txt_parameterized_products", txt_parameterized_products, sizeof txt_parameterized_products, false},
    {"txt_set_the_same_edge_band_for_all_sides", txt_set_the_same_edge_band_for_all_sides, sizeof txt_set_the_same_edge_band_for_all_sides, false},
    {"txt_undo_the_last_operation", txt_undo_the_last_operation, sizeof txt_undo_the_last_operation, false},
    {"txt_error_evaluating_expression", txt_error_evaluating_expression, sizeof txt_error_evaluating_expression, false},
    {"txt_price_per_bar", txt_price_per_bar, sizeof txt_price_per_bar, false},
    {"txt_set_the_cut_size_for_defects_of_margins", txt_set_the_cut_size_for_defects_of_margins, sizeof txt_set_the_cut_size_for_defects_of_margins, false},
    {"txt_allow_movement_of_pieces", txt_allow_movement_of_pieces, sizeof txt_allow_movement_of_pieces, false},
    {"txt_input_the_label", txt_input_the_label, sizeof txt_input_the_label, false},
    {"txt_the_width_must_be_a_real_number", txt_the_width_must_be_a_real_number, sizeof txt_the_width_must_be_a_real_number, false},
    {"txt_help", txt_help, sizeof txt_help, false},
    {"txt_reused", txt_reused, sizeof txt_reused, false},
    {"txt_save_inventory", txt_save_inventory, sizeof txt_save_inventory, false},
    {"txt_save_the_stock_and_parts", txt_save_the_stock_and_parts, sizeof txt_save_the_stock_and_parts, false},
    {"txt_the_utilized_pieces_have_been_removed_the", txt_the_utilized_pieces_have_been_removed_the, sizeof txt_the_utilized_pieces_have_been_removed_the, false},
    {"txt_grinding", txt_grinding, sizeof txt_grinding, false},
    {"txt_preview_2", txt_preview_2, sizeof txt_preview_2, false},
    {"txt_show_sizes", txt_show_sizes, sizeof txt_show_sizes, false},
    {"txt_offset", txt_offset, sizeof txt_offset, false},
    {"txt_number_of_sheets_of_this_type", txt_number_of_sheets_of_this_type, sizeof txt_number_of_sheets_of_this_type, false},
    {"txt_wood", txt_wood, sizeof txt_wood, false},
    {"txt_all_waste_greater_than_this_value_will_be", txt_all_waste_greater_than_this_value_will_be, sizeof txt_all_waste_greater_than_this_value_will_be, false},
    {"txt_redefine_types_of_edge_band", txt_redefine_types_of_edge_band, sizeof txt_redefine_types_of_edge_band, false},
    {"txt_material_name_already_in_list", txt_material_name_already_in_list, sizeof txt_material_name_already_in_list, false},
    {"txt_shows_grinding_settings_in_a_new_window", txt_shows_grinding_settings_in_a_new_window, sizeof txt_shows_grinding_settings_in_a_new_window, false},
    {"txt_specify_if_pieces_in_the_last_stage_can_be", txt_specify_if_pieces_in_the_last_stage_can_be, sizeof txt_specify_if_pieces_in_the_last_stage_can_be, false},
    {"txt_export_to_excel", txt_export_to_excel, sizeof txt_export_to_excel, false},
    {"txt_all_pieces", txt_all_pieces, sizeof txt_all_pieces, false},
    {"txt_long", txt_long, sizeof txt_long, false},
    {"txt_input_the_name_of_the_parameter", txt_input_the_name_of_the_parameter, sizeof txt_input_the_name_of_the_parameter, false},
    {"txt_load_existing_parts_from_a_file", txt_load_existing_parts_from_a_file, sizeof txt_load_existing_parts_from_a_file, false},
    {"txt_contact_us", txt_contact_us, sizeof txt_contact_us, false},
    {"txt_save_statistics_in_a_file", txt_save_statistics_in_a_file, sizeof txt_save_statistics_in_a_file, false},
    {"txt_company_name", txt_company_name, sizeof txt_company_name, false},
    {"txt_name_of_edge_band", txt_name_of_edge_band, sizeof txt_name_of_edge_band, false},
    {"txt_specify_in_how_many_stages_we_make_the_cuts", txt_specify_in_how_many_stages_we_make_the_cuts, sizeof txt_specify_in_how_many_stages_we_make_the_cuts, false},
    {"txt_contents", txt_contents, sizeof txt_contents, false},
    {"txt_perimeter", txt_perimeter, sizeof txt_perimeter, false},
    {"txt_email", txt_email, sizeof txt_email, false},
    {"txt_manage_defects", txt_manage_defects, sizeof txt_manage_defects, false},
    {"txt_new_product", txt_new_product, sizeof txt_new_product, false},
    {"txt_interior", txt_interior, sizeof txt_interior, false},
    {"txt_trigonometric", txt_trigonometric, sizeof txt_trigonometric, false},
    {"txt_show_edge_bands", txt_show_edge_bands, sizeof txt_show_edge_bands, false},
    {"txt_angle", txt_angle, sizeof txt_angle, false},
    {"txt_delete_the_selected_piece", txt_delete_the_selected_piece, sizeof txt_delete_the_selected_piece, false},
    {"txt_the_percents_must_be_a_real_number", txt_the_percents_must_be_a_real_number, sizeof txt_the_percents_must_be_a_real_number, false},
    {"txt_input_the_name_of_the_material", txt_input_the_name_of_the_material, sizeof txt_input_the_name_of_the_material, false},
    {"txt_thickness_of_pen", txt_thickness_of_pen, sizeof txt_thickness_of_pen, false},
    {"txt_utilization_2", txt_utilization_2, sizeof txt_utilization_2, false},
    {"txt_this_option_will_override_the_inventory_file", txt_this_option_will_override_the_inventory_file, sizeof txt_this_option_will_override_the_inventory_file, false},
    {"txt_find_the_optimal_size_of_stock_pieces", txt_find_the_optimal_size_of_stock_pieces, sizeof txt_find_the_optimal_size_of_stock_pieces, false},
    {"txt_polygons_circles", txt_polygons_circles, sizeof txt_polygons_circles, false},
    {"txt_longer_running_time", txt_longer_running_time, sizeof txt_longer_running_time, false},
    {"txt_save_to_file", txt_save_to_file, sizeof txt_save_to_file, false},
    {"txt_percentages", txt_percentages, sizeof txt_percentages, false},
    {"txt_append_2", txt_append_2, sizeof txt_append_2, false},
    {"txt_use_it", txt_use_it, sizeof txt_use_it, false},
    {"txt_show_the_diagram_as_a_table", txt_show_the_diagram_as_a_table, sizeof txt_show_the_diagram_as_a_table, false},
    {"txt_print_diagrams_as_tables", txt_print_diagrams_as_tables, sizeof txt_print_diagrams_as_tables, false},
    {"txt_latest_solutions", txt_latest_solutions, sizeof txt_latest_solutions, false},
    {"txt_shows_the_size_of_waste_as_a_fractional", txt_shows_the_size_of_waste_as_a_fractional, sizeof txt_shows_the_size_of_waste_as_a_fractional, false},
    {"txt_history", txt_history, sizeof txt_history, false},
    {"txt_append_to_parts", txt_append_to_parts, sizeof txt_append_to_parts, false},
    {"txt_some_names_of_materials_already_exist_in_the", txt_some_names_of_materials_already_exist_in_the, sizeof txt_some_names_of_materials_already_exist_in_the, false},
    {"txt_delete_all_data", txt_delete_all_data, sizeof txt_delete_all_data, false},
    {"txt_the_value_must_be_greater_than_zero", txt_the_value_must_be_greater_than_zero, sizeof txt_the_value_must_be_greater_than_zero, false},
    {"txt_complete_information", txt_complete_information, sizeof txt_complete_information, false},
    {"txt_do_you_want_to_delete_the_inventory", txt_do_you_want_to_delete_the_inventory, sizeof txt_do_you_want_to_delete_the_inventory, false},
    {"txt_trim_all_the_edges_at_the_beginning", txt_trim_all_the_edges_at_the_beginning, sizeof txt_trim_all_the_edges_at_the_beginning, false},
    {"txt_the_percents_must_be_greater_than_0_and_less", txt_the_percents_must_be_greater_than_0_and_less, sizeof txt_the_percents_must_be_greater_than_0_and_less, false},
    {"txt_load_the_results", txt_load_the_results, sizeof txt_load_the_results, false},
    {"txt_override_excel_csv_files", txt_override_excel_csv_files, sizeof txt_override_excel_csv_files, false},
    {"txt_the_largest_size", txt_the_largest_size, sizeof txt_the_largest_size, false},
    {"txt_show_hide_the_size_of_the_pieces", txt_show_hide_the_size_of_the_pieces, sizeof txt_show_hide_the_size_of_the_pieces, false},
    {"txt_other_statistics_2", txt_other_statistics_2, sizeof txt_other_statistics_2, false},
    {"txt_the_product_already_exists_choose_another", txt_the_product_already_exists_choose_another, sizeof txt_the_product_already_exists_choose_another, false},
    {"txt_is_a_fractional_value", txt_is_a_fractional_value, sizeof txt_is_a_fractional_value, false},
    {"txt_draw_the_solution_colorful", txt_draw_the_solution_colorful, sizeof txt_draw_the_solution_colorful, false},
    {"txt_distance_between_rows", txt_distance_between_rows, sizeof txt_distance_between_rows, false},
    {"txt_coordinates_of_the_defect_from_the_right", txt_coordinates_of_the_defect_from_the_right, sizeof txt_coordinates_of_the_defect_from_the_right, false},
    {"txt_true_shape", txt_true_shape, sizeof txt_true_shape, false},
    {"txt_the_value_must_be_a_real_or_fractional", txt_the_value_must_be_a_real_or_fractional, sizeof txt_the_value_must_be_a_real_or_fractional, false},
    {"txt_font", txt_font, sizeof txt_font, false},
    {"txt_error_to_the_expression_evaluation", txt_error_to_the_expression_evaluation, sizeof txt_error_to_the_expression_evaluation, false},
    {"txt_temporary_panel_for_moving_parts_between", txt_temporary_panel_for_moving_parts_between, sizeof txt_temporary_panel_for_moving_parts_between, false},
    {"txt_texture_direction", txt_texture_direction, sizeof txt_texture_direction, false},
    {"txt_incorrect_password", txt_incorrect_password, sizeof txt_incorrect_password, false},
    {"txt_incorrect_mathematical_expression", txt_incorrect_mathematical_expression, sizeof txt_incorrect_mathematical_expression, false},
    {"txt_standard", txt_standard, sizeof txt_standard, false},
    {"txt_the_number_is_too_big", txt_the_number_is_too_big, sizeof txt_the_number_is_too_big, false},
    {"txt_copy_for_move", txt_copy_for_move, sizeof txt_copy_for_move, false},
    {"txt_specify_if_the_piece_can_be_rotated_or_not", txt_specify_if_the_piece_can_be_rotated_or_not, sizeof txt_specify_if_the_piece_can_be_rotated_or_not, false},
    {"txt_mirroring", txt_mirroring, sizeof txt_mirroring, false},
    {"txt_assign_a_name", txt_assign_a_name, sizeof txt_assign_a_name, false},
    {"txt_color_pattern", txt_color_pattern, sizeof txt_color_pattern, false},
    {"txt_multiple_values", txt_multiple_values, sizeof txt_multiple_values, false},
    {"txt_show_custom_text_on_each_piece", txt_show_custom_text_on_each_piece, sizeof txt_show_custom_text_on_each_piece, false},
    {"txt_load_everything", txt_load_everything, sizeof txt_load_everything, false},
    {"txt_enter_the_name_of_the_product", txt_enter_the_name_of_the_product, sizeof txt_enter_the_name_of_the_product, false},
    {"txt_the_left_coordinate_of_the_defect", txt_the_left_coordinate_of_the_defect, sizeof txt_the_left_coordinate_of_the_defect, false},
    {"txt_total_used_surface", txt_total_used_surface, sizeof txt_total_used_surface, false},
    {"txt_new_window_edge_band_for_each_side", txt_new_window_edge_band_for_each_side, sizeof txt_new_window_edge_band_for_each_side, false},
    {"txt_total_stock_waste", txt_total_stock_waste, sizeof txt_total_stock_waste, false},
    {"txt_pieces_size", txt_pieces_size, sizeof txt_pieces_size, false},
    {"txt_new_parts_unsaved_data_will_be_lost", txt_new_parts_unsaved_data_will_be_lost, sizeof txt_new_parts_unsaved_data_will_be_lost, false},
    {"txt_sheets_bars_types", txt_sheets_bars_types, sizeof txt_sheets_bars_types, false},
    {"txt_switch_between_fiber_and_rotation_option", txt_switch_between_fiber_and_rotation_option, sizeof txt_switch_between_fiber_and_rotation_option, false},
    {"txt_what_to_show_on_each_piece", txt_what_to_show_on_each_piece, sizeof txt_what_to_show_on_each_piece, false},
    {"txt_phone", txt_phone, sizeof txt_phone, false},
    {"txt_accept_all", txt_accept_all, sizeof txt_accept_all, false},
    {"txt_maximal_length", txt_maximal_length, sizeof txt_maximal_length, false},
    {"txt_could_not_write_the_file_in_the_directory", txt_could_not_write_the_file_in_the_directory, sizeof txt_could_not_write_the_file_in_the_directory, false},
    {"txt_step", txt_step, sizeof txt_step, false},
    {"txt_cannot_copy_or_move_the_files", txt_cannot_copy_or_move_the_files, sizeof txt_cannot_copy_or_move_the_files, false},
    {"txt_show_hide_the_size_of_waste", txt_show_hide_the_size_of_waste, sizeof txt_show_hide_the_size_of_waste, false},
    {"txt_utilization_and_waste", txt_utilization_and_waste, sizeof txt_utilization_and_waste, false},
    {"txt_load_a_file_and_append_the_data_to_the", txt_load_a_file_and_append_the_data_to_the, sizeof txt_load_a_file_and_append_the_data_to_the, false},
    {"txt_add_a_piece", txt_add_a_piece, sizeof txt_add_a_piece, false},
    {"txt_save_the_current_image_2", txt_save_the_current_image_2, sizeof txt_save_the_current_image_2, false},
    {"txt_price_of_bars", txt_price_of_bars, sizeof txt_price_of_bars, false},
    {"txt_priority_to_cut_a_piece_zero_0_is_the", txt_priority_to_cut_a_piece_zero_0_is_the, sizeof txt_priority_to_cut_a_piece_zero_0_is_the, false},
    {"txt_length_2", txt_length_2, sizeof txt_length_2, false},
    {"txt_move_piece", txt_move_piece, sizeof txt_move_piece, false},
    {"txt_do_you_want_to_delete_the_material", txt_do_you_want_to_delete_the_material, sizeof txt_do_you_want_to_delete_the_material, false},
    {"txt_if_you_set_the_grinding_value_for_one_edge", txt_if_you_set_the_grinding_value_for_one_edge, sizeof txt_if_you_set_the_grinding_value_for_one_edge, false},
    {"txt_extra_components", txt_extra_components, sizeof txt_extra_components, false},
    {"txt_tolerance_for_edge_bands", txt_tolerance_for_edge_bands, sizeof txt_tolerance_for_edge_bands, false},
    {"txt_edge_bands_are_placed_on_the_margins_of_your", txt_edge_bands_are_placed_on_the_margins_of_your, sizeof txt_edge_bands_are_placed_on_the_margins_of_your, false},
    {"txt_delete_fiber", txt_delete_fiber, sizeof txt_delete_fiber, false},
    {"txt_delete_cut", txt_delete_cut, sizeof txt_delete_cut, false},
    {"txt_do_you_want_to_delete_the_pieces", txt_do_you_want_to_delete_the_pieces, sizeof txt_do_you_want_to_delete_the_pieces, false},
    {"txt_sheet_size_for_cutting", txt_sheet_size_for_cutting, sizeof txt_sheet_size_for_cutting, false},
    {"txt_mixed", txt_mixed, sizeof txt_mixed, false},
    {"txt_piece_size_label_edge_bands_will_be_printed", txt_piece_size_label_edge_bands_will_be_printed, sizeof txt_piece_size_label_edge_bands_will_be_printed, false},
    {"txt_content_of_the_parts_in_date", txt_content_of_the_parts_in_date, sizeof txt_content_of_the_parts_in_date, false},
    {"txt_file", txt_file, sizeof txt_file, false},
    {"txt_print_the_current_solution", txt_print_the_current_solution, sizeof txt_print_the_current_solution, false},
    {"txt_the_edge_bands_that_are_applied_to_each", txt_the_edge_bands_that_are_applied_to_each, sizeof txt_the_edge_bands_that_are_applied_to_each, false},
    {"txt_save_the_parts_in_a_file_with_a_different", txt_save_the_parts_in_a_file_with_a_different, sizeof txt_save_the_parts_in_a_file_with_a_different, false},
    {"txt_extensions", txt_extensions, sizeof txt_extensions, false},
    {"txt_your_company", txt_your_company, sizeof txt_your_company, false},
    {"txt_position", txt_position, sizeof txt_position, false},
    {"txt_optimization_performed_you_may_print_or_save", txt_optimization_performed_you_may_print_or_save, sizeof txt_optimization_performed_you_may_print_or_save, false},
    {"txt_useful_for_wood_furniture", txt_useful_for_wood_furniture, sizeof txt_useful_for_wood_furniture, false},
    {"txt_show_length", txt_show_length, sizeof txt_show_length, false},
    {"txt_you_may_not_have_enough_rights_please_check", txt_you_may_not_have_enough_rights_please_check, sizeof txt_you_may_not_have_enough_rights_please_check, false},
    {"txt_trim", txt_trim, sizeof txt_trim, false},
    {"txt_pattern_for_waste", txt_pattern_for_waste, sizeof txt_pattern_for_waste, false},
    {"txt_size_of_sheet", txt_size_of_sheet, sizeof txt_size_of_sheet, false},
    {"txt_the_parameter_is_already_defined", txt_the_parameter_is_already_defined, sizeof txt_the_parameter_is_already_defined, false},
    {"txt_starting_angle", txt_starting_angle, sizeof txt_starting_angle, false},
    {"txt_if_you_set_the_trimming_for_one_edge_all", txt_if_you_set_the_trimming_for_one_edge_all, sizeof txt_if_you_set_the_trimming_for_one_edge_all, false},
    {"txt_utilization", txt_utilization, sizeof txt_utilization, false},
    {"txt_defects", txt_defects, sizeof txt_defects, false},
    {"txt_redefine_types_of_materials", txt_redefine_types_of_materials, sizeof txt_redefine_types_of_materials, false},
    {"txt_please_enter_all_numbers_either_as", txt_please_enter_all_numbers_either_as, sizeof txt_please_enter_all_numbers_either_as, false},
    {"txt_parts_changed_save_the_changes", txt_parts_changed_save_the_changes, sizeof txt_parts_changed_save_the_changes, false},
    {"txt_margins", txt_margins, sizeof txt_margins, false},
    {"txt_redo_the_last_operation", txt_redo_the_last_operation, sizeof txt_redo_the_last_operation, false},
    {"txt_minimal_length", txt_minimal_length, sizeof txt_minimal_length, false},
    {"txt_edges_that_must_be_cut_because_of_the", txt_edges_that_must_be_cut_because_of_the, sizeof txt_edges_that_must_be_cut_because_of_the, false},
    {"txt_colored_pieces_and_wastes", txt_colored_pieces_and_wastes, sizeof txt_colored_pieces_and_wastes, false},
    {"txt_the_waste_added_to_stock", txt_the_waste_added_to_stock, sizeof txt_the_waste_added_to_stock, false},
    {"txt_browse", txt_browse, sizeof txt_browse, false},
    {"txt_do_you_want_to_delete_the_picture", txt_do_you_want_to_delete_the_picture, sizeof txt_do_you_want_to_delete_the_picture, false},
    {"txt_the_price_must_be_a_real_number", txt_the_price_must_be_a_real_number, sizeof txt_the_price_must_be_a_real_number, false},
    {"txt_title", txt_title, sizeof txt_title, false},
    {"txt_duplicate_and_append", txt_duplicate_and_append, sizeof txt_duplicate_and_append, false},
    {"txt_cannot_delete_the_file", txt_cannot_delete_the_file, sizeof txt_cannot_delete_the_file, false},
    {"txt_price_per_square_unit_of_material", txt_price_per_square_unit_of_material, sizeof txt_price_per_square_unit_of_material, false},
    {"txt_sort_by", txt_sort_by, sizeof txt_sort_by, false},
    {"txt_extra_components_attached_to_parts", txt_extra_components_attached_to_parts, sizeof txt_extra_components_attached_to_parts, false},
    {"txt_show_pieces_size", txt_show_pieces_size, sizeof txt_show_pieces_size, false},
    {"txt_duplicate_values_are_ignored", txt_duplicate_values_are_ignored, sizeof txt_duplicate_values_are_ignored, false},
    {"txt_the_value_must_be_a_real_number_maybe_you", txt_the_value_must_be_a_real_number_maybe_you, sizeof txt_the_value_must_be_a_real_number_maybe_you, false},
    {"txt_the_thickness_of_the_cutting_saw_when", txt_the_thickness_of_the_cutting_saw_when, sizeof txt_the_thickness_of_the_cutting_saw_when, false},
    {"txt_save_results", txt_save_results, sizeof txt_save_results, false},
    {"txt_products", txt_products, sizeof txt_products, false},
    {"txt_max", txt_max, sizeof txt_max, false},
    {"txt_load_the_stock_and_the_parts", txt_load_the_stock_and_the_parts, sizeof txt_load_the_stock_and_the_parts, false},
    {"txt_all_predefined_products", txt_all_predefined_products, sizeof txt_all_predefined_products, false},
    {"txt_types_of_edge_bands", txt_types_of_edge_bands, sizeof txt_types_of_edge_bands, false},
    {"txt_locked", txt_locked, sizeof txt_locked, false},
    {"txt_cuts_may_overlap", txt_cuts_may_overlap, sizeof txt_cuts_may_overlap, false},
    {"txt_starting_direction", txt_starting_direction, sizeof txt_starting_direction, false},
    {"txt_there_is_no_type_of_material_defined_you_may", txt_there_is_no_type_of_material_defined_you_may, sizeof txt_there_is_no_type_of_material_defined_you_may, false},
    {"txt_fit_to_screen", txt_fit_to_screen, sizeof txt_fit_to_screen, false},
    {"txt_error_loading_file", txt_error_loading_file, sizeof txt_error_loading_file, false},
    {"txt_start", txt_start, sizeof txt_start, false},
    {"txt_bounds_for_image", txt_bounds_for_image, sizeof txt_bounds_for_image, false},
    {"txt_break_the_cut", txt_break_the_cut, sizeof txt_break_the_cut, false},
    {"txt_new_language", txt_new_language, sizeof txt_new_language, false},
    {"txt_utilized_pieces", txt_utilized_pieces, sizeof txt_utilized_pieces, false},
    {"txt_max_width", txt_max_width, sizeof txt_max_width, false},
    {"txt_sort_descending_by", txt_sort_descending_by, sizeof txt_sort_descending_by, false},
    {"txt_angles", txt_angles, sizeof txt_angles, false},
    {"txt_information_about_customer", txt_information_about_customer, sizeof txt_information_about_customer, false},
    {"txt_working_folder", txt_working_folder, sizeof txt_working_folder, false},
    {"txt_input_the_name_of_the_language", txt_input_the_name_of_the_language, sizeof txt_input_the_name_of_the_language, false},
    {"txt_please_contact_us_at", txt_please_contact_us_at, sizeof txt_please_contact_us_at, false},
    {"txt_group_identical_parts_into_one_row", txt_group_identical_parts_into_one_row, sizeof txt_group_identical_parts_into_one_row, false},
    {"txt_remove_all_pieces_in_inventory", txt_remove_all_pieces_in_inventory, sizeof txt_remove_all_pieces_in_inventory, false},
    {"txt_duplicated_values", txt_duplicated_values, sizeof txt_duplicated_values, false},
    {"txt_set_the_same_cutting_for_defects_for_all", txt_set_the_same_cutting_for_defects_for_all, sizeof txt_set_the_same_cutting_for_defects_for_all, false},
    {"txt_no_texture", txt_no_texture, sizeof txt_no_texture, false},
    {"txt_print_the_contents_of_the_parts", txt_print_the_contents_of_the_parts, sizeof txt_print_the_contents_of_the_parts, false},
    {"txt_invalid_piece_angles_are_too_small_or_too", txt_invalid_piece_angles_are_too_small_or_too, sizeof txt_invalid_piece_angles_are_too_small_or_too, false},
    {"txt_extra", txt_extra, sizeof txt_extra, false},
    {"txt_allow_part_in_part", txt_allow_part_in_part, sizeof txt_allow_part_in_part, false},
    {"txt_the_value_must_be_an_integer_number", txt_the_value_must_be_an_integer_number, sizeof txt_the_value_must_be_an_integer_number, false},
    {"txt_magnify", txt_magnify, sizeof txt_magnify, false},
    {"txt_simple_products", txt_simple_products, sizeof txt_simple_products, false},
    {"txt_min", txt_min, sizeof txt_min, false},
    {"txt_append_selected_size_to_stock", txt_append_selected_size_to_stock, sizeof txt_append_selected_size_to_stock, false},
    {"txt_add_grinding_thickness_to_piece_size", txt_add_grinding_thickness_to_piece_size, sizeof txt_add_grinding_thickness_to_piece_size, false},
    {"txt_show_wastes_size_on_the_small_pieces", txt_show_wastes_size_on_the_small_pieces, sizeof txt_show_wastes_size_on_the_small_pieces, false},
    {"txt_online_help", txt_online_help, sizeof txt_online_help, false},
    {"txt_discard_changes", txt_discard_changes, sizeof txt_discard_changes, false},
    {"txt_an_optimization_parameter_is_a_fractional", txt_an_optimization_parameter_is_a_fractional, sizeof txt_an_optimization_parameter_is_a_fractional, false},
    {"txt_is_a_real_value", txt_is_a_real_value, sizeof txt_is_a_real_value, false},
    {"txt_conversion_is_done_only_when_some_pieces", txt_conversion_is_done_only_when_some_pieces, sizeof txt_conversion_is_done_only_when_some_pieces, false},
    {"txt_new_password_incorrectly_introduced", txt_new_password_incorrectly_introduced, sizeof txt_new_password_incorrectly_introduced, false},
    {"txt_the_bottom_coordinate_of_the_defect", txt_the_bottom_coordinate_of_the_defect, sizeof txt_the_bottom_coordinate_of_the_defect, false},
    {"txt_load_and_append", txt_load_and_append, sizeof txt_load_and_append, false},
    {"txt_the_piece_can_be_rotated", txt_the_piece_can_be_rotated, sizeof txt_the_piece_can_be_rotated, false},
    {"txt_you_cannot_mix_fractional_values_with_real", txt_you_cannot_mix_fractional_values_with_real, sizeof txt_you_cannot_mix_fractional_values_with_real, false},
    {"txt_the_name_of_your_customer", txt_the_name_of_your_customer, sizeof txt_the_name_of_your_customer, false},
    {"txt_find_the_optimal_size_for_bars_and_sheets", txt_find_the_optimal_size_for_bars_and_sheets, sizeof txt_find_the_optimal_size_for_bars_and_sheets, false},
    {"txt_new_window_grinding_for_each_side", txt_new_window_grinding_for_each_side, sizeof txt_new_window_grinding_for_each_side, false},
    {"txt_the_cut_thickness_from_this_picture_might_be", txt_the_cut_thickness_from_this_picture_might_be, sizeof txt_the_cut_thickness_from_this_picture_might_be, false},
    {"txt_the_length_must_be_a_real_number", txt_the_length_must_be_a_real_number, sizeof txt_the_length_must_be_a_real_number, false},
    {"txt_more", txt_more, sizeof txt_more, false},
    {"txt_tools", txt_tools, sizeof txt_tools, false},
    {"txt_the_thickness_of_the_saw_for_linear_pieces", txt_the_thickness_of_the_saw_for_linear_pieces, sizeof txt_the_thickness_of_the_saw_for_linear_pieces, false},
    {"txt_modify", txt_modify, sizeof txt_modify, false},
    {"txt_the_price_must_be_greater_than_0", txt_the_price_must_be_greater_than_0, sizeof txt_the_price_must_be_greater_than_0, false},
    {"txt_pattern", txt_pattern, sizeof txt_pattern, false},
    {"txt_if_angles_are_different_from_90_degrees", txt_if_angles_are_different_from_90_degrees, sizeof txt_if_angles_are_different_from_90_degrees, false},
    {"txt_type_of_material_from_which_to_cut", txt_type_of_material_from_which_to_cut, sizeof txt_type_of_material_from_which_to_cut, false},
    {"txt_content_of_the_stock_in_the_date", txt_content_of_the_stock_in_the_date, sizeof txt_content_of_the_stock_in_the_date, false},
    {"txt_some_types_are_duplicated_please_remove", txt_some_types_are_duplicated_please_remove, sizeof txt_some_types_are_duplicated_please_remove, false},
    {"txt_save_everything", txt_save_everything, sizeof txt_save_everything, false},
    {"txt_please_contact_us_at_2", txt_please_contact_us_at_2, sizeof txt_please_contact_us_at_2, false},
    {"txt_compute_the_total_price_of_parts", txt_compute_the_total_price_of_parts, sizeof txt_compute_the_total_price_of_parts, false},
    {"txt_product", txt_product, sizeof txt_product, false},
    {"txt_number_of_vertices", txt_number_of_vertices, sizeof txt_number_of_vertices, false},
    {"txt_show_total_cutting_length", txt_show_total_cutting_length, sizeof txt_show_total_cutting_length, false},
    {"txt_requested_material", txt_requested_material, sizeof txt_requested_material, false},
    {"txt_save_data_and_parameters", txt_save_data_and_parameters, sizeof txt_save_data_and_parameters, false},
    {"txt_close_window", txt_close_window, sizeof txt_close_window, false},
    {"txt_number_of_copies", txt_number_of_copies, sizeof txt_number_of_copies, false},
    {"txt_the_program_tries_to_avoid_scrap_that_is", txt_the_program_tries_to_avoid_scrap_that_is, sizeof txt_the_program_tries_to_avoid_scrap_that_is, false},
    {"txt_technical_settings", txt_technical_settings, sizeof txt_technical_settings, false},
    {"txt_the_top_coordinate_of_the_defect", txt_the_top_coordinate_of_the_defect, sizeof txt_the_top_coordinate_of_the_defect, false},
    {"txt_the_type_of_material_cannot_be_empty", txt_the_type_of_material_cannot_be_empty, sizeof txt_the_type_of_material_cannot_be_empty, false},
    {"txt_the_same_for_all", txt_the_same_for_all, sizeof txt_the_same_for_all, false},
    {"txt_paste_from_clipboard", txt_paste_from_clipboard, sizeof txt_paste_from_clipboard, false},
    {"txt_wastes_label", txt_wastes_label, sizeof txt_wastes_label, false},
    {"txt_some_invalid_values_have_been_removed", txt_some_invalid_values_have_been_removed, sizeof txt_some_invalid_values_have_been_removed, false},
    {"txt_do_you_want_to_delete_the_product", txt_do_you_want_to_delete_the_product, sizeof txt_do_you_want_to_delete_the_product, false},
    {"txt_cell", txt_cell, sizeof txt_cell, false},
    {"txt_piece_size", txt_piece_size, sizeof txt_piece_size, false},
    {"txt_magnification", txt_magnification, sizeof txt_magnification, false},
    {"txt_generate_cnc", txt_generate_cnc, sizeof txt_generate_cnc, false},
    {"txt_error_parsing_expression", txt_error_parsing_expression, sizeof txt_error_parsing_expression, false},
    {"txt_decrease_the_size_of_pieces_with_the_edge", txt_decrease_the_size_of_pieces_with_the_edge, sizeof txt_decrease_the_size_of_pieces_with_the_edge, false},
    {"txt_cannot_move_the_parts_from_one_sheet_to", txt_cannot_move_the_parts_from_one_sheet_to, sizeof txt_cannot_move_the_parts_from_one_sheet_to, false},
    {"txt_sheets_per_page", txt_sheets_per_page, sizeof txt_sheets_per_page, false},
    {"txt_allow_flipping", txt_allow_flipping, sizeof txt_allow_flipping, false},
    {"txt_stop_the_search_process", txt_stop_the_search_process, sizeof txt_stop_the_search_process, false},
    {"txt_invalid_number", txt_invalid_number, sizeof txt_invalid_number, false},
    {"txt_you_cannot_choose_black_blue_or_red_colors", txt_you_cannot_choose_black_blue_or_red_colors, sizeof txt_you_cannot_choose_black_blue_or_red_colors, false},
    {"txt_group_parts_when_loading_from_file", txt_group_parts_when_loading_from_file, sizeof txt_group_parts_when_loading_from_file, false},
    {"txt_version", txt_version, sizeof txt_version, false},
    {"txt_edge_bands", txt_edge_bands, sizeof txt_edge_bands, false},
    {"txt_specify_how_different_can_be_the_pieces_in", txt_specify_how_different_can_be_the_pieces_in, sizeof txt_specify_how_different_can_be_the_pieces_in, false},
    {"txt_this_symbol_is_used_for_filling_the_waste", txt_this_symbol_is_used_for_filling_the_waste, sizeof txt_this_symbol_is_used_for_filling_the_waste, false},
    {"txt_pixels", txt_pixels, sizeof txt_pixels, false},
    {"txt_export_to_dxf_format", txt_export_to_dxf_format, sizeof txt_export_to_dxf_format, false},
    {"txt_size_of_sheet_2", txt_size_of_sheet_2, sizeof txt_size_of_sheet_2, false},
    {"txt_the_edges_of_sheets_that_must_be_trimmed", txt_the_edges_of_sheets_that_must_be_trimmed, sizeof txt_the_edges_of_sheets_that_must_be_trimmed, false},
    {"txt_options_related_to_the_interface", txt_options_related_to_the_interface, sizeof txt_options_related_to_the_interface, false},
    {"txt_type", txt_type, sizeof txt_type, false},
    {"txt_regular_polygon", txt_regular_polygon, sizeof txt_regular_polygon, false},
    {"txt_new_material", txt_new_material, sizeof txt_new_material, false},
    {"txt_parameters", txt_parameters, sizeof txt_parameters, false},
    {"txt_radius", txt_radius, sizeof txt_radius, false},
    {"txt_choose_product", txt_choose_product, sizeof txt_choose_product, false},
    {"txt_materials_types", txt_materials_types, sizeof txt_materials_types, false},
    {"txt_resolution", txt_resolution, sizeof txt_resolution, false},
    {"txt_computed_product", txt_computed_product, sizeof txt_computed_product, false},
    {"txt_do_not_use_it", txt_do_not_use_it, sizeof txt_do_not_use_it, false},
    {"txt_the_stock_is_empty", txt_the_stock_is_empty, sizeof txt_the_stock_is_empty, false},
    {"txt_save_the_current_image_or_the_statistics", txt_save_the_current_image_or_the_statistics, sizeof txt_save_the_current_image_or_the_statistics, false},
    {"txt_minimal_width", txt_minimal_width, sizeof txt_minimal_width, false},
    {"txt_date_y_m_d_h_m_s", txt_date_y_m_d_h_m_s, sizeof txt_date_y_m_d_h_m_s, false},
    {"txt_made_with_love_in", txt_made_with_love_in, sizeof txt_made_with_love_in, false},
    {"txt_do_you_want_to_delete_the_piece", txt_do_you_want_to_delete_the_piece, sizeof txt_do_you_want_to_delete_the_piece, false},
    {"txt_visible_columns", txt_visible_columns, sizeof txt_visible_columns, false},
    {"txt_minimum_waste_size_added_to_stock", txt_minimum_waste_size_added_to_stock, sizeof txt_minimum_waste_size_added_to_stock, false},
    {"txt_defects_of_the_material_no_pieces_can_be", txt_defects_of_the_material_no_pieces_can_be, sizeof txt_defects_of_the_material_no_pieces_can_be, false},
    {"txt_set_the_edge_band", txt_set_the_edge_band, sizeof txt_set_the_edge_band, false},
    {"txt_pieces_label", txt_pieces_label, sizeof txt_pieces_label, false},
    {"txt_adhesive_label_with_information_about_pieces", txt_adhesive_label_with_information_about_pieces, sizeof txt_adhesive_label_with_information_about_pieces, false},
    {"txt_product_name", txt_product_name, sizeof txt_product_name, false},
    {"txt_only_the_currently_selected_items", txt_only_the_currently_selected_items, sizeof txt_only_the_currently_selected_items, false},
    {"txt_font_size", txt_font_size, sizeof txt_font_size, false},
    {"txt_service", txt_service, sizeof txt_service, false},
    {"txt_if_you_set_the_band_for_one_edge_all_edges", txt_if_you_set_the_band_for_one_edge_all_edges, sizeof txt_if_you_set_the_band_for_one_edge_all_edges, false},
    {"txt_units", txt_units, sizeof txt_units, false},
    {"txt_customer_name", txt_customer_name, sizeof txt_customer_name, false},
    {"txt_flipped", txt_flipped, sizeof txt_flipped, false},
    {"txt_save_the_stock_in_a_file", txt_save_the_stock_in_a_file, sizeof txt_save_the_stock_in_a_file, false},
    {"txt_zero_means_any_number_of_pieces", txt_zero_means_any_number_of_pieces, sizeof txt_zero_means_any_number_of_pieces, false},
    {"txt_margins_for_printer", txt_margins_for_printer, sizeof txt_margins_for_printer, false},
    {"txt_this_operation_cannot_be_reversed", txt_this_operation_cannot_be_reversed, sizeof txt_this_operation_cannot_be_reversed, false},
    {"txt_edit", txt_edit, sizeof txt_edit, false},
    {"txt_the_color_of_edge_bands", txt_the_color_of_edge_bands, sizeof txt_the_color_of_edge_bands, false},
    {"txt_total", txt_total, sizeof txt_total, false},
    {"txt_cannot_be_empty", txt_cannot_be_empty, sizeof txt_cannot_be_empty, false},
    {"txt_current_diagram", txt_current_diagram, sizeof txt_current_diagram, false},
    {"txt_statistics_for_each_type_of_material", txt_statistics_for_each_type_of_material, sizeof txt_statistics_for_each_type_of_material, false},
    {"txt_postal_code", txt_postal_code, sizeof txt_postal_code, false},
    {"txt_or", txt_or, sizeof txt_or, false},
    {"txt_an_optimization_parameter_is_a_real_number", txt_an_optimization_parameter_is_a_real_number, sizeof txt_an_optimization_parameter_is_a_real_number, false},
    {"txt_allowed_rotation_angle", txt_allowed_rotation_angle, sizeof txt_allowed_rotation_angle, false},
    {"txt_piece_size_for_cutting", txt_piece_size_for_cutting, sizeof txt_piece_size_for_cutting, false},
    {"txt_choose", txt_choose, sizeof txt_choose, false},
    {"txt_this_value_will_be_added_to_the_edge_bands", txt_this_value_will_be_added_to_the_edge_bands, sizeof txt_this_value_will_be_added_to_the_edge_bands, false},
    {"txt_the_value_must_be_greater_or_equal_to_zero", txt_the_value_must_be_greater_or_equal_to_zero, sizeof txt_the_value_must_be_greater_or_equal_to_zero, false},
    {"txt_both_wastes_sizes_must_be_greater_than_this", txt_both_wastes_sizes_must_be_greater_than_this, sizeof txt_both_wastes_sizes_must_be_greater_than_this, false},
    {"txt_old_password_does_not_match", txt_old_password_does_not_match, sizeof txt_old_password_does_not_match, false},
    {"txt_arc_length", txt_arc_length, sizeof txt_arc_length, false},
    {"txt_delete", txt_delete, sizeof txt_delete, false},
    {"txt_show_all_simple_products", txt_show_all_simple_products, sizeof txt_show_all_simple_products, false},
    {"txt_as_text", txt_as_text, sizeof txt_as_text, false},
    {"txt_logo", txt_logo, sizeof txt_logo, false},
    {"txt_show_the_settings_of_the_defects_in_a_new", txt_show_the_settings_of_the_defects_in_a_new, sizeof txt_show_the_settings_of_the_defects_in_a_new, false},
    {"txt_the_length_must_be_greater_than_0", txt_the_length_must_be_greater_than_0, sizeof txt_the_length_must_be_greater_than_0, false},
    {"txt_save_all", txt_save_all, sizeof txt_save_all, false},
    {"txt_strong_optimization", txt_strong_optimization, sizeof txt_strong_optimization, false},
    {"txt_creation_date_y_m_d_h_m_s", txt_creation_date_y_m_d_h_m_s, sizeof txt_creation_date_y_m_d_h_m_s, false},
    {"txt_print_the_contents_of_the_stock", txt_print_the_contents_of_the_stock, sizeof txt_print_the_contents_of_the_stock, false},
    {"txt_the_weakest_optimization", txt_the_weakest_optimization, sizeof txt_the_weakest_optimization, false},
    {"txt_load_the_stock", txt_load_the_stock, sizeof txt_load_the_stock, false},
    {"txt_reports_extra", txt_reports_extra, sizeof txt_reports_extra, false},
    {"txt_what_to_print_on_each_piece", txt_what_to_print_on_each_piece, sizeof txt_what_to_print_on_each_piece, false},
    {"txt_file_name", txt_file_name, sizeof txt_file_name, false},
    {"txt_append_to_stock", txt_append_to_stock, sizeof txt_append_to_stock, false},
    {"txt_the_cutting_machine_can_follow_the_shape_of", txt_the_cutting_machine_can_follow_the_shape_of, sizeof txt_the_cutting_machine_can_follow_the_shape_of, false},
    {"txt_show_horizontal_labels_always", txt_show_horizontal_labels_always, sizeof txt_show_horizontal_labels_always, false},
    {"txt_address", txt_address, sizeof txt_address, false},
    {"txt_all_results", txt_all_results, sizeof txt_all_results, false},
    {"txt_how_are_the_edge_bands_displayed", txt_how_are_the_edge_bands_displayed, sizeof txt_how_are_the_edge_bands_displayed, false},
    {"txt_graphic", txt_graphic, sizeof txt_graphic, false},
    {"txt_show_cuts_index", txt_show_cuts_index, sizeof txt_show_cuts_index, false},
    {"txt_wastes_size", txt_wastes_size, sizeof txt_wastes_size, false},
    {"txt_to_change_click_inside_a_cell_or_press_0_1", txt_to_change_click_inside_a_cell_or_press_0_1, sizeof txt_to_change_click_inside_a_cell_or_press_0_1, false},
    {"txt_comment", txt_comment, sizeof txt_comment, false},
    {"txt_settings", txt_settings, sizeof txt_settings, false},
    {"txt_properties", txt_properties, sizeof txt_properties, false},
    {"txt_measurement_unit", txt_measurement_unit, sizeof txt_measurement_unit, false},
    {"txt_export_all_diagrams", txt_export_all_diagrams, sizeof txt_export_all_diagrams, false},
    {"txt_export_all_to_a_single_file", txt_export_all_to_a_single_file, sizeof txt_export_all_to_a_single_file, false},
    {"txt_layers_name", txt_layers_name, sizeof txt_layers_name, false},
    {"txt_interface_settings", txt_interface_settings, sizeof txt_interface_settings, false},
    {"txt_sheet", txt_sheet, sizeof txt_sheet, false},
    {"txt_info", txt_info, sizeof txt_info, false},
    {"txt_what_is_exported", txt_what_is_exported, sizeof txt_what_is_exported, false},
    {"txt_pieces", txt_pieces, sizeof txt_pieces, false},
    {"txt_text", txt_text, sizeof txt_text, false},
    {"txt_bar", txt_bar, sizeof txt_bar, false},
    {"txt_bars", txt_bars, sizeof txt_bars, false},
    {"txt_manufacturer", txt_manufacturer, sizeof txt_manufacturer, false},
    {"txt_made_in", txt_made_in, sizeof txt_made_in, false},
    {"txt_export_everything", txt_export_everything, sizeof txt_export_everything, false},
    {"txt_import", txt_import, sizeof txt_import, false},
    {"txt_export", txt_export, sizeof txt_export, false},
    {"txt_project", txt_project, sizeof txt_project, false},
    {"txt_multiple_stages", txt_multiple_stages, sizeof txt_multiple_stages, false},
    {"txt_value", txt_value, sizeof txt_value, false},
    {"txt_height", txt_height, sizeof txt_height, false},
    {"txt_utilized_sheets", txt_utilized_sheets, sizeof txt_utilized_sheets, false},
    {"txt_cuts", txt_cuts, sizeof txt_cuts, false},
    {"txt_reused_waste", txt_reused_waste, sizeof txt_reused_waste, false},
    {"txt_disposed_waste", txt_disposed_waste, sizeof txt_disposed_waste, false},
    {"txt_utilized_parts", txt_utilized_parts, sizeof txt_utilized_parts, false},
    {"txt_summary", txt_summary, sizeof txt_summary, false},
    {"txt_other_statistics", txt_other_statistics, sizeof txt_other_statistics, false},
    {"txt_materials", txt_materials, sizeof txt_materials, false},
    {"txt_what_to_print_or_save_to_file", txt_what_to_print_or_save_to_file, sizeof txt_what_to_print_or_save_to_file, false},
    {"txt_statistics", txt_statistics, sizeof txt_statistics, false},
    {"txt_the_comma_symbol_cannot_simultaneously_be", txt_the_comma_symbol_cannot_simultaneously_be, sizeof txt_the_comma_symbol_cannot_simultaneously_be, false},
    {"txt_pieces_caps", txt_pieces_caps, sizeof txt_pieces_caps, false},
    {"txt_preview", txt_preview, sizeof txt_preview, false},
    {"txt_texture", txt_texture, sizeof txt_texture, false},
    {"txt_the_data_are_empty", txt_the_data_are_empty, sizeof txt_the_data_are_empty, false},
    {"txt_list_separator", txt_list_separator, sizeof txt_list_separator, false},
    {"txt_do_you_want_to_save_the_parts", txt_do_you_want_to_save_the_parts, sizeof txt_do_you_want_to_save_the_parts, false},
    {"txt_updates", txt_updates, sizeof txt_updates, false},
    {"txt_header", txt_header, sizeof txt_header, false},
    {"txt_download", txt_download, sizeof txt_download, false},
    {"txt_export_options", txt_export_options, sizeof txt_export_options, false},
    {"txt_decimal_separator", txt_decimal_separator, sizeof txt_decimal_separator, false},
    {"txt_paste", txt_paste, sizeof txt_paste, false},
    {"txt_copy", txt_copy, sizeof txt_copy, false},
    {"txt_utilized_bars", txt_utilized_bars, sizeof txt_utilized_bars, false},
    {"txt_thickness", txt_thickness, sizeof txt_thickness, false},
    {"txt_name", txt_name, sizeof txt_name, false},
    {"txt_results", txt_results, sizeof txt_results, false},
    {"txt_as_it_is", txt_as_it_is, sizeof txt_as_it_is, false},
    {"txt_automatic", txt_automatic, sizeof txt_automatic, false},
    {"txt_rotated", txt_rotated, sizeof txt_rotated, false},
    {"txt_direction", txt_direction, sizeof txt_direction, false},
    {"txt_part_number", txt_part_number, sizeof txt_part_number, false},
    {"txt_allow_rotation", txt_allow_rotation, sizeof txt_allow_rotation, false},
    {"txt_cannot_save_the_file", txt_cannot_save_the_file, sizeof txt_cannot_save_the_file, false},
    {"txt_stock_caps", txt_stock_caps, sizeof txt_stock_caps, false},
    {"txt_do_you_want_to_delete_the_data", txt_do_you_want_to_delete_the_data, sizeof txt_do_you_want_to_delete_the_data, false},
    {"txt_polygon", txt_polygon, sizeof txt_polygon, false},
    {"txt_circle", txt_circle, sizeof txt_circle, false},
    {"txt_width", txt_width, sizeof txt_width, false},
    {"txt_color", txt_color, sizeof txt_color, false},
    {"txt_row", txt_row, sizeof txt_row, false},
    {"txt_incorrect_value", txt_incorrect_value, sizeof txt_incorrect_value, false},
    {"txt_column", txt_column, sizeof txt_column, false},
    {"txt_yes", txt_yes, sizeof txt_yes, false},
    {"txt_no", txt_no, sizeof txt_no, false},
    {"txt_mass", txt_mass, sizeof txt_mass, false},
    {"txt_area", txt_area, sizeof txt_area, false},
    {"txt_parameter", txt_parameter, sizeof txt_parameter, false},
    {"txt_show_pieces_label", txt_show_pieces_label, sizeof txt_show_pieces_label, false},
    {"txt_cannot_modify_old_results", txt_cannot_modify_old_results, sizeof txt_cannot_modify_old_results, false},
    {"txt_waste", txt_waste, sizeof txt_waste, false},
    {"txt_parts_changed_save_them", txt_parts_changed_save_them, sizeof txt_parts_changed_save_them, false},
    {"txt_this_function_is_not_implemented_yet", txt_this_function_is_not_implemented_yet, sizeof txt_this_function_is_not_implemented_yet, false},
    {"txt_not_all_pieces_have_been_optimized_possible", txt_not_all_pieces_have_been_optimized_possible, sizeof txt_not_all_pieces_have_been_optimized_possible, false},
    {"txt_new_version", txt_new_version, sizeof txt_new_version, false},
    {"txt_current_version", txt_current_version, sizeof txt_current_version, false},
    {"txt_the_data_cannot_be_empty", txt_the_data_cannot_be_empty, sizeof txt_the_data_cannot_be_empty, false},
    {"txt_you_must_enter_at_least_one_piece", txt_you_must_enter_at_least_one_piece, sizeof txt_you_must_enter_at_least_one_piece, false},
    {"txt_the_optimization_was_not_performed_materials", txt_the_optimization_was_not_performed_materials, sizeof txt_the_optimization_was_not_performed_materials, false},
    {"txt_stock", txt_stock, sizeof txt_stock, false},
    {"txt_the_number_is_too_big_or_it_has_too_many", txt_the_number_is_too_big_or_it_has_too_many, sizeof txt_the_number_is_too_big_or_it_has_too_many, false},
    {"txt_this_will_restore_all_parameters_to_their", txt_this_will_restore_all_parameters_to_their, sizeof txt_this_will_restore_all_parameters_to_their, false},
    {"txt_you_already_have_the_latest_version", txt_you_already_have_the_latest_version, sizeof txt_you_already_have_the_latest_version, false},
    {"txt_cannot_connect_to_the_internet_please_visit", txt_cannot_connect_to_the_internet_please_visit, sizeof txt_cannot_connect_to_the_internet_please_visit, false},
    {"txt_data", txt_data, sizeof txt_data, false},
    {"txt_default_interface", txt_default_interface, sizeof txt_default_interface, false},
    {"txt_interface", txt_interface, sizeof txt_interface, false},
    {"txt_cut_thickness", txt_cut_thickness, sizeof txt_cut_thickness, false},
    {"txt_the_fractional_values_must_be_rounded_to", txt_the_fractional_values_must_be_rounded_to, sizeof txt_the_fractional_values_must_be_rounded_to, false},
    {"txt_minimal_break_size", txt_minimal_break_size, sizeof txt_minimal_break_size, false},
    {"txt_maximal_area", txt_maximal_area, sizeof txt_maximal_area, false},
    {"txt_restore", txt_restore, sizeof txt_restore, false},
    {"txt_follow_the_contour_of_the_pieces", txt_follow_the_contour_of_the_pieces, sizeof txt_follow_the_contour_of_the_pieces, false},
    {"txt_maximum_number_of_pieces_per_bar", txt_maximum_number_of_pieces_per_bar, sizeof txt_maximum_number_of_pieces_per_bar, false},
    {"txt_restore_default_settings", txt_restore_default_settings, sizeof txt_restore_default_settings, false},
    {"txt_at_the_margin_of_the_sheet", txt_at_the_margin_of_the_sheet, sizeof txt_at_the_margin_of_the_sheet, false},
    {"txt_the_waste_must_be_greater_or_equal_to", txt_the_waste_must_be_greater_or_equal_to, sizeof txt_the_waste_must_be_greater_or_equal_to, false},
    {"txt_optimization_type", txt_optimization_type, sizeof txt_optimization_type, false},
    {"txt_price_per_sheet", txt_price_per_sheet, sizeof txt_price_per_sheet, false},
    {"txt_what_to_minimize", txt_what_to_minimize, sizeof txt_what_to_minimize, false},
    {"txt_minimal_useful_size", txt_minimal_useful_size, sizeof txt_minimal_useful_size, false},
    {"txt_the_range_for_waste", txt_the_range_for_waste, sizeof txt_the_range_for_waste, false},
    {"txt_type_of_waste", txt_type_of_waste, sizeof txt_type_of_waste, false},
    {"txt_the_waste_must_be_smaller_or_equal_to", txt_the_waste_must_be_smaller_or_equal_to, sizeof txt_the_waste_must_be_smaller_or_equal_to, false},
    {"txt_maximal_cut_length", txt_maximal_cut_length, sizeof txt_maximal_cut_length, false},
    {"txt_precision", txt_precision, sizeof txt_precision, false},
    {"txt_price_per_unit", txt_price_per_unit, sizeof txt_price_per_unit, false},
    {"txt_from_edge_to_edge", txt_from_edge_to_edge, sizeof txt_from_edge_to_edge, false},
    {"txt_others", txt_others, sizeof txt_others, false},
    {"txt_save_all_images", txt_save_all_images, sizeof txt_save_all_images, false},
    {"txt_save", txt_save, sizeof txt_save, false},
    {"txt_save_the_current_image", txt_save_the_current_image, sizeof txt_save_the_current_image, false},
    {"txt_descending", txt_descending, sizeof txt_descending, false},
    {"txt_sort", txt_sort, sizeof txt_sort, false},
    {"txt_ascending", txt_ascending, sizeof txt_ascending, false},
    {"txt_undo_accept", txt_undo_accept, sizeof txt_undo_accept, false},
    {"txt_length", txt_length, sizeof txt_length, false},
    {"txt_waste_2", txt_waste_2, sizeof txt_waste_2, false},
    {"txt_material", txt_material, sizeof txt_material, false},
    {"txt_priority", txt_priority, sizeof txt_priority, false},
    {"txt_quantity", txt_quantity, sizeof txt_quantity, false},
    {"txt_label", txt_label, sizeof txt_label, false},
    {"txt_image_size", txt_image_size, sizeof txt_image_size, false},
    {"txt_the_file_was_kept_as", txt_the_file_was_kept_as, sizeof txt_the_file_was_kept_as, false},
    {"txt_the_file_holds_more_than_a_run_can_use", txt_the_file_holds_more_than_a_run_can_use, sizeof txt_the_file_holds_more_than_a_run_can_use, false},
    {"txt_too_many_columns", txt_too_many_columns, sizeof txt_too_many_columns, false},
    {"txt_the_file_is_too_large", txt_the_file_is_too_large, sizeof txt_the_file_is_too_large, false},
    {"txt_the_cell_is_too_long", txt_the_cell_is_too_long, sizeof txt_the_cell_is_too_long, false},
    {"txt_the_cell_has_too_many_lines", txt_the_cell_has_too_many_lines, sizeof txt_the_cell_has_too_many_lines, false},
    {"txt_the_file_holds_more_rows_than_the_memory_can_take", txt_the_file_holds_more_rows_than_the_memory_can_take, sizeof txt_the_file_holds_more_rows_than_the_memory_can_take, false},
    {"txt_angle_1", txt_angle_1, sizeof txt_angle_1, true},
    {"txt_angle_2", txt_angle_2, sizeof txt_angle_2, true},
    {"txt_top_edge_bands", txt_top_edge_bands, sizeof txt_top_edge_bands, true},
    {"txt_left_edge_bands", txt_left_edge_bands, sizeof txt_left_edge_bands, true},
    {"txt_bottom_edge_bands", txt_bottom_edge_bands, sizeof txt_bottom_edge_bands, true},
    {"txt_right_edge_bands", txt_right_edge_bands, sizeof txt_right_edge_bands, true},
    {"txt_top_grinding", txt_top_grinding, sizeof txt_top_grinding, true},
    {"txt_left_grinding", txt_left_grinding, sizeof txt_left_grinding, true},
    {"txt_bottom_grinding", txt_bottom_grinding, sizeof txt_bottom_grinding, true},
    {"txt_right_grinding", txt_right_grinding, sizeof txt_right_grinding, true},
    {"txt_top_trim", txt_top_trim, sizeof txt_top_trim, true},
    {"txt_left_trim", txt_left_trim, sizeof txt_left_trim, true},
    {"txt_bottom_trim", txt_bottom_trim, sizeof txt_bottom_trim, true},
    {"txt_right_trim", txt_right_trim, sizeof txt_right_trim, true},
    {"txt_offset_x", txt_offset_x, sizeof txt_offset_x, true},
    {"txt_offset_y", txt_offset_y, sizeof txt_offset_y, true},
    {"txt_waste_percent", txt_waste_percent, sizeof txt_waste_percent, true},
    {"txt_cuts_relative", txt_cuts_relative, sizeof txt_cuts_relative, true},
};

}  // namespace

std::span<const t_text_entry> text_entries() { return k_entries; }
