// A Unix desktop's bridge: AT-SPI2 spoken over D-Bus with libdbus, on a thread
// of its own. The thread watches org.a11y.Status's IsEnabled on the session
// bus (asleep in poll while nothing changes: no wake-up of any kind), and only
// while it is true joins the accessibility bus, offers the tree and answers
// from the copy of the windows' description that the game's thread last
// swapped in. The game's thread never waits on the bus.
#include "platform/sdl/AccessibilityBridge.h"

#include "platform/sdl/x11/AtspiObjects.h"
#include "platform/sdl/x11/AtspiTree.h"

#include <dbus/dbus.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr int CallTimeoutMs = 1000;
constexpr const char* StatusBus = "org.a11y.Bus";
constexpr const char* StatusPath = "/org/a11y/bus";

// The session bus's address, read on the game's thread: the environment's,
// or the user's bus in the runtime folder where the environment names none.
// Empty where there is no session bus to watch.
std::string SessionBusAddress() {
    if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a) return a;
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    if (!run || !*run) return {};
    const std::string path = std::string(run) + "/bus";
    if (access(path.c_str(), F_OK) != 0) return {};
    char* escaped = dbus_address_escape_value(path.c_str());
    if (!escaped) return {};
    std::string address = std::string("unix:path=") + escaped;
    dbus_free(escaped);
    return address;
}

// A private connection to the bus at `address`, registered, or nullptr.
DBusConnection* Connect(const std::string& address) {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_connection_open_private(address.c_str(), &error);
    if (bus && !dbus_bus_register(bus, &error)) {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
        bus = nullptr;
    }
    dbus_error_free(&error);
    if (bus) dbus_connection_set_exit_on_disconnect(bus, FALSE);
    return bus;
}

void Disconnect(DBusConnection*& bus) {
    if (!bus) return;
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    bus = nullptr;
}

// Calls `message` (consumed) and waits for the answer on this thread, which
// is never the game's; nullptr on an error or after the timeout. A call to a
// name that nobody holds starts no service.
DBusMessage* CallAndWait(DBusConnection* bus, DBusMessage* message) {
    if (!message) return nullptr;
    dbus_message_set_auto_start(message, FALSE);
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(bus, message, CallTimeoutMs, &error);
    dbus_error_free(&error);
    dbus_message_unref(message);
    return reply;
}

bool ReadIsEnabled(DBusConnection* session) {
    DBusMessage* call = dbus_message_new_method_call(StatusBus, StatusPath,
                                                     "org.freedesktop.DBus.Properties", "Get");
    if (!call) return false;
    const char* interface = "org.a11y.Status";
    const char* name = "IsEnabled";
    dbus_message_append_args(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &name,
                             DBUS_TYPE_INVALID);
    DBusMessage* reply = CallAndWait(session, call);
    if (!reply) return false;
    dbus_bool_t on = FALSE;
    DBusMessageIter it, value;
    if (dbus_message_iter_init(reply, &it) &&
        dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_VARIANT) {
        dbus_message_iter_recurse(&it, &value);
        if (dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_BOOLEAN)
            dbus_message_iter_get_basic(&value, &on);
    }
    dbus_message_unref(reply);
    return on;
}

std::string AccessibilityBusAddress(DBusConnection* session) {
    DBusMessage* reply = CallAndWait(
        session, dbus_message_new_method_call(StatusBus, StatusPath, StatusBus, "GetAddress"));
    if (!reply) return {};
    const char* address = nullptr;
    std::string out;
    if (dbus_message_get_args(reply, nullptr, DBUS_TYPE_STRING, &address, DBUS_TYPE_INVALID))
        out = address;
    dbus_message_unref(reply);
    return out;
}

class AtspiBridge : public AccessibilityBridge {
  public:
    AtspiBridge(std::string sessionAddress, int wakeRead, int wakeWrite)
        : sessionAddress_(std::move(sessionAddress)), wakeRead_(wakeRead), wakeWrite_(wakeWrite),
          thread_([this] { Run(); }) {}

    ~AtspiBridge() override {
        stop_ = true;
        Wake();
        thread_.join();
        close(wakeRead_);
        close(wakeWrite_);
    }

    bool Listening() const override { return listening_.load(std::memory_order_relaxed); }

