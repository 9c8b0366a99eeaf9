#pragma once
// Helpers of the preview, metafile and PDF tests: a small printable (a few pages of a table
// with a title, ruled lines and texts, and a descriptive field near the bottom of the sheet) and
// a fake print program listening where the real one would.

#include "platform/Peer.h"
#include "results/Kresba.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>

#include <memory>

class TTestGrafika : public TGrafika
{
public:
    int Stran = 3;
    int Akt = 1;
    QString Nazev = QStringLiteral("Tabulka");
    int Levy = 200; // margins, 0.1 mm
    int Horni = 150;
    int RadkuNaStranu = 12;
    int Nastaveni = 0; // how many times the settings were opened
    bool Prazdna = false;

    void PreberParam(TKresba& K) override
    {
        K.OkrajX = Levy - K.Papir.PosunX;
        K.OkrajY = Horni - K.Papir.PosunY;
        K.FontUdaje = QFont(QStringLiteral("DejaVu Sans"));
        K.FontForm = QFont(QStringLiteral("DejaVu Sans"));
        K.FontForm.setBold(true);
    }

    void Vykresli(QPainter*, TKresba& K, bool KresliVykaz, bool KresliPP) override
    {
        if (Prazdna) return;
        if (KresliVykaz) {
            K.NastavTypKresby(TTypKresby::Form);
            K.NastavFont(TTypKresby::Form);
            K.NastavFontVyska(40);
            K.TextPisP(0, 0, QStringLiteral("Výkaz výměr – strana %1").arg(Akt));
            K.NastavTypCary(TTypCar::Plna, 0.5);
            K.CaraP(0, 80, 1700, 80);
            K.NastavFont(TTypKresby::Udaje);
            K.NastavFontVyska(25);
            K.NastavTypCary(TTypCar::Plna, 0.2);
            for (int r = 0; r < RadkuNaStranu; ++r) {
                const int y = 120 + r * 60;
                K.TextPisP(20, y, QStringLiteral("Parcela %1/%2").arg(Akt * 100 + r).arg(r + 1));
                K.TextPisP(900, y, QStringLiteral("Výměra %1 m²").arg(1000 + 17 * r));
                K.CaraP(0, y + 50, 1700, y + 50);
            }
            K.CaraP(0, 80, 0, 120 + RadkuNaStranu * 60 - 10);
            K.CaraP(1700, 80, 1700, 120 + RadkuNaStranu * 60 - 10);
        }
        if (KresliPP) {
            K.NastavFont(TTypKresby::Udaje);
            K.NastavFontVyska(25);
            K.NastavTypCary(TTypCar::Carky, 0.2);
            K.CaraP(0, 2300, 1700, 2300);
            K.TextPisP(20, 2350, QStringLiteral("Popisové pole %1").arg(Akt));
        }
    }

    void NastavStranu(int Cislo) override
    {
        if (Cislo >= 1 && Cislo <= Stran) Akt = Cislo;
    }
    int VratPocetStran() const override { return Stran; }
    int VratAktStranu() const override { return Akt; }
    QString VratNazev() const override { return Nazev; }
    void SpustNastaveni() override { ++Nastaveni; }
};

// The print program as the tests see it: what reached it, in order.
class TFalesnyZarnPrint
{
public:
    TFalesnyZarnPrint()
        : m_server(std::make_unique<platform::PeerServer>(
              QStringLiteral("ZarnPrint"), QStringLiteral("DdeServerConv1"),
              QStringList{QStringLiteral("PREVPAGE"), QStringLiteral("ADDEMF"), QStringLiteral("GOTONEWPAGE"),
                          QStringLiteral("ACTIVATE")}))
    {}
    bool Posloucha() { return m_server->listen(); }

    // Waits for at least Pocet macros, then a moment longer so that extra ones show too.
    QList<QByteArray> Prijate(qsizetype Pocet)
    {
        QDeadlineTimer Limit(5000);
        while (m_server->received().size() < Pocet && !Limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        QDeadlineTimer Dodatek(150);
        while (!Dodatek.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return m_server->received();
    }

private:
    std::unique_ptr<platform::PeerServer> m_server;
};
