/*
 * Lets the user pick a date for a line edit from a pop-up calendar and converts between dates and
 * Czech text. VyberDatum creates a window for one pick and hands over to VratDatum, which places
 * it by the field, preselects the date that TextNaDatum reads from the field, runs the dialog and,
 * on OK, writes the choice back through DatumNaText. Both conversions share the month names of
 * MesiceVGenitivu, so text written here can be read again.
 */
#include "app/fKalend.h"
#include "platform/ui/ModalniBeh.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

TKalend* Kalend = nullptr;

namespace {

// Dates are read as day, month and year; two-digit years fall within 50 years around now.
constexpr int OknoStoleti = 50;

// The result lies between the base year and 99 years after it. With 2025 as the current year the
// base is 1975: 80 becomes 1980, while 30 first becomes 1930, falls below the base and moves to
// 2030.
int RokZeDvouCislic(int Rok)
{
    const int Zaklad = QDate::currentDate().year() - OknoStoleti;
    Rok += Zaklad / 100 * 100;
    if (Rok < Zaklad) Rok += 100;
    return Rok;
}

// Below this the calendar shows today: a date picked there would be no real date.
const QDate NejmensiDatum(1900, 1, 9);

} // namespace

// The position is the month number minus one; both conversions rely on this order.
const QStringList& MesiceVGenitivu()
{
    static const QStringList Mesice = {
        QStringLiteral("ledna"),    QStringLiteral("února"),     QStringLiteral("března"),
        QStringLiteral("dubna"),    QStringLiteral("května"),    QStringLiteral("června"),
        QStringLiteral("července"), QStringLiteral("srpna"),     QStringLiteral("září"),
        QStringLiteral("října"),    QStringLiteral("listopadu"), QStringLiteral("prosince")};
    return Mesice;
}

QDate TextNaDatum(const QString& Text)
{
    QString Cisla = Text;
    // Month names become numbers with a dot, so "5. března 2024" turns into "5. 3. 2024" and one
    // pattern covers both spellings.
    for (int m = 0; m < 12; ++m)
        Cisla.replace(MesiceVGenitivu().at(m), QString::number(m + 1) + QLatin1Char('.'),
                      Qt::CaseInsensitive);

    // Day and month, optionally the year (this year when missing); blanks around the numbers.
    static const QRegularExpression Vzor(
        QStringLiteral("^\\s*(\\d{1,2})\\s*\\.\\s*(\\d{1,2})\\s*(?:\\.\\s*(\\d{1,4})?\\s*)?$"));
    const QRegularExpressionMatch Shoda = Vzor.match(Cisla);
    if (!Shoda.hasMatch()) return {};
    const int Den = Shoda.captured(1).toInt();
    const int Mesic = Shoda.captured(2).toInt();
    int Rok = QDate::currentDate().year();
    if (const QString TextRoku = Shoda.captured(3); !TextRoku.isEmpty()) {
        Rok = TextRoku.toInt();
        // The number of digits decides, not the value: "24" is placed in a century, "0024" stays
        // the year 24.
        if (TextRoku.size() <= 2) Rok = RokZeDvouCislic(Rok);
    }
    // The pattern checks digits only; an impossible day such as 31. 2. is caught here and gives an
    // invalid date.
    const QDate Datum(Rok, Mesic, Den);
    return Datum.isValid() ? Datum : QDate();
}

QString DatumNaText(const QDate& Datum)
{
    if (!Datum.isValid()) return {};
    // The year is padded to four digits so that TextNaDatum does not take a small year for a
    // two-digit one when it reads the text back.
    return QStringLiteral("%1. %2 %3")
        .arg(Datum.day())
        .arg(MesiceVGenitivu().at(Datum.month() - 1))
        .arg(Datum.year(), 4, 10, QLatin1Char('0'));
}

QPoint UmisteniKalendare(const QRect& Edit, const QSize& Okno, const QRect& Plocha)
{
    // One pixel row stays free under the field: top 100 and height 20 put the window at 121. Only
    // the right and bottom edges are then corrected: at x 1800 a window 250 wide on an area from 0
    // to 1920 moves to 1670.
    QPoint Roh(Edit.left(), Edit.top() + Edit.height() + 1);
    if (Roh.x() + Okno.width() > Plocha.x() + Plocha.width())
        Roh.setX(Plocha.x() + Plocha.width() - Okno.width());
    if (Roh.y() + Okno.height() > Plocha.y() + Plocha.height())
        Roh.setY(Plocha.y() + Plocha.height() - Okno.height());
    return Roh;
}

// ---------------------------------------------------------------- the window

TKalend::TKalend(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Kalend"));
    setWindowTitle(QStringLiteral("Výběr data"));

    MonthCalendar1 = new QCalendarWidget(this);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    MonthCalendar1->setFirstDayOfWeek(Qt::Monday);
    MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    MonthCalendar1->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    // A double click or Enter on a day confirms it.
    connect(MonthCalendar1, &QCalendarWidget::activated, this, &QDialog::accept);

    auto* Tlacitka = new QDialogButtonBox(this);
    ButtonOK = Tlacitka->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ButtonOK->setDefault(true);
    ButtonStorno = Tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    connect(Tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->addWidget(MonthCalendar1);
    Rozvrzeni->addWidget(Tlacitka);
    Rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);
    MonthCalendar1->setFocus();
}

void TKalend::NastavSpusteni(TSpusteni Funkce)
{
    TModalniBeh<TKalend>::Nastav(std::move(Funkce));
}

int TKalend::Spust()
{
    return TModalniBeh<TKalend>::Spust(*this);
}

bool TKalend::VratDatum(QLineEdit* Edit)
{
    // The window has not been laid out on screen yet, and its size is needed below to keep it
    // inside the area.
    adjustSize();
    const QRect Pole(Edit->mapToGlobal(QPoint(0, 0)), Edit->size());
    const QScreen* Obrazovka = Edit->screen() ? Edit->screen() : QGuiApplication::primaryScreen();
    const QRect Plocha = Obrazovka ? Obrazovka->availableVirtualGeometry() : QRect();
    // The fallback gives the same spot without the edge corrections, as bottomLeft() lies at top +
    // height - 1.
    move(Plocha.isEmpty() ? Pole.bottomLeft() + QPoint(0, 2) : UmisteniKalendare(Pole, size(), Plocha));

    QDate Datum = TextNaDatum(Edit->text());
    // Empty or unreadable text comes back as an invalid date and so opens the calendar on today.
    if (!Datum.isValid() || Datum < NejmensiDatum) Datum = QDate::currentDate();
    MonthCalendar1->setSelectedDate(Datum);

    // Cancelling leaves the text of the field as it was, even when it could not be read as a date.
    if (Spust() != QDialog::Accepted) return false;
    Edit->setText(DatumNaText(MonthCalendar1->selectedDate()));
    return true;
}

bool VyberDatum(QLineEdit* Edit)
{
    if (!Edit) return false;
    // Made for this one pick; guarded, as it also goes with its parent should that go first.
    struct TJednoVybrani
    {
        QPointer<TKalend> Okno;
        // Runs on every way out of VyberDatum, exceptions included. The global pointer is cleared
        // before the window goes, and deleting the null left by an already destroyed window does
        // nothing.
        ~TJednoVybrani()
        {
            Kalend = nullptr;
            delete Okno.data();
        }
    } Vybrani{new TKalend(Edit->window())};
    // Set before the dialog runs, so that code called during the modal loop can reach the open
    // window.
    Kalend = Vybrani.Okno;
    return Vybrani.Okno->VratDatum(Edit);
}