    void Describe(std::span<const AccessibleWindow> windows) override {
        std::vector<AccessibleWindow> now(windows.begin(), windows.end());
        if (now == told_) return;
        told_ = now;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            pending_ = std::move(now);
            hasPending_ = true;
        }
        Wake();
    }

    void WindowMade(std::uint32_t, SDL_Window*) override {}
    void WindowGone(std::uint32_t) override {}

  private:
    void Wake() {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = write(wakeWrite_, &byte, 1);
    }
    void Run();
    void Follow(bool enabled);
    void Join();
    void Leave();
    void TakeDescription();
    bool Wait();
    void DispatchAll();
    static DBusHandlerResult SessionSignal(DBusConnection*, DBusMessage* message, void* self);
    static DBusHandlerResult ObjectCall(DBusConnection* bus, DBusMessage* message, void* self);
    static void Embedded(DBusPendingCall* pending, void* self);

    const std::string sessionAddress_;
    const int wakeRead_;
    const int wakeWrite_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> listening_{false};
    // The game's thread's: what it told last.
    std::vector<AccessibleWindow> told_;
    // Handed from the game's thread to the bridge's.
    std::mutex mutex_;
    std::vector<AccessibleWindow> pending_;
    bool hasPending_ = false;
    // The bridge's thread's own.
    DBusConnection* session_ = nullptr;
    DBusConnection* a11y_ = nullptr;
    bool checkEnabled_ = true;
    AtspiTree tree_;
    AtspiPlace place_;
    std::thread thread_;
};

void AtspiBridge::Run() {
    session_ = Connect(sessionAddress_);
    if (!session_) return;
    dbus_connection_add_filter(session_, SessionSignal, this, nullptr);
    dbus_bus_add_match(session_,
                       "type='signal',sender='org.a11y.Bus',path='/org/a11y/bus',"
                       "interface='org.freedesktop.DBus.Properties',member='PropertiesChanged'",
                       nullptr);
    dbus_bus_add_match(session_,
                       "type='signal',sender='org.freedesktop.DBus',member='NameOwnerChanged',"
                       "arg0='org.a11y.Bus'",
                       nullptr);
    while (!stop_) {
        if (checkEnabled_) {
            checkEnabled_ = false;
            Follow(ReadIsEnabled(session_));
        }
        TakeDescription();
        if (!Wait()) break;
    }
    Leave();
    Disconnect(session_);
}

// Handles every message already read from the buses (a blocking call reads
// past its answer), then sleeps until a bus or the game's thread has
// something, and reads and handles it. False when the session bus has gone.
bool AtspiBridge::Wait() {
    DispatchAll();
    if (checkEnabled_) return true;
    for (DBusConnection* bus : {session_, a11y_})
        if (bus) dbus_connection_flush(bus);
    int sessionFd = -1, a11yFd = -1;
    dbus_connection_get_unix_fd(session_, &sessionFd);
    if (a11y_) dbus_connection_get_unix_fd(a11y_, &a11yFd);
    pollfd fds[3] = {{wakeRead_, POLLIN, 0}, {sessionFd, POLLIN, 0}, {a11yFd, POLLIN, 0}};
    if (poll(fds, a11y_ ? 3 : 2, -1) < 0) return true;
    if (fds[0].revents) {
        char bytes[64];
        while (read(wakeRead_, bytes, sizeof bytes) > 0) {
        }
    }
    if (fds[1].revents) dbus_connection_read_write(session_, 0);
    if (a11y_ && fds[2].revents) dbus_connection_read_write(a11y_, 0);
    DispatchAll();
    if (a11y_ && !dbus_connection_get_is_connected(a11y_)) Leave();
    return dbus_connection_get_is_connected(session_);
}

void AtspiBridge::DispatchAll() {
    while (dbus_connection_dispatch(session_) == DBUS_DISPATCH_DATA_REMAINS) {
    }
    while (a11y_ && dbus_connection_dispatch(a11y_) == DBUS_DISPATCH_DATA_REMAINS) {
    }
}

void AtspiBridge::Follow(bool enabled) {
    if (enabled && !a11y_)
        Join();
    else if (!enabled && a11y_)
        Leave();
}

