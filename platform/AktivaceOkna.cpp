/*
 * Brings to the front the first window of another program whose title contains a given text, on
 * X11 through xcb. AktivujOknoSTitulkem goes through the screens, takes the candidate windows from
 * the window manager's client list or else from the root's children, and compares titles without
 * regard to case. The match is then activated by a message to the manager, or raised and focused
 * directly when the manager cannot be asked. TX11 wraps the single requests over Qt's own
 * connection, mostly waiting for each reply.
 */
#include "platform/AktivaceOkna.h"

#include <QGuiApplication>
#include <QSet>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace platform {
namespace {

// Titles are read and compared only up to this length. The request length below comes to (255 * 4
// + 3) / 4 = 255 units, that is 1020 bytes.
constexpr int NejdelsiTitulek = 255;
// Enough for a title of 255 characters of up to four bytes each, in 32-bit units.
constexpr uint32_t DelkaTitulku = (NejdelsiTitulek * 4 + 3) / 4;
// _NET_ACTIVE_WINDOW's source indication of a pager: the user asked for the switch.
constexpr uint32_t ZdrojPager = 2;

struct TUvolni
{
    // xcb allocates its replies with malloc, so they must go back through free and not delete.
    void operator()(void* p) const { std::free(p); }
};
template <class T> using TOdpoved = std::unique_ptr<T, TUvolni>;

// The connection is borrowed from Qt and is never closed here.
class TX11
{
public:
    explicit TX11(xcb_connection_t* Spojeni) : c(Spojeni) {}

    xcb_atom_t Atom(const char* Jmeno) const
    {
        // The 0 asks the server to create the name when it does not exist yet, so NONE is returned
        // only when the request itself fails.
        const xcb_intern_atom_cookie_t Dotaz = xcb_intern_atom(c, 0, uint16_t(std::strlen(Jmeno)), Jmeno);
        const TOdpoved<xcb_intern_atom_reply_t> Odpoved(xcb_intern_atom_reply(c, Dotaz, nullptr));
        return Odpoved ? Odpoved->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The property's value; empty when the window has none or it is of another type.
    TOdpoved<xcb_get_property_reply_t> Vlastnost(xcb_window_t Okno, xcb_atom_t Jmeno, xcb_atom_t Typ,
                                                 uint32_t Delka) const
    {
        const xcb_get_property_cookie_t Dotaz = xcb_get_property(c, 0, Okno, Jmeno, Typ, 0, Delka);
        TOdpoved<xcb_get_property_reply_t> Odpoved(xcb_get_property_reply(c, Dotaz, nullptr));
        // The server answers a request for a missing property with type NONE. Turning that into
        // null leaves the callers one test for both a failed request and a missing property.
        if (Odpoved && Odpoved->type == XCB_ATOM_NONE) Odpoved.reset();
        return Odpoved;
    }

    std::vector<xcb_window_t> Okna(xcb_window_t Okno, xcb_atom_t Jmeno, uint32_t Nejvic = 65536) const
    {
        const auto Odpoved = Vlastnost(Okno, Jmeno, XCB_ATOM_WINDOW, Nejvic);
        // Window identifiers are 32-bit items; data in another format cannot be read as a list of
        // them.
        if (!Odpoved || Odpoved->format != 32) return {};
        const auto* Data = static_cast<const xcb_window_t*>(xcb_get_property_value(Odpoved.get()));
        // The length is in bytes: 12 bytes make three windows.
        return {Data, Data + xcb_get_property_value_length(Odpoved.get()) / 4};
    }

    QString Titulek(xcb_window_t Okno, xcb_atom_t NetWmName, xcb_atom_t Utf8) const
    {
        QString Text;
        // The UTF-8 title has precedence; the older WM_NAME is asked for only when the window
        // lacks it. That one is accepted in any type and read as Latin-1 unless it is marked as
        // UTF-8.
        if (auto Odpoved = Vlastnost(Okno, NetWmName, Utf8, DelkaTitulku)) {
            Text = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(Odpoved.get())),
                                     xcb_get_property_value_length(Odpoved.get()));
        } else if (auto Stary = Vlastnost(Okno, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, DelkaTitulku)) {
            const auto* Data = static_cast<const char*>(xcb_get_property_value(Stary.get()));
            const int Delka = xcb_get_property_value_length(Stary.get());
            Text = Stary->type == Utf8 ? QString::fromUtf8(Data, Delka) : QString::fromLatin1(Data, Delka);
        }
        return Text.left(NejdelsiTitulek);
    }

