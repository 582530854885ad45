#pragma once
// What a room of the main window keeps on the window side: players, timers, sockets, ports,
// printer set-up. Each room derives its part in its own folder (feuille_<subsystem>.h); the
// window owns the parts and destroys them, newest first, before its form.
struct PartieFeuille {
    virtual ~PartieFeuille() = default;
};
