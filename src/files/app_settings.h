#pragma once

// What brings the program's data into being before the first window opens and puts it away after
// the last one has closed: the project and its metadata, the data folder, the interface texts, the
// column layouts and the settings files. The application calls start_up once it knows the user's
// folders and shut_down from its exit.

#include "files/project_file.h"
#include "project/project.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class t_app_settings {
public:
    t_app_settings();
    ~t_app_settings();
    t_app_settings(const t_app_settings&) = delete;
    t_app_settings& operator=(const t_app_settings&) = delete;

    // The user's documents folder, below which the data folder lies, and the configuration folder,
    // which holds technical.xml and interface.xml; both with a trailing '/'.
    std::wstring documents_folder;
    std::wstring configuration_folder;
    // Where the start-up assembles the data folder.
    std::wstring work_folder;
    // 1 when interface.xml was missing or could not be read: the application asks for the language.
    std::uint8_t first_run = 0;
    // The local time the project metadata is created at; tests set their own.
    std::function<std::tm()> local_time;
    // One message for each file of the start-up that exists but could not be read, naming it and the
    // name it was set aside under (set_aside_unreadable_file), in the order they were read.
    std::vector<std::string> start_up_failures;

    // Creates the project (g_project) and its metadata, sets up the data folder and its paths, the
    // English texts, the user's numeric locale and the default column layouts, reads interface.xml,
    // technical.xml and the materials file, gives a first run English and the sample data, and
    // installs the configured language. Every failure inside is absorbed; a file that exists but cannot be read
    // is set aside and told in start_up_failures (an unreadable interface.xml makes a first run); a
    // data folder that cannot be made is told there too, in the configured language.
    void start_up(const std::wstring& documents, const std::wstring& configuration);

    // Sets the unreadable file aside and adds its message to start_up_failures.
    void set_aside(const std::wstring& path);

    // Writes interface.xml and technical.xml each when its settings differ from what the file held at
    // the start (or was written with since), or there was no file to read, so that the exit of an
    // instance that changed nothing leaves another's changes alone; and sheets_bars.xml when the
    // materials list changed. Then destroys the project and the project metadata and clears the
    // import templates. False when a file could not be written: message then holds one line per
    // failure, in that order.
    bool shut_down(std::string& message);

private:
    // What interface.xml and technical.xml hold as far as this run knows: the texts of the settings
    // read from them at the start or last written; empty while no file was read or written.
    std::string interface_text_;
    std::string technical_text_;
    std::unique_ptr<t_project> project_;
    std::unique_ptr<t_project_metadata> metadata_;
};
