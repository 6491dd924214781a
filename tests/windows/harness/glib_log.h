#pragma once

// What GTK and the libraries under it log through GLib. The harness's main installs the watch before
// the toolkit starts: every warning and critical is printed as GLib prints it and kept, unless its
// log domain is one of the platform's (k_platform_log_domains), whose messages are about the session
// the tests run in (no D-Bus, no settings daemon, no accessibility bus) and not about our windows.
// After each test the harness fails it for every message kept.
//
// GTK's own file chooser, shown again soon after it was hidden, can finish an icon lookup of its
// folder bar after the button it was for is gone, and logs that (k_file_chooser_own_messages). Our
// code never sets those icons; once a test has shown a real chooser the process lets them pass.

#include <string>
#include <vector>

// The domains whose warnings are not ours.
extern const char* const k_platform_log_domains[];

// What the chooser's late icon lookups log, matched at the start of the message.
extern const char* const k_file_chooser_own_messages[];

// Called before a real file chooser is shown: from then on its own messages are not kept.
void expect_file_chooser_own_messages();

// Installs the watch; once per process, before the toolkit starts.
void watch_glib_log();

// The warnings and criticals kept since the last call, as "Domain-LEVEL: message", and forgets them.
std::vector<std::string> take_glib_warnings();
