#!/usr/bin/env python3
"""Closes a window as its title bar's close button would: sends it WM_DELETE_WINDOW.

    fermer_fenetre.py DISPLAY TITLE_PART [--chercher]

--chercher only looks for the window, sending nothing. Exit status: 0 once sent (found),
1 when no top-level window's title holds TITLE_PART (yet), 2 when the display cannot be
opened. Only libX11 is used (through ctypes), so that no window manager and no X tool is
needed.
"""
import ctypes
import ctypes.util
import sys

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
Window = Atom = ctypes.c_ulong
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = Window
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = Atom
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                           ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.c_char_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", Window), ("message_type", Atom),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


CLIENT_MESSAGE = 33


def fenetres(affichage, racine):
    """The children of `racine`, top-level windows when no window manager reparents them."""
    r, p, n = Window(), Window(), ctypes.c_uint()
    enfants = ctypes.POINTER(Window)()
    if not x11.XQueryTree(affichage, racine, ctypes.byref(r), ctypes.byref(p), ctypes.byref(enfants),
                          ctypes.byref(n)):
        return []
    liste = [enfants[i] for i in range(n.value)]
    if enfants:
        x11.XFree(enfants)
    return liste


def titre(affichage, fenetre):
    nom = ctypes.c_char_p()
    if not x11.XFetchName(affichage, fenetre, ctypes.byref(nom)) or not nom.value:
        return ""
    texte = nom.value.decode("utf-8", "replace")
    x11.XFree(nom)
    return texte


def main():
    chercher = sys.argv[3:] == ["--chercher"]
    if len(sys.argv) != 3 and not chercher:
        print(__doc__, file=sys.stderr)
        return 2
    affichage = x11.XOpenDisplay(sys.argv[1].encode())
    if not affichage:
        print(f"cannot open display {sys.argv[1]}", file=sys.stderr)
        return 2
    try:
        cibles = [f for f in fenetres(affichage, x11.XDefaultRootWindow(affichage))
                  if sys.argv[2] in titre(affichage, f)]
        if not cibles:
            return 1
        if chercher:
            return 0
        evenement = XEvent()
        m = evenement.xclient
        m.type = CLIENT_MESSAGE
        m.window = cibles[0]
        m.message_type = x11.XInternAtom(affichage, b"WM_PROTOCOLS", 0)
        m.format = 32
        m.l[0] = x11.XInternAtom(affichage, b"WM_DELETE_WINDOW", 0)
        m.l[1] = 0  # CurrentTime
        x11.XSendEvent(affichage, cibles[0], 0, 0, ctypes.byref(evenement))
        x11.XFlush(affichage)
        print(f"WM_DELETE_WINDOW sent to 0x{cibles[0]:x}")
        return 0
    finally:
        x11.XCloseDisplay(affichage)


sys.exit(main())
