#!/usr/bin/python3
"""Another X client that takes Ctrl+Shift+T first (a root key grab, with the
Caps Lock and Num Lock variants), prints "grabbed" or "refused", then one
"press" line for every press it receives until it is stopped."""
import ctypes
import ctypes.util
import sys

CONTROL, SHIFT, LOCK, MOD2 = 1 << 2, 1 << 0, 1 << 1, 1 << 4
KEY_PRESS = 2
GRAB_MODE_ASYNC = 1
XK_t = 0x74

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XGrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                         ctypes.c_int]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]

ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
errors = []


@ERROR_HANDLER
def on_error(_display, _event):
    errors.append(1)
    return 0


def main():
    display = x11.XOpenDisplay(None)
    if not display:
        print("no display", flush=True)
        return 1
    x11.XSetErrorHandler(on_error)
    root = x11.XDefaultRootWindow(display)
    keycode = x11.XKeysymToKeycode(display, XK_t)
    for extra in (0, LOCK, MOD2, LOCK | MOD2):
        x11.XGrabKey(display, keycode, CONTROL | SHIFT | extra, root, 0, GRAB_MODE_ASYNC, GRAB_MODE_ASYNC)
    x11.XSync(display, 0)
    print("refused" if errors else "grabbed", flush=True)
    event = ctypes.create_string_buffer(192)  # an XEvent union
    while True:
        x11.XNextEvent(display, event)
        if ctypes.c_int.from_buffer(event).value == KEY_PRESS:
            print("press", flush=True)


if __name__ == "__main__":
    sys.exit(main())
