#include "Page.h"

#include <vorel/Common/Widget.h>

#include <QLabel>
#include <QVBoxLayout>

namespace showcase {
namespace {

void addBaseWidget(QWidget *pBody)
{
    auto *pPane = new vorel::Widget;
    pPane->setObjectName("videoPane");
    auto *pStatus = new QLabel("Click or hover over this pane");
    (new QVBoxLayout(pPane))->addWidget(pStatus, 0, Qt::AlignCenter);
    (new QVBoxLayout(pBody))->addWidget(pPane);

    const auto report = [=](void (vorel::Widget::*signal)(), const QString &strText) {
        QObject::connect(pPane, signal, pStatus, [=] { pStatus->setText(strText); });
    };
    report(&vorel::Widget::signalMouseEnter, "The mouse came in");
    report(&vorel::Widget::signalMouseLeave, "The mouse left");
    report(&vorel::Widget::signalMouseClicked, "Clicked");
    report(&vorel::Widget::signalDoubleClicked, "Double-clicked");
}

} // namespace

void fillFoundationPage(Page *pPage)
{
    addBaseWidget(pPage->addCard("Base widget", 0, 0));
}

} // namespace showcase
