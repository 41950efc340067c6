#include "tests/support/SessionManager.h"

#include "tests/support/Wait.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>

namespace qb::test {
namespace {

struct Client {
    SmsConn Connection = nullptr;
    std::atomic<bool>* Registered = nullptr;
    std::atomic<int>* Saved = nullptr;
};

Client TheClient;

Bool AnyHost(char* /*host*/)
{
    return True; // the test's own programs, on this machine
}

Status RegisterClient(SmsConn connection, SmPointer /*data*/, char* previousId)
{
    std::free(previousId);
    char* id = SmsGenerateClientID(connection);
    SmsRegisterClientReply(connection, id);
    std::free(id);
    TheClient.Registered->store(true);
    return 1;
}

void InteractRequest(SmsConn connection, SmPointer /*data*/, int /*dialogType*/)
{
    SmsInteract(connection);
}

void SaveYourselfDone(SmsConn /*connection*/, SmPointer /*data*/, Bool success)
{
    TheClient.Saved->store(success ? 1 : 0);
}

void SetProperties(SmsConn /*connection*/, SmPointer /*data*/, int count, SmProp** properties)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
}

void DeleteProperties(SmsConn /*connection*/, SmPointer /*data*/, int count, char** names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

Status NewClient(SmsConn connection, SmPointer /*data*/, unsigned long* mask, SmsCallbacks* callbacks,
                 char** /*failure*/)
{
    TheClient.Connection = connection;
    *callbacks = {};
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = InteractRequest;
    callbacks->interact_done.callback = [](SmsConn, SmPointer, Bool) {};
    callbacks->save_yourself_request.callback = [](SmsConn, SmPointer, int, Bool, int, Bool, Bool) {};
    callbacks->save_yourself_phase2_request.callback = [](SmsConn connection, SmPointer) {
        SmsSaveYourselfPhase2(connection);
    };
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = [](SmsConn connection, SmPointer, int count, char** reasons) {
        SmFreeReasons(count, reasons);
        SmsCleanUp(connection);
        TheClient.Connection = nullptr;
    };
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = [](SmsConn connection, SmPointer) {
        SmsReturnProperties(connection, 0, nullptr);
    };
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    return 1;
}

} // namespace

SessionManager::SessionManager()
{
    // A client that goes is no reason to end the test.
    IceSetIOErrorHandler([](IceConn) {});
    char error[256] = {};
    if (!SmsInitialize("quillbinder-test", "1", NewClient, nullptr, AnyHost, sizeof error, error))
        throw std::runtime_error(std::string("Cannot start the session manager: ") + error);
    int count = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error))
        throw std::runtime_error(std::string("The session manager cannot listen: ") + error);
    for (int i = 0; i < count; ++i)
        IceSetHostBasedAuthProc(listeners[i], AnyHost);
    char* address = IceComposeNetworkIdList(count, listeners);
    if (const char* previous = std::getenv("SESSION_MANAGER"))
        previousAddress_ = previous;
    setenv("SESSION_MANAGER", address, 1);
    std::free(address);

    TheClient = {nullptr, &registered_, &saved_};
    thread_ = std::jthread([this, count, listeners](const std::stop_token& stop) {
        std::vector<pollfd> watched;
        std::vector<IceConn> connections;
        while (!stop.stop_requested()) {
            watched.clear();
            for (int i = 0; i < count; ++i)
                watched.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
            for (IceConn connection : connections)
                watched.push_back({IceConnectionNumber(connection), POLLIN, 0});
            poll(watched.data(), watched.size(), 10);
            // Those accepted below were not polled yet.
            const std::size_t polled = connections.size();
            for (int i = 0; i < count; ++i) {
                if (!(watched[i].revents & POLLIN))
                    continue;
                IceAcceptStatus accepted = IceAcceptFailure;
                if (IceConn connection = IceAcceptConnection(listeners[i], &accepted))
                    connections.push_back(connection);
            }
            for (std::size_t i = 0; i < polled; ++i) {
                if (!(watched[count + i].revents & (POLLIN | POLLHUP)))
                    continue;
                if (IceProcessMessages(connections[i], nullptr, nullptr) == IceProcessMessagesIOError) {
                    IceCloseConnection(connections[i]);
                    connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(i));
                    TheClient.Connection = nullptr;
                    break;
                }
            }
            if (TheClient.Connection && endWanted_.exchange(false)) {
                saved_ = -1;
                SmsSaveYourself(TheClient.Connection, SmSaveBoth, True, SmInteractStyleAny, False);
            }
            if (TheClient.Connection && saved_ == 1) {
                saved_ = 2;
                SmsDie(TheClient.Connection);
            }
        }
        IceFreeListenObjs(count, listeners);
    });
}

SessionManager::~SessionManager()
{
    thread_.request_stop();
    thread_.join();
    if (previousAddress_.empty())
        unsetenv("SESSION_MANAGER");
    else
        setenv("SESSION_MANAGER", previousAddress_.c_str(), 1);
}

bool SessionManager::WaitForClient() const
{
    return WaitUntil([this] { return registered_.load(); });
}

bool SessionManager::EndSession()
{
    endWanted_ = true;
    return WaitUntil([this] { return saved_ >= 0; }) && saved_ != 0;
}

} // namespace qb::test
