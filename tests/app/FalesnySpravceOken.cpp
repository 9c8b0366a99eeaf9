// A stand-in for a window manager in the X tests: it publishes what a manager that follows the
// desktop conventions publishes (its check window, the supported _NET_ACTIVE_WINDOW and the
// list of its clients, given as window ids on the command line) and, when a client asks it to
// activate a window, gives that window the input focus and prints "aktivuji <id>".
// Usage: falesny_spravce_oken <window id>...

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Uvolni
{
    void operator()(void* p) const { std::free(p); }
};

xcb_atom_t Atom(xcb_connection_t* c, const char* Jmeno)
{
    std::unique_ptr<xcb_intern_atom_reply_t, Uvolni> Odpoved(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(Jmeno)), Jmeno), nullptr));
    return Odpoved ? Odpoved->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

int main(int argc, char** argv)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 1;
    const xcb_window_t Koren = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::vector<xcb_window_t> Klienti;
    for (int i = 1; i < argc; ++i)
        Klienti.push_back(xcb_window_t(std::strtoul(argv[i], nullptr, 0)));

    const xcb_window_t Kontrola = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, Kontrola, Koren, -10, -10, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t Check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t Aktivni = Atom(c, "_NET_ACTIVE_WINDOW");
    for (const xcb_window_t Okno : {Koren, Kontrola})
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, Okno, Check, XCB_ATOM_WINDOW, 32, 1, &Kontrola);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, Koren, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, 1,
                        &Aktivni);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, Koren, Atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 32,
                        uint32_t(Klienti.size()), Klienti.data());
    // The clients' requests come as client messages to the root; no map requests are taken over.
    const uint32_t Maska = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, Koren, XCB_CW_EVENT_MASK, &Maska);
    xcb_flush(c);
    std::printf("pripraven\n");
    std::fflush(stdout);

    while (xcb_generic_event_t* Udalost = xcb_wait_for_event(c)) {
        const std::unique_ptr<xcb_generic_event_t, Uvolni> Drz(Udalost);
        if ((Udalost->response_type & 0x7f) != XCB_CLIENT_MESSAGE) continue;
        const auto* Zprava = reinterpret_cast<const xcb_client_message_event_t*>(Udalost);
        if (Zprava->type != Aktivni) continue;
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, Zprava->window, XCB_CURRENT_TIME);
        xcb_flush(c);
        std::printf("aktivuji %u\n", unsigned(Zprava->window));
        std::fflush(stdout);
    }
    return 0;
}
