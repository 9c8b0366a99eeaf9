/*
 * Turns tablet events into numbered packets that wait in a short queue until they are fetched. A
 * source reports the tablet with find() and delivers packets to the receiver given to open(): the
 * Qt source filters the application's events, the scripted one sends what it is told. TGWinTab has
 * to be switched on before OpenA can give a handle; from then on Prijmi numbers and queues each
 * packet and calls OnPacket, whose handler can take it with Packet() by handle and number. Closing
 * or switching off empties the queue.
 */
#include "platform/GWinTab.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QScreen>
#include <QTabletEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

const QString ZadnyTablet = QStringLiteral("No Tablet Found");

bool JeTablet(const QInputDevice* Zarizeni)
{
    return Zarizeni && (Zarizeni->type() == QInputDevice::DeviceType::Stylus ||
                        Zarizeni->type() == QInputDevice::DeviceType::Puck);
}

// Infinity and NaN become 0 and the rest is clamped, because casting a double outside the 32-bit
// range is undefined.
std::int32_t NaJednotky(double Pixely)
{
    const double j = std::round(Pixely * QtTabletSource::UnitsPerPixel);
    constexpr double Min = std::numeric_limits<std::int32_t>::min();
    constexpr double Max = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::isfinite(j) ? j : 0.0, Min, Max));
}

// The bottom edge of the desktop, from which the tablet's Y grows upwards.
double SpodniOkraj()
{
    const QScreen* Obrazovka = QGuiApplication::primaryScreen();
    if (!Obrazovka) return 0;
    const QRect Plocha = Obrazovka->virtualGeometry();
    return Plocha.y() + Plocha.height();
}

} // namespace

QtTabletSource::QtTabletSource(DeviceList devices) : m_devices(std::move(devices))
{
    if (!m_devices) m_devices = [] { return QInputDevice::devices(); };
}

QtTabletSource::~QtTabletSource()
{
    close();
}

std::optional<TabletInfo> QtTabletSource::find()
{
    std::optional<TabletInfo> info;
    QList<QPointingDevice::PointerType> kurzory;
    for (const QInputDevice* zarizeni : m_devices()) {
        if (!JeTablet(zarizeni)) continue;
        if (!info) info = TabletInfo{zarizeni->name(), 0, 0};
        ++info->devices;
        if (const auto* ukazovatko = qobject_cast<const QPointingDevice*>(zarizeni))
            if (!kurzory.contains(ukazovatko->pointerType())) kurzory.append(ukazovatko->pointerType());
    }
    // Cursors are the distinct pointer types: a pen and an eraser listed as two stylus devices
    // give 2 devices and 2 cursors, two pens give 2 and 1. A tablet found counts at least one
    // cursor.
    if (info) info->cursors = static_cast<std::uint32_t>(std::max<qsizetype>(kurzory.size(), 1));
    return info;
}

bool QtTabletSource::open(Receiver receiver)
{
    QCoreApplication* aplikace = QCoreApplication::instance();
    // A stored receiver is the mark of an open source, so an empty one is refused.
    if (m_receiver || !receiver || !aplikace) return false;
    m_receiver = std::move(receiver);
    m_last.reset();
    aplikace->installEventFilter(this);
    return true;
}

bool QtTabletSource::close()
{
    if (!m_receiver) return false;
    // The application object may already be gone when the destructor gets here.
    if (QCoreApplication* aplikace = QCoreApplication::instance()) aplikace->removeEventFilter(this);
    m_receiver = nullptr;
    return true;
}

bool QtTabletSource::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    const auto* tablet = static_cast<const QTabletEvent*>(event);
    const QPointF misto = tablet->globalPosition();
    // Y is turned over: on a desktop from 0 to 1080, a pen at 80 lies 1000 pixels above the bottom
    // edge, scaled to units afterwards.
    const TabletPacket paket{static_cast<std::uint32_t>(tablet->buttons().toInt()), NaJednotky(misto.x()),
                             NaJednotky(SpodniOkraj() - misto.y())};
    const Seen videno{event, event->type(), tablet->timestamp(), paket.x, paket.y, paket.buttons};
    // A filter on the application sees an event again for each object it is passed on to; a repeat
    // equal in all these fields is reported once. It is remembered before the receiver runs, so a
    // nested delivery is recognised too.
    if (m_last != videno) {
        m_last = videno;
        // Copied: the receiver may close the source.
        const Receiver prijemce = m_receiver;
        if (prijemce) prijemce(paket);
    }
    // The events go on: the tablet still moves the pointer and presses buttons.
    return false;
}

std::optional<TabletInfo> ScriptedTabletSource::find()
{
    ++m_finds;
    return m_tablet;
}

bool ScriptedTabletSource::open(Receiver receiver)
{
    if (m_receiver || !receiver || !m_tablet) return false;
    m_receiver = std::move(receiver);
    return true;
}

bool ScriptedTabletSource::close()
{
    // With m_closeFails set the receiver stays, so the source remains open and goes on delivering.
    if (!m_receiver || m_closeFails) return false;
    m_receiver = nullptr;
    return true;
}

