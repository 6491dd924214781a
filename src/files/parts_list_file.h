#pragma once

// The parts list file: data > parts > row, and the extra components in demand, which are written
// with the parts but never read back.

#include "model/extra_components.h"
#include "model/parts_table.h"

#include <string>

// data > parts (always, empty for no rows), then extra_components_in_demand when the components
// table has rows. Only a written file marks both tables saved; a failed one keeps the old file.
bool write_parts_list_file(const std::wstring& path, t_parts_table& parts, t_extra_components_table& components);

// Replaces the rows by those of the file and marks the table saved. False, with the table as it
// was and message (where given) naming the file, when the file cannot be read, has no data > parts
// or holds more rows than a run can use or the memory takes (file_row_limit()).
bool read_parts_list_file(const std::wstring& path, t_parts_table& parts, std::string* message = nullptr);