    bool JeVidet(xcb_window_t Okno) const
    {
        const TOdpoved<xcb_get_window_attributes_reply_t> Atributy(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, Okno), nullptr));
        // Viewable means that the window and all its ancestors are mapped. A window that has
        // vanished gives no reply and counts as not visible.
        return Atributy && Atributy->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    std::vector<xcb_window_t> Potomci(xcb_window_t Koren) const
    {
        const TOdpoved<xcb_query_tree_reply_t> Strom(
            xcb_query_tree_reply(c, xcb_query_tree(c, Koren), nullptr));
        if (!Strom) return {};
        const xcb_window_t* Data = xcb_query_tree_children(Strom.get());
        return {Data, Data + xcb_query_tree_children_length(Strom.get())};
    }

    // A window manager runs when the root names a check window that names itself.
    bool BeziSpravce(xcb_window_t Koren) const
    {
        const xcb_atom_t Kontrola = Atom("_NET_SUPPORTING_WM_CHECK");
        // One item is enough, as each of the two properties names a single window. If the root
        // names window W, W must name W too; a property left on the root by a manager that has
        // ended fails this second step.
        const std::vector<xcb_window_t> Z = Okna(Koren, Kontrola, 1);
        if (Z.empty()) return false;
        const std::vector<xcb_window_t> Zpet = Okna(Z.front(), Kontrola, 1);
        return !Zpet.empty() && Zpet.front() == Z.front();
    }

    bool Podporuje(xcb_window_t Koren, xcb_atom_t Co) const
    {
        const auto Odpoved = Vlastnost(Koren, Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 65536);
        if (!Odpoved || Odpoved->format != 32) return false;
        const auto* Data = static_cast<const xcb_atom_t*>(xcb_get_property_value(Odpoved.get()));
        const int Pocet = xcb_get_property_value_length(Odpoved.get()) / 4;
        // The manager lists the features it supports as atoms, so support means finding the atom
        // among them.
        return std::find(Data, Data + Pocet, Co) != Data + Pocet;
    }

    void PozadejSpravce(xcb_window_t Koren, xcb_window_t Okno, xcb_atom_t NetActiveWindow) const
    {
        // Zeroed first, so that the data items not filled in below go out as zeros.
        xcb_client_message_event_t Zprava{};
        Zprava.response_type = XCB_CLIENT_MESSAGE;
        Zprava.format = 32;
        Zprava.window = Okno;
        Zprava.type = NetActiveWindow;
        Zprava.data.data32[0] = ZdrojPager;
        Zprava.data.data32[1] = XCB_CURRENT_TIME;
        // The message goes to the root with the two substructure masks, because that is where a
        // window manager listens. Nothing comes back, so whether the manager complied is not known
        // here.
        xcb_send_event(c, 0, Koren, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&Zprava));
        // xcb only queues the request; without the flush it could wait in the buffer until
        // something else is sent.
        xcb_flush(c);
    }

    // Without a window manager: on top of the others and the keyboard's. A window that went
    // away meanwhile gives an error, which is taken here and not reported.
    void ZvedniAZamer(xcb_window_t Okno) const
    {
        const uint32_t Nahoru = XCB_STACK_MODE_ABOVE;
        // The checked variant waits for the server's answer and returns the error, or null on
        // success, which free accepts. Raising is finished before the focus is requested.
        std::free(xcb_request_check(
            c, xcb_configure_window_checked(c, Okno, XCB_CONFIG_WINDOW_STACK_MODE, &Nahoru)));
        std::free(xcb_request_check(
            c, xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_POINTER_ROOT, Okno, XCB_CURRENT_TIME)));
        xcb_flush(c);
    }

private:
    xcb_connection_t* c;
};

// The program's own windows: it never switches to itself.
QSet<xcb_window_t> VlastniOkna()
{
    QSet<xcb_window_t> Okna;
    for (const QWindow* Okno : QGuiApplication::allWindows())
        if (Okno->handle()) Okna.insert(xcb_window_t(Okno->winId()));
    return Okna;
}

} // namespace

bool AktivujOknoSTitulkem(const QString& Cast)
{
    // An empty text is contained in every title and would activate an arbitrary window. On
    // platforms other than xcb there is no X11 connection to use.
    if (Cast.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    const auto* X11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* Spojeni = X11 ? X11->connection() : nullptr;
    if (!Spojeni) return false;
    const TX11 X(Spojeni);
    // Both sides are converted to upper case, so "mapa" finds "Mapa - okno".
    const QString Hledam = Cast.toUpper();
    const xcb_atom_t NetWmName = X.Atom("_NET_WM_NAME");
    const xcb_atom_t Utf8 = X.Atom("UTF8_STRING");
    const xcb_atom_t NetActiveWindow = X.Atom("_NET_ACTIVE_WINDOW");
    const QSet<xcb_window_t> Vlastni = VlastniOkna();

    for (xcb_screen_iterator_t Obrazovka = xcb_setup_roots_iterator(xcb_get_setup(Spojeni)); Obrazovka.rem;
         xcb_screen_next(&Obrazovka)) {
        const xcb_window_t Koren = Obrazovka.data->root;
        const bool Spravce = X.BeziSpravce(Koren);
        // The manager's list of its clients; without one, the root's children in their order.
        std::vector<xcb_window_t> Okna;
        if (Spravce) Okna = X.Okna(Koren, X.Atom("_NET_CLIENT_LIST"));
        // False without a manager, but also when the manager's list is missing or empty; the
        // root's children are used in both cases.
        const bool ZeSeznamu = !Okna.empty();
        if (!ZeSeznamu) Okna = X.Potomci(Koren);
        // The order of the list decides: the first matching window is taken and the search ends
        // there, other screens included.
        for (const xcb_window_t Okno : Okna) {
            if (Vlastni.contains(Okno)) continue;
            if (!X.Titulek(Okno, NetWmName, Utf8).toUpper().contains(Hledam)) continue;
            // A window that is not on the screen cannot take the focus by itself.
            if (!ZeSeznamu && !X.JeVidet(Okno)) continue;
            // The manager's support is asked for only once a window matches. A manager that does
            // not offer the switch is bypassed, and the window is raised and focused directly.
            if (Spravce && X.Podporuje(Koren, NetActiveWindow))
                X.PozadejSpravce(Koren, Okno, NetActiveWindow);
            else
                X.ZvedniAZamer(Okno);
            // True means that a window was found and the switch requested, not that the window
            // really became active.
            return true;
        }
    }
    return false;
}

} // namespace platform
