#pragma once

// Fetches the version file of the update check over plain HTTP with the toolkit's net classes, on
// the calling thread, which it blocks until the answer is in or the time-out has passed.

#include <wx/string.h>

#include <functional>
#include <string>

// Where the update check asks for the version file.
struct t_update_server {
    wxString host;
    unsigned short port = 80;
    // For connecting and for each wait on the server.
    int timeout_seconds = 5;
};

// The server the update check asks: the maker's, unless it was replaced.
t_update_server update_server();
// Puts another server in place of the maker's (tests start their own); an empty function restores it.
void set_update_server(std::function<t_update_server()> replacement);

enum class t_version_download {
    bad_address,  // the host name was refused or could not be looked up
    unreadable,   // no connection, no answer in time, a status other than 200, or a broken body
    received,
};

// Asks the server for the version file at its root. On received, reply holds the body's first
// k_version_reply_limit bytes at most; the rest is never read.
t_version_download download_version_file(const t_update_server& server, std::string& reply);
