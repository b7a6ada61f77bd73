// Appends values to a D-Bus message in the order its signature gives, with
// libdbus's iterators kept out of the callers' sight.
#pragma once
#include <dbus/dbus.h>

#include <cstdint>
#include <string>

class DBusWriter {
  public:
    explicit DBusWriter(DBusMessage* message) { dbus_message_iter_init_append(message, &iter_); }

    DBusWriter& String(const std::string& s) { return Basic(DBUS_TYPE_STRING, s.c_str()); }
    DBusWriter& Path(const std::string& s) { return Basic(DBUS_TYPE_OBJECT_PATH, s.c_str()); }
    DBusWriter& Int(std::int32_t n) { return Value(DBUS_TYPE_INT32, n); }
    DBusWriter& UInt(std::uint32_t n) { return Value(DBUS_TYPE_UINT32, n); }
    DBusWriter& Int16(std::int16_t n) { return Value(DBUS_TYPE_INT16, n); }
    DBusWriter& Bool(bool b) { return Value(DBUS_TYPE_BOOLEAN, dbus_bool_t{b}); }
    DBusWriter& Double(double d) { return Value(DBUS_TYPE_DOUBLE, d); }

    // A container: `type` is DBUS_TYPE_STRUCT, DBUS_TYPE_ARRAY (with the
    // elements' signature), DBUS_TYPE_VARIANT (with the value's) or
    // DBUS_TYPE_DICT_ENTRY; `fill` appends its contents to the writer it is
    // handed.
    template <class F> DBusWriter& Open(int type, const char* signature, F&& fill) {
        DBusWriter inner;
        dbus_message_iter_open_container(&iter_, type, signature, &inner.iter_);
        fill(inner);
        dbus_message_iter_close_container(&iter_, &inner.iter_);
        return *this;
    }

  private:
    DBusWriter() = default;
    DBusWriter& Basic(int type, const char* s) {
        dbus_message_iter_append_basic(&iter_, type, &s);
        return *this;
    }
    template <class T> DBusWriter& Value(int type, T value) {
        dbus_message_iter_append_basic(&iter_, type, &value);
        return *this;
    }
    DBusMessageIter iter_{};
};
