#pragma once
// The digitising tablet: a component that, once switched on, opens one context on the tablet
// and numbers each packet (buttons, X, Y) it delivers; its user fetches a packet by that
// number when told of it. The packets come from a source: on the desktop the tablet events
// of the whole program, in tests a script.

#include <QInputDevice>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace platform {

// One packet: the button state and the position in tablet units.
struct TabletPacket
{
    std::uint32_t buttons = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const TabletPacket&, const TabletPacket&) = default;
};

// What a source tells of the tablet it found.
struct TabletInfo
{
    QString name;
    std::uint32_t devices = 1;
    std::uint32_t cursors = 1;
};

// Where the packets come from.
class TabletSource
{
public:
    using Receiver = std::function<void(const TabletPacket&)>;

    virtual ~TabletSource() = default;
    // The tablet, or nothing when there is none.
    virtual std::optional<TabletInfo> find() = 0;
    // Starts handing packets to the receiver; false when it cannot.
    virtual bool open(Receiver receiver) = 0;
    // Stops; false when nothing was open or it cannot stop.
    virtual bool close() = 0;
};

// The tablet events of the whole program (an application event filter while open). The
// position on the screen stands for the tablet's position: a hundredth of a pixel is one
// unit, X to the right and Y upwards from the bottom of the desktop.
class QtTabletSource : public QObject, public TabletSource
{
public:
    static constexpr int UnitsPerPixel = 100;
    using DeviceList = std::function<QList<const QInputDevice*>()>;

    // The devices Qt reports unless told otherwise.
    explicit QtTabletSource(DeviceList devices = {});
    ~QtTabletSource() override;

    std::optional<TabletInfo> find() override;
    bool open(Receiver receiver) override;
    bool close() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An event that climbs from a widget to its parents passes the filter once per widget.
    struct Seen
    {
        const QEvent* event = nullptr;
        int type = 0;
        quint64 timestamp = 0;
        std::int32_t x = 0, y = 0;
        std::uint32_t buttons = 0;
        friend bool operator==(const Seen&, const Seen&) = default;
    };

    DeviceList m_devices;
    Receiver m_receiver;
    std::optional<Seen> m_last;
};

// A source for tests: a tablet (or none) and packets sent by hand.
class ScriptedTabletSource : public TabletSource
{
public:
    explicit ScriptedTabletSource(
        std::optional<TabletInfo> tablet = TabletInfo{QStringLiteral("Scripted tablet")})
        : m_tablet(std::move(tablet))
    {}

    std::optional<TabletInfo> find() override;
    bool open(Receiver receiver) override;
    bool close() override;

    // Hands the packet over as the tablet would; false when nothing is open.
    bool send(const TabletPacket& packet);
    // The cursor moved to the point, pressed the first button there and let it go.
    void click(std::int32_t x, std::int32_t y);

    int finds() const { return m_finds; }
    bool isOpen() const { return static_cast<bool>(m_receiver); }
    void setCloseFails(bool fails) { m_closeFails = fails; }

private:
    std::optional<TabletInfo> m_tablet;
    Receiver m_receiver;
    int m_finds = 0;
    bool m_closeFails = false;
};

} // namespace platform

class TGWinTab : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Aktivni READ Aktivni WRITE NastavAktivni)
    Q_PROPERTY(QString WinTabId READ WinTabId)
    Q_PROPERTY(quint16 SpecVersion READ SpecVersion)
    Q_PROPERTY(quint16 ImplVersion READ ImplVersion)
    Q_PROPERTY(quint32 NDevices READ NDevices)
    Q_PROPERTY(quint32 NCursors READ NCursors)
    Q_PROPERTY(quint32 NContexts READ NContexts)
    Q_PROPERTY(quint32 CTXOptions READ CTXOptions)
    Q_PROPERTY(quint32 CTXSaveSize READ CTXSaveSize)
    Q_PROPERTY(quint32 NExtensions READ NExtensions)
    Q_PROPERTY(quint32 NManagers READ NManagers)
    Q_PROPERTY(QString DvcName READ DvcName)

public:
    // A context handle; 0 is none.
    using HCTX = std::uint32_t;
    using TPacketEvent = std::function<void(QObject* Sender, HCTX hCtx, std::uint32_t wSerial)>;
    // Packets kept for fetching; older ones are dropped.
    static constexpr std::size_t VelikostFronty = 64;

    // Reads the program's tablet events.
    explicit TGWinTab(QObject* parent = nullptr);
    TGWinTab(std::unique_ptr<platform::TabletSource> Zdroj, QObject* parent = nullptr);
    ~TGWinTab() override;
    TGWinTab(const TGWinTab&) = delete;
    TGWinTab& operator=(const TGWinTab&) = delete;

    // Another source; switches the tablet off first.
    void NastavZdroj(std::unique_ptr<platform::TabletSource> Zdroj);

    bool Aktivni() const { return m_Info.has_value(); }
    // On: looks for the tablet once (stays off when there is none). Off: closes and forgets it.
    void NastavAktivni(bool Zapnout);

    QString WinTabId() const;
    quint16 SpecVersion() const;
    quint16 ImplVersion() const;
    quint32 NDevices() const;
    quint32 NCursors() const;
    quint32 NContexts() const;
    quint32 CTXOptions() const;
    quint32 CTXSaveSize() const { return 0; }
    quint32 NExtensions() const { return 0; }
    quint32 NManagers() const { return 0; }
    QString DvcName() const;

    // Told of each packet by its serial number; nothing happens while unassigned.
    TPacketEvent OnPacket;

    // Opens the one context, enabled; 0 when inactive, already open or the source refuses.
    HCTX OpenA();
    // False when hCtx is not the open context or the source cannot stop.
    bool Close(HCTX hCtx);
    // The packet of that serial number; it and the older ones leave the queue. False when
    // the context is not open or the packet is no longer (or not yet) there.
    bool Packet(HCTX hCtx, std::uint32_t wSerial, platform::TabletPacket& Paket);

private:
    void Prijmi(const platform::TabletPacket& Paket);

    std::unique_ptr<platform::TabletSource> m_Zdroj;
    std::optional<platform::TabletInfo> m_Info;
    HCTX m_Kontext = 0;
    HCTX m_DalsiKontext = 0;
    std::uint32_t m_Cislo = 0;
    std::deque<std::pair<std::uint32_t, platform::TabletPacket>> m_Fronta;
};
