/*
 * Keeps the list of open windows and posts each of them an event after a change. The list holds
 * plain pointers, so RemoveForm has to be called before a window is destroyed.
 */
#include "RodoDuze/ui/WndManager.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {
constexpr char VlastnostTag[] = "Tag";
}

QEvent::Type TWndManager::UdalostSeznamuOken()
{
    static const auto Typ = static_cast<QEvent::Type>(QEvent::registerEventType());
    return Typ;
}

TWndManager::TWndManager(std::function<QWidget*()> AClassName) : FClassName(std::move(AClassName)) {}

TWndManager::~TWndManager() = default;

QWidget* TWndManager::NewForm()
{
    QWidget* F = FClassName();
    F->show();
    AddForm(F);
    return F;
}

void TWndManager::RemoveForm(QWidget* F)
{
    if (!FWndList.removeOne(F)) throw std::logic_error("ERROR in RemoveForm: form not found");
    NotifyForms();
}

void TWndManager::AddForm(QWidget* F)
{
    // Numbers start at 0, and RemoveForm leaves the counter alone.
    F->setProperty(VlastnostTag, FStaticCnt);
    FWndList.append(F);
    NotifyForms();
    ++FStaticCnt;
}

void TWndManager::NotifyForms() const
{
    // The events wait in the queue, so windows react after the list has changed.
    for (QWidget* F : FWndList)
        QCoreApplication::postEvent(F, new QEvent(UdalostSeznamuOken()));
}

int TWndManager::Tag(const QWidget* F)
{
    return F->property(VlastnostTag).toInt();
}
