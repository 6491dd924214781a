#pragma once

// The stock list file (data > stock > row): stock.xml in the data folder, which holds the stock
// table between runs, and its time-stamped copies in backup/stock/.

#include "model/stock_table.h"

#include <ctime>
#include <string>

// data > stock (always, empty for no rows). The saved flag becomes whether the file was written;
// a failed write keeps the old file.
bool write_stock_list_file(const std::wstring& path, t_stock_table& stock);

// Replaces the rows by those of the file; the saved flag stays as it was. False, with the table as
// it was and message (where given) naming the file, when the file cannot be read, has no
// data > stock or holds more rows than a run can use or the memory takes (file_row_limit()).
bool read_stock_list_file(const std::wstring& path, t_stock_table& stock, std::string* message = nullptr);

// "stock_" and the year, month, day, hour, minute and second without leading zeros, ".xml":
// stock_2025_1_5_9_3_7.xml.
std::wstring stock_backup_name(const std::tm& local_time);

// Writes the stock to stock_path when it is not marked saved (false at once, and no backup, when
// that fails), then in any case a copy named by the time into backup_folder ("_2", "_3" ... added
// when a copy of that second exists), whose failure is ignored and leaves the saved flag alone.
// Before stock.xml is replaced, a stock list that no file of backup_folder holds byte for byte
// (changed on disk since the last save) is first copied there under a name of the time of its own;
// when that copy fails the save is refused and stock.xml left alone. An empty or relative
// backup_folder (no data folder was set up) takes no copy.
bool save_stock_with_backup(t_stock_table& stock, const std::wstring& stock_path, const std::wstring& backup_folder,
                            const std::tm& local_time);

// The same for the project's stock, stock.xml of the data folder and the local time now.
bool save_stock_with_backup();
