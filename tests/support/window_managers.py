# SPDX-License-Identifier: MIT
"""The window managers the real-window tests run under, each standalone on its own Xvfb:
how each starts, what it calls itself once it manages the screen, and where it differs
(close key, task bar, work area). Debian 12's packages; debian-packages.txt names them."""

import os
import re


class WindowManager:
    def __init__(self, name, argv, wm_name, session_bus=False, env=None, files=None, panel=None,
                 task_list=None, close_key="alt+F4", shortcuts_later=False, loop_later=False):
        self.name = name
        # {tmp} in argv and in file names stands for the desktop's private directory.
        self.argv = argv
        # What it calls itself (_NET_WM_NAME of its _NET_SUPPORTING_WM_CHECK window) once it
        # has taken the screen; None for no window manager at all.
        self.wm_name = wm_name
        # Settings services (xfconf, dconf, kglobalaccel) live on a session bus: a private one.
        self.session_bus = session_bus
        self.env = env or {}
        # Files to write before it starts: name -> function returning the contents.
        self.files = files or {}
        # A panel started after it (tint2 for openbox).
        self.panel = panel
        # Where the task bar shows its entries on a 1280x1024 screen (its clock left out).
        self.task_list = task_list
        # The keyboard's close of the active window; None where there is none.
        self.close_key = close_key
        # It names itself before its shortcuts work (kwin's come from a service on the
        # session bus, seconds later; mutter's under load): the desktop is ready once the
        # close key has closed a probe window.
        self.shortcuts_later = shortcuts_later
        # It names itself before it has finished starting, and what it read ahead of its
        # event loop it leaves unhandled until the next event arrives (openbox 3.6.1: a
        # program started then kept its windows unmapped until the pointer moved): the
        # desktop is ready once it has answered a request in its event loop.
        self.loop_later = loop_later

    def __repr__(self):
        return self.name


def _openbox_without_focus():
    with open("/etc/xdg/openbox/rc.xml") as f:
        config = f.read()
    changed, n = re.subn(r"<focusNew>\s*yes\s*</focusNew>", "<focusNew>no</focusNew>", config)
    if n != 1:
        raise AssertionError("/etc/xdg/openbox/rc.xml has no <focusNew>yes</focusNew> to turn off")
    return changed


def _i3_config():
    # Debian's configuration without its first-run wizard (it grabs the keyboard) and
    # without the status bar (a kiosk-like session; the backdrop then fills the screen).
    with open("/etc/i3/config") as f:
        config = f.read()
    config = "\n".join(line for line in config.splitlines() if "i3-config-wizard" not in line)
    return re.sub(r"\nbar \{.*?\n\}", "\n", config, flags=re.S)


# Without compositing (KWIN_COMPOSE=N), which kwin would do in software here, slowly.
_KDE = {"KWIN_COMPOSE": "N", "QT_QPA_PLATFORM": "xcb", "XDG_CURRENT_DESKTOP": "KDE", "KDE_FULL_SESSION": "true",
        "KDE_SESSION_VERSION": "5"}

# kwin's shortcuts (Alt+F4) are kglobalaccel's, a service on the session bus. Plasma 5's
# bus starts it when kwin asks; Plasma 6's kglobalacceld has no bus activation (Plasma's
# session starts it before kwin), so it is started here, where it exists, and kwin once it
# has its name on the bus.
_KGLOBALACCELD_FIRST = """
for daemon in /usr/lib/*/libexec/kglobalacceld; do
    [ -x "$daemon" ] || continue
    "$daemon" &
    n=0
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.kde.kglobalaccel | grep -q true || [ $n -ge 200 ]; do
        n=$((n + 1))
        sleep 0.05
    done
done
exec "$@"
"""

WINDOW_MANAGERS = {wm.name: wm for wm in [
    WindowManager("openbox", ["openbox", "--sm-disable"], "Openbox", loop_later=True),
    WindowManager("openbox_tint2", ["openbox", "--sm-disable"], "Openbox", panel=["tint2"],
                  task_list=(100, 994, 900, 30), loop_later=True),
    WindowManager("openbox_nofocus", ["openbox", "--sm-disable", "--config-file", "{tmp}/rc.xml"],
                  "Openbox", files={"rc.xml": _openbox_without_focus}, loop_later=True),
    WindowManager("xfwm4", ["xfwm4", "--replace"], "Xfwm4", session_bus=True),
    WindowManager("metacity", ["metacity", "--replace"], "Metacity", session_bus=True),
    WindowManager("marco", ["marco", "--replace"], "Metacity (Marco)", session_bus=True),
    WindowManager("mutter", ["mutter", "--x11", "--replace"], "Mutter", session_bus=True, shortcuts_later=True),
    WindowManager("kwin_x11", ["sh", "-c", _KGLOBALACCELD_FIRST, "sh", "kwin_x11", "--replace"], "KWin",
                  session_bus=True, env=_KDE, shortcuts_later=True),
    WindowManager("icewm", ["icewm"], "IceWM", task_list=(228, 994, 880, 30)),
    # Without a background setter fluxbox says so in an xmessage window: no background.
    WindowManager("fluxbox", ["fluxbox"], "Fluxbox", files={"home/.fluxbox/overlay": lambda: "background: none\n"},
                  task_list=(280, 1000, 1000, 24)),
    WindowManager("i3", ["i3", "-c", "{tmp}/i3.config"], "i3", files={"i3.config": _i3_config},
                  close_key="alt+shift+q"),
    WindowManager("none", [], None, close_key=None),
]}


def write_files(wm, tmp):
    for name, contents in wm.files.items():
        path = os.path.join(tmp, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(contents())


def command(wm, tmp, desktop_bus):
    """How to start it: on the desktop's session bus, or on one of its own where the desktop
    has none."""
    argv = [arg.replace("{tmp}", tmp) for arg in wm.argv]
    if not wm.session_bus:
        return argv
    # kwin's shortcuts (Alt+F4) are a service the bus starts: it needs the display.
    argv = ["sh", "-c", 'dbus-update-activation-environment DISPLAY HOME XDG_RUNTIME_DIR && exec "$@"', "sh"] + argv
    return argv if desktop_bus else ["dbus-run-session", "--"] + argv
