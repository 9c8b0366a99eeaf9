#pragma once
// The date picker: a small calendar window under an edit that writes the chosen date into it
// in words ("5. května 2023"), and the reading of such texts back into dates.

#include <QDate>
#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QCalendarWidget;
class QLineEdit;
class QPushButton;

// The twelve Czech month names in the genitive ("ledna" … "prosince").
const QStringList& MesiceVGenitivu();

// A date written "d.m.yyyy" or with the month in words ("5. listopadu 2023", any letter case);
// an invalid date when the text is no date.
QDate TextNaDatum(const QString& Text);
// The date as "d. mmmm yyyy" with the month in the genitive: "5. května 2023".
QString DatumNaText(const QDate& Datum);

// Top-left corner of a window of the size Okno placed 1 pixel under the edit (global
// coordinates), moved back inside the desktop Plocha where it would reach beyond it.
QPoint UmisteniKalendare(const QRect& Edit, const QSize& Okno, const QRect& Plocha);

class TKalend : public QDialog
{
    Q_OBJECT
public:
    explicit TKalend(QWidget* parent = nullptr);

    // Shows the calendar under the edit at the edit's date (today when it holds none); on
    // confirmation writes the chosen date into the edit and returns true.
    bool VratDatum(QLineEdit* Edit);

    QCalendarWidget* MonthCalendar1 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonStorno = nullptr;

    // Runs the window in place of exec(): tests answer it here instead of a user.
    using TSpusteni = std::function<int(TKalend&)>;
    static void NastavSpusteni(TSpusteni Spusteni);

private:
    int Spust();
};

// The calendar while a date is being picked.
extern TKalend* Kalend;

// Picks a date for the edit in a calendar made for this one pick; true when one was chosen.
bool VyberDatum(QLineEdit* Edit);
