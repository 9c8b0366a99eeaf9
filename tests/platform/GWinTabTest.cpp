// The tablet component over a scripted packet source and over Qt's tablet events.

#include "platform/GWinTab.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointingDevice>
#include <QTabletEvent>

#include <memory>
#include <vector>

using platform::ScriptedTabletSource;
using platform::TabletPacket;

namespace {

// The arguments of one OnPacket call, kept in order of arrival so that a test can fetch the
// packets later by serial number.
struct Oznameni
{
    QObject* sender;
    TGWinTab::HCTX ctx;
    std::uint32_t serial;
};

// A component over a scripted source that records what it announces.
struct SkriptovanyTablet
{
    explicit SkriptovanyTablet(std::optional<platform::TabletInfo> tablet = platform::TabletInfo{
                                   QStringLiteral("Scripted tablet")})
    {
        auto z = std::make_unique<ScriptedTabletSource>(std::move(tablet));
        // The plain pointer is taken before ownership moves into the component. It stays usable
        // for steering the source only as long as tab lives.
        zdroj = z.get();
        tab = std::make_unique<TGWinTab>(std::move(z));
        // The handler holds this, so the object must stay where it was built; a moved one would
        // leave the handler writing into the old place.
        tab->OnPacket = [this](QObject* s, TGWinTab::HCTX h, std::uint32_t w) {
            oznameni.push_back({s, h, w});
        };
    }

    ScriptedTabletSource* zdroj = nullptr;
    std::unique_ptr<TGWinTab> tab;
    std::vector<Oznameni> oznameni;
};

// Read by name through Qt's property system; each is expected to be 0 while the component is
// inactive.
const char* const CiselneVlastnosti[] = {"SpecVersion", "ImplVersion", "NDevices",    "NCursors", "NContexts",
                                         "CTXOptions",  "CTXSaveSize", "NExtensions", "NManagers"};

} // namespace

TEST(GWinTab, SwitchingOnLooksForTheTabletOnceUntilSwitchedOff)
{
    SkriptovanyTablet t;
    EXPECT_FALSE(t.tab->Aktivni());
    t.tab->setProperty("Aktivni", true);
    // Switching on what is already on must not search again, hence one find after two calls.
    t.tab->setProperty("Aktivni", true);
    EXPECT_TRUE(t.tab->Aktivni());
    EXPECT_EQ(t.zdroj->finds(), 1);

    t.tab->NastavAktivni(false);
    EXPECT_FALSE(t.tab->Aktivni());
    // Switching off forgets the tablet, so this searches anew and the count goes from 1 to 2.
    t.tab->NastavAktivni(true);
    EXPECT_TRUE(t.tab->Aktivni());
    EXPECT_EQ(t.zdroj->finds(), 2);
}

