#pragma once
// The progress window of a VFK import: modal to the import's caller, on top, with a bar, the
// percentage, the status text and Storno, which cancels the import.

#include "RodoDuze/DMctiVFK.h"

#include <QDialog>

class QLabel;
class QProgressBar;

class TFormTeplomerImportVFK : public QDialog, public TPrubehImportuVFK
{
    Q_OBJECT
public:
    explicit TFormTeplomerImportVFK(QWidget* parent = nullptr);
    ~TFormTeplomerImportVFK() override;

    void Zobraz() override;
    void NastavText(const QString& Text) override;
    void NastavProcenta(int Procenta) override;
    bool Zruseno() override;

    QLabel* Label1() const { return m_label1; }
    QLabel* Label2() const { return m_label2; }
    QProgressBar* ProgressBar1() const { return m_bar; }

protected:
    void reject() override;

private:
    QLabel* m_label1;
    QLabel* m_label2;
    QProgressBar* m_bar;
    bool m_zruseno = false;
    bool m_kurzor = false;
};

// Makes every import show this window (called once by the program's start-up).
void InstalujTeplomerImportuVFK();
