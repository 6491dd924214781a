#include "windows/version_download.h"

#include "files/version_file.h"
#include "texts/maker.h"
#include "windows/wx_text.h"

#include <wx/socket.h>

#include <chrono>

namespace {

using t_clock = std::chrono::steady_clock;

std::function<t_update_server()> g_replacement;

// Waits until the socket has something to read, or was closed, before the deadline.
bool wait_for_reading(wxSocketClient& socket, t_clock::time_point deadline)
{
    const long long left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - t_clock::now()).count();
    return left > 0 && socket.WaitForRead(static_cast<long>(left / 1000), static_cast<long>(left % 1000));
}

// Reads the answer until it is complete, broken or late.
bool read_answer(wxSocketClient& socket, t_clock::time_point deadline, t_version_answer& answer)
{
    char buffer[4096];
    while (answer.state() == t_version_answer::t_state::reading) {
        if (!wait_for_reading(socket, deadline)) return false;
        socket.Read(buffer, sizeof buffer);
        const std::size_t got = socket.LastCount();
        if (got > 0)
            answer.add({buffer, got});
        else if (socket.IsClosed())
            answer.end();
        else
            return false;
    }
    return answer.state() == t_version_answer::t_state::done;
}

}  // namespace

t_update_server update_server()
{
    if (g_replacement) return g_replacement();
    return t_update_server{TAVLO_MAKER_UPDATE_HOST};
}

void set_update_server(std::function<t_update_server()> replacement) { g_replacement = std::move(replacement); }

// The toolkit's wxHTTP reads a header line of any length into memory; this reads at most a few KiB,
// and the whole exchange has one deadline. The socket blocks without running the event loop, so
// nothing else happens in the program meanwhile.
t_version_download download_version_file(const t_update_server& server, std::string& reply)
{
    reply.clear();
    wxIPV4address address;
    if (server.host.empty() || !address.Hostname(server.host) || !address.Service(server.port))
        return t_version_download::bad_address;
    const t_clock::time_point deadline = t_clock::now() + std::chrono::seconds(server.timeout_seconds);
    wxSocketClient socket(wxSOCKET_BLOCK | wxSOCKET_WAITALL_WRITE);
    socket.SetTimeout(server.timeout_seconds);
    if (!socket.Connect(address, true)) return t_version_download::unreadable;
    const std::string request = version_file_request(utf8_from_wxstring(server.host), server.port);
    socket.Write(request.data(), static_cast<wxUint32>(request.size()));
    if (socket.Error() || socket.LastCount() != request.size()) return t_version_download::unreadable;
    t_version_answer answer;
    if (!read_answer(socket, deadline, answer)) return t_version_download::unreadable;
    reply = std::string(answer.body());
    return t_version_download::received;
}
