#pragma once
// A call made once after the current event, however often it is asked for before then:
// a burst of table changes refreshes the grids once, after the operation that made them.

#include <QObject>

#include <functional>

class TOdlozenaAkce : public QObject
{
public:
    TOdlozenaAkce(std::function<void()> Akce, QObject* parent) : QObject(parent), m_Akce(std::move(Akce)) {}

    void Pozadej()
    {
        if (m_Ceka) return;
        m_Ceka = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_Ceka = false;
                m_Akce();
            },
            Qt::QueuedConnection);
    }

private:
    std::function<void()> m_Akce;
    bool m_Ceka = false;
};
