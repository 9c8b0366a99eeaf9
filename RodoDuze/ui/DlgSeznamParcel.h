#pragma once
// The list editor "Seznam parcel": one parcel number a line, saved to and read from text files
// in the system's ANSI code page.

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

class TSeznamParcelDlg : public QDialog
{
    Q_OBJECT
public:
    TSeznamParcelDlg(QWidget* AOwner, const QStringList* ASeznamParcel);

    // Every line of the editor, empty ones too.
    QStringList Seznam() const;

    QPlainTextEdit* Memo() const { return m_memo; }
    QPushButton* btnUlozit() const { return m_btnUlozit; }
    QPushButton* btnNacist() const { return m_btnNacist; }

private:
    void Uloz();
    void Nacti();

    QPlainTextEdit* m_memo;
    QPushButton* m_btnUlozit;
    QPushButton* m_btnNacist;
};
