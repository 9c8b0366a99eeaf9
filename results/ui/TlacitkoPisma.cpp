/*
 * Lets the user pick a font and shows the choice on the button that stands for it. A click runs
 * the TVyberPisma callback, PrevezmiPismo copies the attributes that are kept, and Zmeneno tells
 * the owner. The size of the chosen font is not copied into TPismo.
 */
#include "results/ui/TlacitkoPisma.h"

#include <QFontDialog>
#include <QPushButton>

std::optional<QFont> DialogPisma(const QFont& Puvodni, QWidget* Rodic)
{
    bool Ok = false;
    // On Cancel getFont returns the initial font, so only Ok tells a cancel from choosing the same
    // font again.
    const QFont Zvolene =
        QFontDialog::getFont(&Ok, Puvodni, Rodic, QStringLiteral("Písmo"), QFontDialog::ScalableFonts);
    return Ok ? std::optional<QFont>(Zvolene) : std::nullopt;
}

void UkazPismo(QPushButton* Tlacitko, const TPismo& Pismo, const QFont& Zaklad)
{
    QFont Font = Zaklad;
    Font.setFamily(Pismo.Font.family());
    Font.setBold(Pismo.Font.bold());
    Font.setItalic(Pismo.Font.italic());
    Font.setUnderline(Pismo.Font.underline());
    Font.setStrikeOut(Pismo.Font.strikeOut());
    Tlacitko->setFont(Font);
    QPalette Paleta = Tlacitko->palette();
    Paleta.setColor(QPalette::ButtonText, Pismo.Barva);
    Tlacitko->setPalette(Paleta);
}

void PrevezmiPismo(TPismo& Pismo, const QFont& Zvolene)
{
    Pismo.Font.setFamily(Zvolene.family());
    Pismo.Font.setBold(Zvolene.bold());
    Pismo.Font.setItalic(Zvolene.italic());
    Pismo.Font.setUnderline(Zvolene.underline());
    Pismo.Font.setStrikeOut(Zvolene.strikeOut());
}

QPushButton* VytvorTlacitkoPisma(QWidget* Dialog, const QString& Popis, const char* Jmeno, TPismo& Pismo,
                                 const TVyberPisma& Vyber, std::function<void()> Zmeneno)
{
    auto* Tlacitko = new QPushButton(Popis, Dialog);
    Tlacitko->setObjectName(QLatin1String(Jmeno));
    Tlacitko->setAutoDefault(false);
    // Pismo and Vyber are captured by reference, so both must outlive the button. The button's
    // look is not refreshed here; Zmeneno has to do that if the new font is to show.
    QObject::connect(Tlacitko, &QPushButton::clicked, Dialog,
                     [Dialog, &Pismo, &Vyber, Zmeneno = std::move(Zmeneno)] {
                         const std::optional<QFont> Zvolene = Vyber(Pismo.Font, Dialog);
                         if (!Zvolene) return;
                         PrevezmiPismo(Pismo, *Zvolene);
                         Zmeneno();
                     });
    return Tlacitko;
}

void UkazTlacitkoPisma(QPushButton* Tlacitko, const TPismo& Pismo, const QFont& Zaklad)
{
    UkazPismo(Tlacitko, Pismo, Zaklad);
    // Measured after the font is set: a caption 60 pixels wide with an average character of 7
    // gives a minimum of 88.
    Tlacitko->setMinimumWidth(Tlacitko->fontMetrics().horizontalAdvance(Tlacitko->text()) +
                              4 * Tlacitko->fontMetrics().averageCharWidth());
}