TEST(GWinTab, InformationTellsNoTabletWhileInactiveAndTheDeviceWhileActive)
{
    struct Pripad
    {
        const char* nazev;
        bool maTablet;
        bool zapnout;
    };
    const Pripad pripady[] = {
        {"never switched on", true, false},
        {"no tablet to find", false, true},
        {"active", true, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // The two numbers come back below as NDevices 2 and NCursors 1.
        SkriptovanyTablet t(p.maTablet ? std::optional(platform::TabletInfo{QStringLiteral("Pero XY"), 2, 1})
                                       : std::nullopt);
        t.tab->NastavAktivni(p.zapnout);
        // Being switched on is not enough: when no tablet is found, the Aktivni property stays
        // false even after NastavAktivni(true).
        const bool aktivni = p.maTablet && p.zapnout;
        EXPECT_EQ(t.tab->property("Aktivni").toBool(), aktivni);
        const QString jmeno = aktivni ? QStringLiteral("Pero XY") : QStringLiteral("No Tablet Found");
        EXPECT_EQ(t.tab->property("WinTabId").toString(), jmeno);
        EXPECT_EQ(t.tab->property("DvcName").toString(), jmeno);
        if (!aktivni) {
            for (const char* v : CiselneVlastnosti)
                EXPECT_EQ(t.tab->property(v).toUInt(), 0u) << v;
        } else {
            EXPECT_EQ(t.tab->NDevices(), 2u);
            EXPECT_EQ(t.tab->NCursors(), 1u);
            EXPECT_EQ(t.tab->NContexts(), 1u);
            EXPECT_NE(t.tab->SpecVersion(), 0);
        }
        // Switched off, it tells no tablet again.
        t.tab->NastavAktivni(false);
        EXPECT_EQ(t.tab->DvcName(), QStringLiteral("No Tablet Found"));
        EXPECT_EQ(t.tab->NDevices(), 0u);
    }
}

TEST(GWinTab, EachPacketIsAnnouncedByItsSerialNumberAndFetchedOnce)
{
    SkriptovanyTablet t;
    // A handle of 0 means that no context was opened, here and for the second open below.
    EXPECT_EQ(t.tab->OpenA(), 0u) << "no context while inactive";
    t.tab->NastavAktivni(true);
    const TGWinTab::HCTX ctx = t.tab->OpenA();
    ASSERT_NE(ctx, 0u);
    EXPECT_EQ(t.tab->OpenA(), 0u) << "one context at a time";

    ASSERT_TRUE(t.zdroj->send({0, 10, 20}));
    ASSERT_TRUE(t.zdroj->send({1, 11, 21}));
    // Both packets are announced before either is fetched, so they wait in the queue together.
    ASSERT_EQ(t.oznameni.size(), 2u);
    for (const Oznameni& o : t.oznameni) {
        EXPECT_EQ(o.sender, t.tab.get());
        EXPECT_EQ(o.ctx, ctx);
    }
    EXPECT_NE(t.oznameni[0].serial, t.oznameni[1].serial);

    TabletPacket p;
    EXPECT_FALSE(t.tab->Packet(ctx + 1, t.oznameni[1].serial, p)) << "another context";
    // The second packet is fetched first on purpose. That discards the first one too, so a caller
    // who wants them all has to fetch in order of serial number.
    ASSERT_TRUE(t.tab->Packet(ctx, t.oznameni[1].serial, p));
    EXPECT_EQ(p, (TabletPacket{1, 11, 21}));
    // The fetched packet and the older ones have left the queue.
    EXPECT_FALSE(t.tab->Packet(ctx, t.oznameni[1].serial, p));
    EXPECT_FALSE(t.tab->Packet(ctx, t.oznameni[0].serial, p));
    EXPECT_FALSE(t.tab->Packet(ctx, t.oznameni[1].serial + 1, p)) << "not yet there";
}

TEST(GWinTab, TheQueueKeepsTheNewestPackets)
{
    SkriptovanyTablet t;
    t.tab->NastavAktivni(true);
    const TGWinTab::HCTX ctx = t.tab->OpenA();
    // The loop sends one packet more than the queue holds, with its index as x. The packet with x
    // = 0 is pushed out and the one with x = 1 becomes the oldest. Every serial was recorded on
    // announcement, so the lost packet can still be asked for.
    for (std::size_t i = 0; i <= TGWinTab::VelikostFronty; ++i)
        t.zdroj->send({0, static_cast<std::int32_t>(i), 0});
    TabletPacket p;
    EXPECT_FALSE(t.tab->Packet(ctx, t.oznameni.front().serial, p));
    ASSERT_TRUE(t.tab->Packet(ctx, t.oznameni[1].serial, p));
    EXPECT_EQ(p.x, 1);
}

TEST(GWinTab, APacketWithoutHandlerIsIgnoredAndNoneComeAfterClosing)
{
    SkriptovanyTablet t;
    t.tab->OnPacket = nullptr;
    t.tab->NastavAktivni(true);
    const TGWinTab::HCTX ctx = t.tab->OpenA();
    // The source still counts the packet as delivered; a missing handler must not make sending
    // fail.
    EXPECT_TRUE(t.zdroj->send({1, 1, 1}));

    // A foreign handle must not close the context that is open, so the source has to remain open
    // after it.
    EXPECT_FALSE(t.tab->Close(ctx + 1));
    EXPECT_TRUE(t.zdroj->isOpen());
    EXPECT_TRUE(t.tab->Close(ctx));
    EXPECT_FALSE(t.zdroj->isOpen());
    EXPECT_FALSE(t.zdroj->send({1, 2, 2}));
    EXPECT_FALSE(t.tab->Close(ctx)) << "closed already";
    // A new context gets a new handle.
    const TGWinTab::HCTX dalsi = t.tab->OpenA();
    EXPECT_NE(dalsi, 0u);
    // A handle kept from before the close therefore cannot be taken for the new context.
    EXPECT_NE(dalsi, ctx);
}

TEST(GWinTab, ACloseTheSourceRefusesIsReported)
{
    SkriptovanyTablet t;
    t.tab->NastavAktivni(true);
    const TGWinTab::HCTX ctx = t.tab->OpenA();
    // The handle is right here, so the false result comes from the source alone.
    t.zdroj->setCloseFails(true);
    EXPECT_FALSE(t.tab->Close(ctx));
}

namespace {

// Devices as Qt reports them; they live no longer than the test (Qt's device registry must outlive them).
struct Zarizeni
{
    QPointingDevice mys{QStringLiteral("Mys"),
                        1,
                        QInputDevice::DeviceType::Mouse,
                        QPointingDevice::PointerType::Generic,
                        QInputDevice::Capability::Position,
                        1,
                        3};
    QPointingDevice pero{QStringLiteral("Pero tabletu"),
                         2,
                         QInputDevice::DeviceType::Stylus,
                         QPointingDevice::PointerType::Pen,
                         QInputDevice::Capability::Position,
                         1,
                         2};

    // Sends one pen event with the same local and global position. A move is caused by no button,
    // so its own button is NoButton, while tlacitka tells which ones are held after the event.
    // sendEvent delivers before it returns, so the caller can check the packets at once.
    void posli(QObject& cil, QEvent::Type typ, QPointF kde, Qt::MouseButtons tlacitka)
    {
        QTabletEvent e(typ, &pero, kde, kde, 0.5, 0, 0, 0, 0, 0, Qt::NoModifier,
                       typ == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton, tlacitka);
        QCoreApplication::sendEvent(&cil, &e);
    }
};

} // namespace

TEST(GWinTab, QtReportsATabletOnlyForAStylusOrPuck)
{
    Zarizeni z;
    // The source asks this function for the devices, so the test decides what is present, whatever
    // hardware the machine has.
    platform::QtTabletSource mys([&] { return QList<const QInputDevice*>{&z.mys}; });
    EXPECT_FALSE(mys.find());

    // The mouse comes first in the list and must be passed over: the name is the pen's and the
    // count is 1, not 2.
    platform::QtTabletSource pero([&] { return QList<const QInputDevice*>{&z.mys, &z.pero}; });
    const std::optional<platform::TabletInfo> info = pero.find();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->name, QStringLiteral("Pero tabletu"));
    EXPECT_EQ(info->devices, 1u);
}

