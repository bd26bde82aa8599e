#!/usr/bin/python3
"""A desktop portal with only GlobalShortcuts, on the session bus, for tests.

CreateSession and BindShortcuts answer through Request objects, as the portal does. Tests drive
it through io.github.pastoro.FakePortal on the same object:
  Activate(s id)  emits Activated for the newest open session that bound that shortcut;
  Bound() -> s    the preferred trigger of that session's shortcut ("" for none);
  Sessions() -> u the open sessions;
  FailGet(s name, u count) fails the next count Gets of properties with the D-Bus error name
                  (org.freedesktop.DBus.Error.NoReply: a portal still starting);
  Answer()        makes a muted portal send the Responses of the requests that follow.
With --mute it takes the calls but never sends a Response (a portal that hangs); with
--late-first MS the first request's Response comes MS milliseconds late.
Prints "ready" on stdout once it owns its name.
"""
import sys
import time

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SERVICE = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
SHORTCUTS = "org.freedesktop.portal.GlobalShortcuts"
CONTROL = "io.github.pastoro.FakePortal"
STATE = {"mute": "--mute" in sys.argv,
         "late_first": (int(sys.argv[sys.argv.index("--late-first") + 1])
                        if "--late-first" in sys.argv else 0),
         "failing_gets": [], "requests": 0}


def sender_part(sender):
    return sender[1:].replace(".", "_")


class Request(dbus.service.Object):
    """Sends its Response once, from the main loop, then leaves the bus."""

    def __init__(self, bus, path, results):
        super().__init__(bus, path)
        STATE["requests"] += 1
        if STATE["mute"]:
            return
        if STATE["requests"] == 1 and STATE["late_first"]:
            GLib.timeout_add(STATE["late_first"], self.answer, results)
        else:
            GLib.idle_add(self.answer, results)

    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, response, results):
        pass

    def answer(self, results):
        self.Response(dbus.UInt32(0), results)
        self.remove_from_connection()
        return False


class Session(dbus.service.Object):
    def __init__(self, portal, path):
        super().__init__(portal.bus, path)
        self.portal = portal
        self.path = path
        self.shortcuts = {}

    @dbus.service.method("org.freedesktop.portal.Session", in_signature="", out_signature="")
    def Close(self):
        self.portal.sessions.remove(self)
        self.remove_from_connection()


class Portal(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, PATH)
        self.bus = bus
        self.sessions = []

    def request(self, sender, options, results):
        path = "%s/request/%s/%s" % (PATH, sender_part(sender), options["handle_token"])
        Request(self.bus, path, results)
        return dbus.ObjectPath(path)

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if STATE["failing_gets"]:
            raise dbus.exceptions.DBusException("failed as told", name=STATE["failing_gets"].pop())
        if interface == SHORTCUTS and name == "version":
            return dbus.UInt32(1)
        raise dbus.exceptions.DBusException("no such property",
                                            name="org.freedesktop.DBus.Error.UnknownProperty")

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {"version": dbus.UInt32(1)} if interface == SHORTCUTS else {}

    @dbus.service.method(SHORTCUTS, in_signature="a{sv}", out_signature="o",
                         sender_keyword="sender")
    def CreateSession(self, options, sender=None):
        path = "%s/session/%s/%s" % (PATH, sender_part(sender), options["session_handle_token"])
        self.sessions.append(Session(self, path))
        return self.request(sender, options, {"session_handle": dbus.String(path)})

    @dbus.service.method(SHORTCUTS, in_signature="oa(sa{sv})sa{sv}", out_signature="o",
                         sender_keyword="sender")
    def BindShortcuts(self, session_handle, shortcuts, parent_window, options, sender=None):
        session = self.session(session_handle)
        for shortcut_id, properties in shortcuts:
            session.shortcuts[str(shortcut_id)] = str(properties.get("preferred_trigger", ""))
        bound = [(shortcut_id, {"description": properties.get("description", ""),
                                "trigger_description": properties.get("preferred_trigger", "")})
                 for shortcut_id, properties in shortcuts]
        return self.request(sender, options,
                            {"shortcuts": dbus.Array(bound, signature="(sa{sv})")})

    @dbus.service.signal(SHORTCUTS, signature="osta{sv}")
    def Activated(self, session_handle, shortcut_id, timestamp, options):
        pass

    def session(self, path):
        for session in self.sessions:
            if session.path == path:
                return session
        raise dbus.exceptions.DBusException("no such session")

    def newest_with(self, shortcut_id):
        for session in reversed(self.sessions):
            if shortcut_id in session.shortcuts:
                return session
        raise dbus.exceptions.DBusException("no session bound " + shortcut_id)

    @dbus.service.method(CONTROL, in_signature="s", out_signature="")
    def Activate(self, shortcut_id):
        session = self.newest_with(shortcut_id)
        self.Activated(dbus.ObjectPath(session.path), shortcut_id,
                       dbus.UInt64(int(time.time() * 1000)), dbus.Dictionary({}, signature="sv"))

    @dbus.service.method(CONTROL, in_signature="", out_signature="s")
    def Bound(self):
        return self.newest_with("popup").shortcuts["popup"]

    @dbus.service.method(CONTROL, in_signature="", out_signature="u")
    def Sessions(self):
        return len(self.sessions)

    @dbus.service.method(CONTROL, in_signature="su", out_signature="")
    def FailGet(self, name, count):
        STATE["failing_gets"] += [str(name)] * int(count)

    @dbus.service.method(CONTROL, in_signature="", out_signature="")
    def Answer(self):
        STATE["mute"] = False


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Portal(bus)
    name = dbus.service.BusName(SERVICE, bus, do_not_queue=True)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del name, portal


if __name__ == "__main__":
    main()