// Joins the accessibility bus, offers the tree to the registry, and wakes the
// game's thread to describe its windows.
void AtspiBridge::Join() {
    const std::string address = AccessibilityBusAddress(session_);
    if (address.empty()) return;
    a11y_ = Connect(address);
    if (!a11y_) return;
    place_ = AtspiPlace();
    place_.busName = dbus_bus_get_unique_name(a11y_);
    static const DBusObjectPathVTable objects = {nullptr, ObjectCall, nullptr,
                                                 nullptr, nullptr,    nullptr};
    dbus_connection_register_fallback(a11y_, AtspiObjectPrefix, &objects, this);
    dbus_connection_register_object_path(a11y_, AtspiCachePath, &objects, this);
    DBusMessage* embed = dbus_message_new_method_call(
        "org.a11y.atspi.Registry", AtspiPath(0).c_str(), "org.a11y.atspi.Socket", "Embed");
    DBusMessageIter it, root;
    dbus_message_iter_init_append(embed, &it);
    dbus_message_iter_open_container(&it, DBUS_TYPE_STRUCT, nullptr, &root);
    const std::string path = AtspiPath(0);
    const char* name = place_.busName.c_str();
    const char* rootPath = path.c_str();
    dbus_message_iter_append_basic(&root, DBUS_TYPE_STRING, &name);
    dbus_message_iter_append_basic(&root, DBUS_TYPE_OBJECT_PATH, &rootPath);
    dbus_message_iter_close_container(&it, &root);
    DBusPendingCall* pending = nullptr;
    if (dbus_connection_send_with_reply(a11y_, embed, &pending, CallTimeoutMs) && pending) {
        dbus_pending_call_set_notify(pending, Embedded, this, nullptr);
        dbus_pending_call_unref(pending);
    }
    dbus_message_unref(embed);
    listening_ = true;
    PostAccessibleWake();
}

void AtspiBridge::Leave() {
    listening_ = false;
    Disconnect(a11y_);
}

void AtspiBridge::TakeDescription() {
    std::vector<AccessibleWindow> windows;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!hasPending_) return;
        hasPending_ = false;
        windows.swap(pending_);
    }
    for (const AtspiEvent& event : tree_.Update(windows))
        if (a11y_) SendAtspiEvent(a11y_, event, place_);
}

DBusHandlerResult AtspiBridge::SessionSignal(DBusConnection*, DBusMessage* message, void* self) {
    if (dbus_message_is_signal(message, "org.freedesktop.DBus.Properties", "PropertiesChanged") ||
        dbus_message_is_signal(message, "org.freedesktop.DBus", "NameOwnerChanged"))
        static_cast<AtspiBridge*>(self)->checkEnabled_ = true;
    return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
}

DBusHandlerResult AtspiBridge::ObjectCall(DBusConnection* bus, DBusMessage* message, void* self) {
    auto* bridge = static_cast<AtspiBridge*>(self);
    if (dbus_message_get_type(message) != DBUS_MESSAGE_TYPE_METHOD_CALL ||
        !AnswerAtspiCall(bus, message, bridge->tree_, bridge->place_))
        return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    return DBUS_HANDLER_RESULT_HANDLED;
}

// The registry answers the embedding with the desktop, the application's
// parent.
void AtspiBridge::Embedded(DBusPendingCall* pending, void* self) {
    auto* bridge = static_cast<AtspiBridge*>(self);
    DBusMessage* reply = dbus_pending_call_steal_reply(pending);
    if (!reply) return;
    DBusMessageIter it, desktop;
    const char* name = nullptr;
    const char* path = nullptr;
    if (dbus_message_iter_init(reply, &it) &&
        dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_STRUCT) {
        dbus_message_iter_recurse(&it, &desktop);
        if (dbus_message_iter_get_arg_type(&desktop) == DBUS_TYPE_STRING)
            dbus_message_iter_get_basic(&desktop, &name);
        dbus_message_iter_next(&desktop);
        if (dbus_message_iter_get_arg_type(&desktop) == DBUS_TYPE_OBJECT_PATH)
            dbus_message_iter_get_basic(&desktop, &path);
    }
    if (name && path) {
        bridge->place_.desktopName = name;
        bridge->place_.desktopPath = path;
    }
    dbus_message_unref(reply);
}

// Where no session bus is known, nothing is watched and nothing listens.
class SilentBridge : public AccessibilityBridge {
  public:
    bool Listening() const override { return false; }
    void Describe(std::span<const AccessibleWindow>) override {}
    void WindowMade(std::uint32_t, SDL_Window*) override {}
    void WindowGone(std::uint32_t) override {}
};

} // namespace

std::unique_ptr<AccessibilityBridge> AccessibilityBridge::Start(DescribeNow) {
    std::string address = SessionBusAddress();
    int wake[2];
    if (address.empty() || pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
        return std::make_unique<SilentBridge>();
    return std::make_unique<AtspiBridge>(std::move(address), wake[0], wake[1]);
}
