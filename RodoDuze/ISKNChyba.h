#pragma once
// The failures of the viewer's database layer and listings: each ends the page being built,
// and the viewer shows its text, which begins "CHYBA".

#include <QString>

#include <stdexcept>

class EISKNChyba : public std::runtime_error
{
public:
    explicit EISKNChyba(const QString& Zprava) : std::runtime_error(Zprava.toStdString()), m_zprava(Zprava) {}
    QString Zprava() const { return m_zprava; }

private:
    QString m_zprava;
};