bool ScriptedTabletSource::send(const TabletPacket& packet)
{
    if (!m_receiver) return false;
    const Receiver prijemce = m_receiver;
    prijemce(packet);
    return true;
}

// Hover, press and release at one point, so the receiver sees the button both go down and come up.
void ScriptedTabletSource::click(std::int32_t x, std::int32_t y)
{
    send({0, x, y});
    send({1, x, y});
    send({0, x, y});
}

} // namespace platform

namespace {

// The version of the tablet interface whose packets these stand for (1.4).
constexpr quint16 VerzeRozhrani = 0x0104;
// The one option a context has here: its packets are announced (CXO_MESSAGES).
constexpr quint32 VolbyKontextu = 4;

} // namespace

TGWinTab::TGWinTab(QObject* parent) : TGWinTab(std::make_unique<platform::QtTabletSource>(), parent) {}

TGWinTab::TGWinTab(std::unique_ptr<platform::TabletSource> Zdroj, QObject* parent)
    : QObject(parent), m_Zdroj(std::move(Zdroj))
{}

TGWinTab::~TGWinTab()
{
    NastavAktivni(false);
}

void TGWinTab::NastavZdroj(std::unique_ptr<platform::TabletSource> Zdroj)
{
    // The context is closed through the source that opened it, before that source is destroyed.
    NastavAktivni(false);
    m_Zdroj = std::move(Zdroj);
}

void TGWinTab::NastavAktivni(bool Zapnout)
{
    if (Zapnout) {
        // Switching on only looks for a tablet; when none is found m_Info stays empty, and the
        // versions and counts below read 0.
        if (!Aktivni() && m_Zdroj) m_Info = m_Zdroj->find();
        return;
    }
    if (m_Kontext != 0) {
        m_Zdroj->close();
        m_Kontext = 0;
    }
    m_Fronta.clear();
    m_Info.reset();
}

QString TGWinTab::WinTabId() const
{
    return m_Info ? m_Info->name : platform::ZadnyTablet;
}

quint16 TGWinTab::SpecVersion() const
{
    return m_Info ? VerzeRozhrani : 0;
}

quint16 TGWinTab::ImplVersion() const
{
    return m_Info ? quint16((QT_VERSION_MAJOR << 8) | QT_VERSION_MINOR) : 0;
}

quint32 TGWinTab::NDevices() const
{
    return m_Info ? m_Info->devices : 0;
}

quint32 TGWinTab::NCursors() const
{
    return m_Info ? m_Info->cursors : 0;
}

quint32 TGWinTab::NContexts() const
{
    return m_Info ? 1 : 0;
}

quint32 TGWinTab::CTXOptions() const
{
    return m_Info ? VolbyKontextu : 0;
}

QString TGWinTab::DvcName() const
{
    return m_Info ? m_Info->name : platform::ZadnyTablet;
}

TGWinTab::HCTX TGWinTab::OpenA()
{
    if (!Aktivni() || m_Kontext != 0) return 0;
    // The receiver captures this, so the context must be closed before the object goes; the
    // destructor sees to it. A packet arriving during open() is dropped by Prijmi, as the handle
    // is still 0.
    if (!m_Zdroj->open([this](const platform::TabletPacket& Paket) { Prijmi(Paket); })) return 0;
    // Each context gets a new handle, so a stale one is never taken for the open one.
    if (++m_DalsiKontext == 0) ++m_DalsiKontext;
    m_Kontext = m_DalsiKontext;
    m_Fronta.clear();
    return m_Kontext;
}

bool TGWinTab::Close(HCTX hCtx)
{
    if (hCtx == 0 || hCtx != m_Kontext) return false;
    // When the source refuses to close, the handle and the queued packets stay valid.
    if (!m_Zdroj->close()) return false;
    m_Kontext = 0;
    m_Fronta.clear();
    return true;
}

bool TGWinTab::Packet(HCTX hCtx, std::uint32_t wSerial, platform::TabletPacket& Paket)
{
    if (hCtx == 0 || hCtx != m_Kontext) return false;
    const auto Nalezeny = std::find_if(m_Fronta.begin(), m_Fronta.end(),
                                       [wSerial](const auto& Polozka) { return Polozka.first == wSerial; });
    if (Nalezeny == m_Fronta.end()) return false;
    Paket = Nalezeny->second;
    // Older packets go together with the one fetched: from 5, 6, 7, asking for 6 leaves only 7,
    // and 5 can no longer be had.
    m_Fronta.erase(m_Fronta.begin(), std::next(Nalezeny));
    return true;
}

void TGWinTab::Prijmi(const platform::TabletPacket& Paket)
{
    if (m_Kontext == 0) return;
    const std::uint32_t Cislo = ++m_Cislo;
    // Queued before the handler is called, so that the handler can fetch it at once. When the
    // queue is over its limit the oldest packets are lost, and Packet() returns false for their
    // numbers.
    m_Fronta.emplace_back(Cislo, Paket);
    while (m_Fronta.size() > VelikostFronty)
        m_Fronta.pop_front();
    // Copied: the handler may replace itself.
    const TPacketEvent Udalost = OnPacket;
    if (Udalost) Udalost(this, m_Kontext, Cislo);
}
