#include "windows/harness/glib_log.h"

#include <atomic>
#include <cstring>
#include <mutex>

// GLib, which GTK is built on; the build has its library but not its headers, so the structured log
// writer's types and the two functions are declared here as GLib documents them (GLib 2.50 on).
extern "C" {
struct GLogField {
    const char* key;
    const void* value;
    long length;  // -1 for a text ending in a null character
};
using GLogWriterFunc = int (*)(int log_level, const GLogField* fields, unsigned long n_fields, void* user_data);
void g_log_set_writer_func(GLogWriterFunc func, void* user_data, void (*user_data_free)(void*));
int g_log_writer_default(int log_level, const GLogField* fields, unsigned long n_fields, void* user_data);
}

const char* const k_platform_log_domains[] = {
    "GLib-GIO",    // D-Bus: no session bus under Xvfb
    "dconf",       // the settings daemon
    "dbind",       // the accessibility bus ("Couldn't connect to accessibility bus")
    "atk-bridge",  // the accessibility bridge
    nullptr,
};

const char* const k_file_chooser_own_messages[] = {
    "invalid unclassed pointer in cast to 'GtkImage'",          // the button's image, already freed
    "gtk_image_set_from_gicon: assertion 'GTK_IS_IMAGE (image)'",  // the same lookup setting it
    nullptr,
};

namespace {

constexpr int k_level_error = 1 << 2;
constexpr int k_level_critical = 1 << 3;
constexpr int k_level_warning = 1 << 4;

std::mutex g_mutex;  // GLib may log from its own threads
std::vector<std::string> g_warnings;
std::atomic<bool> g_real_chooser_shown{false};

std::string field_text(const GLogField& field)
{
    if (field.value == nullptr) return {};
    const char* text = static_cast<const char*>(field.value);
    return field.length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(field.length));
}

bool is_platform_domain(const std::string& domain)
{
    for (const char* const* platform = k_platform_log_domains; *platform != nullptr; ++platform)
        if (domain == *platform) return true;
    return false;
}

bool is_file_chooser_own(const std::string& message)
{
    if (!g_real_chooser_shown) return false;
    for (const char* const* own = k_file_chooser_own_messages; *own != nullptr; ++own)
        if (message.starts_with(*own)) return true;
    return false;
}

const char* level_name(int level)
{
    if (level & k_level_error) return "ERROR";
    if (level & k_level_critical) return "CRITICAL";
    return "WARNING";
}

int keep_and_print(int level, const GLogField* fields, unsigned long count, void* user_data)
{
    if (level & (k_level_error | k_level_critical | k_level_warning)) {
        std::string domain;
        std::string message;
        for (unsigned long i = 0; i < count; ++i) {
            if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0) domain = field_text(fields[i]);
            if (std::strcmp(fields[i].key, "MESSAGE") == 0) message = field_text(fields[i]);
        }
        if (!is_platform_domain(domain) && !is_file_chooser_own(message)) {
            const std::lock_guard<std::mutex> lock(g_mutex);
            g_warnings.push_back(domain + "-" + level_name(level) + ": " + message);
        }
    }
    return g_log_writer_default(level, fields, count, user_data);
}

}  // namespace

void expect_file_chooser_own_messages() { g_real_chooser_shown = true; }

void watch_glib_log() { g_log_set_writer_func(keep_and_print, nullptr, nullptr); }

std::vector<std::string> take_glib_warnings()
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    std::vector<std::string> taken;
    taken.swap(g_warnings);
    return taken;
}