TEST(GWinTab, TabletEventsOfTheProgramArriveAsPacketsInTabletUnits)
{
    // Declared before the component, so the devices are destroyed after the source that refers to
    // them.
    Zarizeni z;
    TGWinTab tab(
        std::make_unique<platform::QtTabletSource>([&] { return QList<const QInputDevice*>{&z.pero}; }));
    std::vector<std::uint32_t> serie;
    tab.OnPacket = [&](QObject*, TGWinTab::HCTX, std::uint32_t w) { serie.push_back(w); };
    tab.NastavAktivni(true);
    ASSERT_TRUE(tab.Aktivni());
    EXPECT_EQ(tab.DvcName(), QStringLiteral("Pero tabletu"));
    // A bare object unrelated to the component receives the events; the source has to notice them
    // all the same.
    QObject cil;
    z.posli(cil, QEvent::TabletMove, {10.25, 20.5}, Qt::NoButton);
    EXPECT_TRUE(serie.empty()) << "no context open";

    const TGWinTab::HCTX ctx = tab.OpenA();
    ASSERT_NE(ctx, 0u);
    z.posli(cil, QEvent::TabletPress, {10.25, 20.5}, Qt::LeftButton);
    z.posli(cil, QEvent::TabletMove, {11.25, 30.5}, Qt::LeftButton);
    ASSERT_EQ(serie.size(), 2u);
    TabletPacket stisk, posun;
    // Fetched in order, because taking serie[1] first would drop serie[0] from the queue.
    ASSERT_TRUE(tab.Packet(ctx, serie[0], stisk));
    ASSERT_TRUE(tab.Packet(ctx, serie[1], posun));
    EXPECT_EQ(stisk.buttons, 1u);
    // 10.25 pixels times 100 gives 1025, so the fraction of a pixel survives in the whole number.
    EXPECT_EQ(stisk.x, 1025) << "a hundredth of a pixel is one unit";
    EXPECT_EQ(posun.x - stisk.x, 100);
    // The pen goes from 20.5 to 30.5, ten pixels down the screen, which is 1000 units less on the
    // tablet. Comparing the difference keeps the test independent of where the tablet's Y starts.
    EXPECT_EQ(posun.y - stisk.y, -1000) << "the tablet's Y grows upwards";

    ASSERT_TRUE(tab.Close(ctx));
    // The release comes after the close, so the count must stay at the two packets announced
    // before.
    z.posli(cil, QEvent::TabletRelease, {11.25, 30.5}, Qt::NoButton);
    EXPECT_EQ(serie.size(), 2u);
}
