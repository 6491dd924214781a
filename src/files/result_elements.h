#pragma once

// The result elements of a project file: a bar of the linear solution with its pieces, and a sheet
// layout with its board, placed pieces, cuts, relative cuts and waste areas. The count elements
// (num_pieces and the like) are written for other readers and never read: the items present count.
// Readers fill a new record; the caller has switched the numeric locale to "C".

#include "model/bar_result.h"
#include "model/sheet_result.h"

#include <pugixml.hpp>

void write_bar_element(pugi::xml_node bar_element, const t_bar_result& bar);
// False, with only garbage_waste and waste read, when the bar has no length.
bool read_bar_element(pugi::xml_node bar_element, t_bar_result& bar);

void write_bar_piece_element(pugi::xml_node piece_element, const t_bar_piece& piece);
void read_bar_piece_element(pugi::xml_node piece_element, t_bar_piece& piece);

void write_sheet_element(pugi::xml_node sheet_element, const t_sheet_result& sheet);
// Also reads older files: the board from a sheet child or from the sheet element itself, the mass
// from mass_of_parts, the trims from one element per side.
void read_sheet_element(pugi::xml_node sheet_element, t_sheet_result& sheet);

void write_board_element(pugi::xml_node board_element, const t_sheet_board& board);
void read_board_element(pugi::xml_node board_element, t_sheet_board& board);
void write_placed_piece_element(pugi::xml_node piece_element, const t_placed_piece& piece);
void read_placed_piece_element(pugi::xml_node piece_element, t_placed_piece& piece);
// cut and relative_cut share one vocabulary.
void write_cut_element(pugi::xml_node cut_element, const t_cut_line& cut);
void read_cut_element(pugi::xml_node cut_element, t_cut_line& cut);
void write_waste_element(pugi::xml_node waste_element, const t_waste_area& waste);
void read_waste_element(pugi::xml_node waste_element, t_waste_area& waste);
